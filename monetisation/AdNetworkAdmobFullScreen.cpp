// The first network's full-screen formats. Interstitial and rewarded ads make one
// pass over their unit list per request (a failure moves to the next unit, the end
// of the list stops); app-open ads cycle through theirs up to ten retries and hand
// a request once to the other network when none is ready.
#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdsSetting.h"
#include "monetisation/VD_Extensions.h"
#include "platform/core/utf8.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {

using plat::sdk::AdFormat;
using plat::sdk::FullScreenAd;
using Status = AdsImpressionStatusType;

// ---- interstitial and rewarded ----

const AdNetworkAdmob::ListedFormat AdNetworkAdmob::kInterstitial{AdType::Interstitial,
                                                                 AdFormat::Interstitial,
                                                                 &AdsSetting::interstitialIds,
                                                                 &AdNetworkAdmob::_interstitialAd,
                                                                 &AdNetworkAdmob::_interIndex,
                                                                 &AdNetworkAdmob::_interImp,
                                                                 &AdNetworkAdmob::OnInterstitialClosed,
                                                                 &AdNetworkAdmob::OnInterstitialOpened,
                                                                 nullptr};

// A rewarded ad that cannot be shown is settled and replaced, so the request waiting
// on it ends and later rewarded requests are served.
const AdNetworkAdmob::ListedFormat AdNetworkAdmob::kRewarded{AdType::Rewarded,
                                                             AdFormat::Rewarded,
                                                             &AdsSetting::rewardedIds,
                                                             &AdNetworkAdmob::_rewardedAd,
                                                             &AdNetworkAdmob::_rewardIndex,
                                                             &AdNetworkAdmob::_rewardedImp,
                                                             &AdNetworkAdmob::OnRewardedClosed,
                                                             &AdNetworkAdmob::OnRewardedOpened,
                                                             &AdNetworkAdmob::OnRewardedFailedToShow};

// Starts one load for either listed format: the pointers in f pick the unit list, index, record
// and ad member, so interstitial and rewarded ads share this code. The previous ad is let go
// before the new one is asked for, so Has finds none until OnLoaded stores a replacement.
void AdNetworkAdmob::Request(const ListedFormat& f) {
    auto unit = UnitFor(f.type, AdNetworkHost::Settings().*f.ids, this->*f.index);
    if (!unit) return;
    this->*f.record = AdmobImpressionData(*unit, f.type);
    Unwatch(this->*f.ad);
    plat::Ref<AdNetworkAdmob> self(this);
    // The load can finish after this call has returned, so only a pointer to the format is kept.
    // kInterstitial and kRewarded are static and still exist then; a ListedFormat made on the
    // stack would not.
    const ListedFormat* format = &f;
    Sdk().load(f.format, *unit, {}, [self, format](std::shared_ptr<FullScreenAd> ad, auto error) {
        if (AdNetworkAdmob* a = self.get())
            a->Post([format, ad, failed = error.has_value()](AdNetworkAdmob& me) { me.OnLoaded(*format, ad, failed); });
    });
}

void AdNetworkAdmob::OnLoaded(const ListedFormat& f, std::shared_ptr<FullScreenAd> ad, bool failed) {
    // A result with no error but a null ad counts as a failure too.
    if (!failed && ad) {
        this->*f.ad = ad;
        Watch(*ad, f.onClosed, f.onOpened, f.record, f.onFailed);
        return;
    }
    // No delayed retries: the next unit at once, and after the last one the pass ends.
    int& index = this->*f.index;
    // With two units, a failure at index 0 requests index 1. A failure there makes the index 2,
    // which ends the pass and sets it back to 0; a later Has with doRequest can begin another.
    if (++index < static_cast<int>((AdNetworkHost::Settings().*f.ids).size()))
        Request(f);
    else
        index = 0;
}

// An ad that is held but cannot be shown counts as missing. A request started here is answered
// later, so this call still returns false.
bool AdNetworkAdmob::Has(const ListedFormat& f, bool doRequest) {
    if (!isInitialized) return false;
    const auto& ad = this->*f.ad;
    if (ad && ad->can_show()) return true;
    if (doRequest) Request(f);
    return false;
}

bool AdNetworkAdmob::HasInterstitial(bool doRequest) { return Has(kInterstitial, doRequest); }
bool AdNetworkAdmob::HasRewarded(bool doRequest) { return Has(kRewarded, doRequest); }

// Expects a loaded ad, as after HasInterstitial has returned true, since _interstitialAd is used
// without a test. The callback is stored before show() so that the close handler finds it.
void AdNetworkAdmob::ShowInterstitial(Dismissed onDismissed) {
    _onInterstitialDismissed = std::move(onDismissed);
    Report(Status::Load, AdType::Interstitial);
    Report(Status::Show, AdType::Interstitial);
    _interstitialAd->show();
}

void AdNetworkAdmob::OnInterstitialOpened() { Report(Status::Click, AdType::Interstitial); }

void AdNetworkAdmob::OnInterstitialClosed() {
    if (_onInterstitialDismissed) _onInterstitialDismissed();
    Report(Status::Close, AdType::Interstitial);
    // The index stays on the unit that loaded until the ad closes; 0 makes the next pass begin
    // with the first unit.
    _interIndex = 0;
    RequestInterstitial();
}

// ---- rewarded ----

void AdNetworkAdmob::ShowRewardedAd(RewardSettled onSettled) {
    _onRewardSettled = std::move(onSettled);
    Report(Status::Load, AdType::Rewarded);
    Report(Status::Show, AdType::Rewarded);
    plat::Ref<AdNetworkAdmob> self(this);
    // Expects a loaded ad, as after HasRewarded has returned true. The function given to show()
    // settles an earned reward as true; a close or a failed show settles as false.
    _rewardedAd->show([self] {
        if (AdNetworkAdmob* a = self.get()) a->Post([](AdNetworkAdmob& me) { me.SettleReward(true); });
    });
}

// The stored callback is not cleared after use, so an ad that earns its reward and is then closed
// calls it with true and again with false.
void AdNetworkAdmob::SettleReward(bool isCompleted) {
    if (_onRewardSettled) _onRewardSettled(isCompleted);
}

void AdNetworkAdmob::AppOpenGone() {
    if (_onAppOpenDismissed) _onAppOpenDismissed();
}

void AdNetworkAdmob::OnRewardedOpened() { Report(Status::Click, AdType::Rewarded); }

void AdNetworkAdmob::OnRewardedClosed() {
    Report(Status::Close, AdType::Rewarded);
    _rewardIndex = 0;
    RequestRewarded();
    SettleReward(false);
}

// Does the work of a close but reports no Close status.
void AdNetworkAdmob::OnRewardedFailedToShow() {
    VD_Extensions::LogDebug("Admob: Rewarded ad failed to show");
    _rewardIndex = 0;
    RequestRewarded();
    SettleReward(false);
}

// ---- app-open ----

void AdNetworkAdmob::RequestAppOpen() {
    auto unit = UnitFor(AdType::AppOpen, AdNetworkHost::Settings().appOpenIds, _appOpenIndex);
    if (!unit) return;
    Unwatch(_appOpenAd);
    VD_Extensions::LogDebug("Admob: Loading App open");
    // Keeps ShowAppOpen from starting a second load while this one is pending; OnAppOpenLoaded
    // clears it on success and failure alike.
    _loadingAppOpen = true;
    _appOpenImp = AdmobImpressionData(*unit, AdType::AppOpen);
    plat::Ref<AdNetworkAdmob> self(this);
    Sdk().load(AdFormat::AppOpen, *unit, {}, [self](std::shared_ptr<FullScreenAd> ad, auto error) {
        if (AdNetworkAdmob* a = self.get()) a->Post([ad, error](AdNetworkAdmob& me) { me.OnAppOpenLoaded(ad, error); });
    });
}

void AdNetworkAdmob::OnAppOpenLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<plat::sdk::LoadError> error) {
    _loadingAppOpen = false;
    if (!error && ad) {
        VD_Extensions::LogDebug("Admob: App open Loaded");
        _appOpenAd = ad;
        // A show that fails moves to the next unit and, as a close would, lets the
        // banners and later app-open ads show again.
        Watch(*ad, &AdNetworkAdmob::OnAppOpenClosed, &AdNetworkAdmob::OnAppOpenOpened, &AdNetworkAdmob::_appOpenImp,
              &AdNetworkAdmob::OnAppOpenFailedToShow);
        // A successful load gives the next round of retries its full count.
        currentAppOpenLoadingTry = 0;
        AdNetworkHost::Live().CheckFirstTimeAppOpen();
        return;
    }
    VD_Extensions::LogDebug("Admob: App open Not Loaded");
    if (error) VD_Extensions::LogDebug("App open error is " + plat::printable(error->message));
    if (ad) VD_Extensions::LogDebug("App open responseInfo is " + plat::printable(ad->response_info()));
    LoadNextAppOpen();
}

// Steps to the next unit and wraps at the end: with two ids, index 1 becomes 2 and then 0. The try
// counter, not the index, ends the round: a limit of 10 allows ten retries after the first load.
// The index then stays where it is, so a later request goes on from that unit.
void AdNetworkAdmob::LoadNextAppOpen() {
    ++_appOpenIndex;
    VD_Extensions::LogDebug("Loading Next App open : Index: " + std::to_string(_appOpenIndex));
    DestroyAppOpen();
    if (_appOpenIndex >= static_cast<int>(AdNetworkHost::Settings().appOpenIds.size())) _appOpenIndex = 0;
    if (currentAppOpenLoadingTry < maxAppOpenLoadingTries) {
        ++currentAppOpenLoadingTry;
        RequestAppOpen();
    }
}

void AdNetworkAdmob::ShowAppOpen(Dismissed onDismissed) {
    VD_Extensions::LogDebug("Admob: Show App open Called");
    // On this return and the next one, onDismissed is neither stored nor called.
    if (AdNetworkHost::ShowingAppOpen) return;
    if (!isInitialized || _mIsShowingAppOpenAd) {
        VD_Extensions::LogDebug("Admob: Either Not Initialized or Already Showing App open");
        return;
    }
    if (_appOpenAd) {
        VD_Extensions::LogDebug("Admob: Showing App open");
        AdNetworkHost::Live().HideAllBanners(true, true);
        Report(Status::Load, AdType::AppOpen);
        Report(Status::Show, AdType::AppOpen);
        // Copied, not moved, because the test after this branch can still pass it to the other
        // network.
        _onAppOpenDismissed = onDismissed;
        _appOpenAd->show();
    } else if (!_loadingAppOpen) {
        VD_Extensions::LogDebug("Admob: App open was null");
        // A show request opens a new round of retries, even when an earlier round ran out.
        currentAppOpenLoadingTry = 0;
        RequestAppOpen();
    }
    // One request crosses to the other network at most once: that one hands back
    // only when app-open ads are its own.
    if (!_appOpenAd && AdNetworkHost::Settings().appOpenSdkType == AdSdkType::Admob && !AdNetworkHost::ShowingAppOpen)
        AdNetworkHost::Live().ShowAppOpenOnOtherNetwork(*this, std::move(onDismissed));
}

// Blocks a further ShowAppOpen until DestroyAppOpen clears the flag, which the close and the
// failed show both reach.
void AdNetworkAdmob::OnAppOpenOpened() { _mIsShowingAppOpenAd = true; }

void AdNetworkAdmob::OnAppOpenFailedToShow() {
    // This drops the failed ad and clears the showing flag first, so the callback in AppOpenGone
    // runs with the adapter no longer marked as showing.
    LoadNextAppOpen();
    AppOpenGone();
}

void AdNetworkAdmob::OnAppOpenClosed() {
    Report(Status::Close, AdType::AppOpen);
    _appOpenIndex = 0;
    DestroyAppOpen();
    RequestAppOpen();
    AppOpenGone();
}

void AdNetworkAdmob::DestroyAppOpen() {
    VD_Extensions::LogDebug("Admob: Destroying App open");
    _mIsShowingAppOpenAd = false;
    Unwatch(_appOpenAd);
}

}  // namespace VeldrinMonetization::AdsManagement
