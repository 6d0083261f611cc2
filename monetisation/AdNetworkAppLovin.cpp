// The mediation adapter's start-up and its full-screen formats.
#include "monetisation/AdNetworkAppLovin.h"

#include "monetisation/AdsSetting.h"
#include "monetisation/EventsTracker.h"
#include "monetisation/RevenueManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/core/utf8.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {

using plat::sdk::AdFormat;
using Status = AdsImpressionStatusType;

plat::sdk::MediationSdk& AdNetworkAppLovin::Sdk() { return plat::sdk::mediation(engine()); }

void AdNetworkAppLovin::Report(Status status, AdType type, const std::string& network) {
    engine().guarded("ad impression report", [&] {
        EventsTracking::EventsTracker::Instance()->TrackAdImpressionStatus(
            status, type, AdNetworkHost::Live().GetLastCallLocation(type), 0, network, "");
    });
}

// Only starts the SDK; the formats are set up in OnSdkStarted once it reports back. The unit ids
// are copied first because those set-ups load with them, and the handler is added before
// initialize() so that the start cannot be missed.
void AdNetworkAppLovin::Initialize() {
    const AdsSetting& s = AdNetworkHost::Settings();
    if (s.testAds && !s.maxTestGoogleAdvIds.empty()) Sdk().set_test_device_advertising_ids(s.maxTestGoogleAdvIds);
    _interstitialID = s.maxInterstitial;
    _rewardedID = s.maxRewarded;
    _bannerID = s.maxBanner;
    _appOpenID = s.maxAppOpen;
    _mrecID = s.maxMrecId;
    Sdk().sdk_initialized.add(this, &AdNetworkAppLovin::OnSdkStarted);
    Sdk().set_sdk_key(s.maxSDKKey);
    Sdk().initialize();
    VD_Extensions::LogDebug("Applovin: Initializing");
    _lastMrecLoadedNetwork = "Undefined";
    _lastBannerLoadedNetwork = "Undefined";
}

void AdNetworkAppLovin::on_disable() {
    if (isInitialized) Sdk().sdk_initialized.remove(this, &AdNetworkAppLovin::OnSdkStarted);
}

void AdNetworkAppLovin::OnSdkStarted() {
    isInitialized = true;
    VD_Extensions::LogDebug("Applovin: Initialized");
    // The collapsible banner belongs to the first network, so when it is chosen no banner is set
    // up here.
    if (!AdNetworkHost::Settings().useAdmobCollapsableBanner) SetUpBanner();
    SetUpMrec();
    SetUpAppOpen();
    SetUpRewarded();
    // With ads removed, interstitials are neither subscribed nor loaded, while the set-ups above
    // still run.
    if (!AdNetworkHost::AdsRemoved) SetUpInterstitial();
    // Raised last, so listeners find the formats already set up.
    if (!AdNetworkHost::OnApplovinInitSuccess->empty()) AdNetworkHost::OnApplovinInitSuccess.get()();
}

// ---- interstitial ----

void AdNetworkAppLovin::SetUpInterstitial() {
    // Handlers are added before the first load, so none of its events go unheard. Those that
    // report through the adapter are wrapped in WhileAlive; the revenue handler works from its
    // arguments alone and needs no adapter.
    auto& ev = Sdk().events(AdFormat::Interstitial);
    ev.hidden.add(this, &AdNetworkAppLovin::OnInterstitialHidden);
    ev.revenue_paid.add([](const std::string&,
                           const Info& info) { RevenueManager::ReportRevenue_Applovin(info, AdType::Interstitial); },
                        this);
    // Load and Show are reported together on display, so an interstitial that loads but is not
    // displayed reports neither.
    ev.displayed.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info& info) {
                         me.Report(Status::Load, AdType::Interstitial, info.network_name);
                         me.Report(Status::Show, AdType::Interstitial, info.network_name);
                     }),
                     this);
    ev.clicked.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info& info) {
                       me.Report(Status::Click, AdType::Interstitial, info.network_name);
                   }),
                   this);
    Sdk().load(AdFormat::Interstitial, _interstitialID);
}

// Readiness is read before a load is started, so the call that starts one still returns false and
// a later call sees the result.
bool AdNetworkAppLovin::HasInterstitial(bool doRequest) {
    if (!isInitialized) return false;
    const bool ready = Sdk().is_ready(AdFormat::Interstitial, _interstitialID);
    if (!ready && doRequest) Sdk().load(AdFormat::Interstitial, _interstitialID);
    return ready;
}

// Does not test readiness; HasInterstitial is the check to make first. The callback is stored
// before show() so that OnInterstitialHidden finds it.
void AdNetworkAppLovin::ShowInterstitial(Dismissed onDismissed) {
    _onInterstitialDismissed = std::move(onDismissed);
    Sdk().show(AdFormat::Interstitial, _interstitialID);
}

void AdNetworkAppLovin::OnInterstitialHidden(const std::string&, const Info& info) {
    // The caller is told first here, before the next load; the rewarded and app-open handlers
    // start the load first and tell the caller last.
    if (_onInterstitialDismissed) _onInterstitialDismissed();
    Report(Status::Close, AdType::Interstitial, info.network_name);
    Sdk().load(AdFormat::Interstitial, _interstitialID);
}

// ---- rewarded ----

void AdNetworkAppLovin::SetUpRewarded() {
    auto& ev = Sdk().events(AdFormat::Rewarded);
    // A reward settles as true here and OnRewardedHidden settles as false on each close, so an ad
    // that earns its reward answers twice through the same callback.
    ev.reward_received.add(
        WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info&) { me.SettleReward(true); }), this);
    ev.revenue_paid.add(
        [](const std::string&, const Info& info) { RevenueManager::ReportRevenue_Applovin(info, AdType::Rewarded); },
        this);
    ev.clicked.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info& info) {
                       me.Report(Status::Click, AdType::Rewarded, info.network_name);
                   }),
                   this);
    ev.hidden.add(this, &AdNetworkAppLovin::OnRewardedHidden);
    ev.displayed.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info& info) {
                         me.Report(Status::Load, AdType::Rewarded, info.network_name);
                         me.Report(Status::Show, AdType::Rewarded, info.network_name);
                     }),
                     this);
    // A rewarded ad that cannot be shown settles its request and loads anew.
    ev.display_failed.add(this, &AdNetworkAppLovin::OnRewardedDisplayFailed);
    Sdk().load(AdFormat::Rewarded, _rewardedID);
}

bool AdNetworkAppLovin::HasRewarded(bool doRequest) {
    if (!isInitialized) return false;
    const bool ready = Sdk().is_ready(AdFormat::Rewarded, _rewardedID);
    if (!ready && doRequest) Sdk().load(AdFormat::Rewarded, _rewardedID);
    return ready;
}

// The callback stays stored until the next ShowRewardedAd replaces it; an empty one is skipped.
void AdNetworkAppLovin::SettleReward(bool isCompleted) {
    if (_onRewardSettled) _onRewardSettled(isCompleted);
}

void AdNetworkAppLovin::AppOpenGone() {
    if (_onAppOpenDismissed) _onAppOpenDismissed();
}

void AdNetworkAppLovin::ShowRewardedAd(RewardSettled onSettled) {
    _onRewardSettled = std::move(onSettled);
    if (!HasRewarded(true)) VD_Extensions::LogError("Rewarded Ad is not available");
    Sdk().show(AdFormat::Rewarded, _rewardedID);
}

void AdNetworkAppLovin::OnRewardedHidden(const std::string&, const Info& info) {
    Report(Status::Close, AdType::Rewarded, info.network_name);
    Sdk().load(AdFormat::Rewarded, _rewardedID);
    SettleReward(false);
}

// No Close is reported: Load and Show come from the displayed event, so a failed display has
// nothing to close.
void AdNetworkAppLovin::OnRewardedDisplayFailed(const std::string&, const Error& error, const Info&) {
    VD_Extensions::LogDebug("Applovin: Rewarded ad failed to show: " + plat::printable(error.message));
    Sdk().load(AdFormat::Rewarded, _rewardedID);
    SettleReward(false);
}

// ---- app-open ----

void AdNetworkAppLovin::SetUpAppOpen() {
    auto& ev = Sdk().events(AdFormat::AppOpen);
    // App-open ads report Load when they load and Show when they are displayed, unlike the
    // interstitial and rewarded ads here, which report both on display. An app-open ad that is
    // never shown therefore still counts as loaded.
    ev.loaded.add(this, &AdNetworkAppLovin::OnAppOpenLoaded);
    ev.displayed.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info& info) {
                         me.Report(Status::Show, AdType::AppOpen, info.network_name);
                     }),
                     this);
    ev.clicked.add(WhileAlive([](AdNetworkAppLovin& me, const std::string&, const Info& info) {
                       me.Report(Status::Click, AdType::AppOpen, info.network_name);
                   }),
                   this);
    ev.hidden.add(this, &AdNetworkAppLovin::OnAppOpenHidden);
    ev.revenue_paid.add(
        [](const std::string&, const Info& info) { RevenueManager::ReportRevenue_Applovin(info, AdType::AppOpen); },
        this);
    // An app-open ad that cannot be shown ends as a close would, so banners and
    // later app-open ads are not held back for the rest of the process.
    ev.display_failed.add(this, &AdNetworkAppLovin::OnAppOpenDisplayFailed);
    LoadAppOpen();
}

void AdNetworkAppLovin::LoadAppOpen() {
    VD_Extensions::LogDebug("Applovin: Loading App open");
    Sdk().load(AdFormat::AppOpen, _appOpenID);
}

void AdNetworkAppLovin::OnAppOpenLoaded(const std::string&, const Info& info) {
    Report(Status::Load, AdType::AppOpen, info.network_name);
    AdNetworkHost::Live().CheckFirstTimeAppOpen();
}

void AdNetworkAppLovin::OnAppOpenHidden(const std::string&, const Info& info) {
    Report(Status::Close, AdType::AppOpen, info.network_name);
    // The replacement is requested before the caller is told, so it is already on its way when the
    // callback runs.
    LoadAppOpen();
    AppOpenGone();
}

void AdNetworkAppLovin::OnAppOpenDisplayFailed(const std::string&, const Error& error, const Info&) {
    VD_Extensions::LogDebug("Applovin: App open failed to show: " + plat::printable(error.message));
    LoadAppOpen();
    AppOpenGone();
}

// Shows a ready ad, or loads one for later and may pass the request on. With appOpenSdkType Admob,
// a request handed over by the first network ends here when nothing is ready, because the last
// test needs Applovin. With Applovin it goes to the first network, whose own test needs Admob, so
// it cannot bounce between the two.
void AdNetworkAppLovin::ShowAppOpen(Dismissed onDismissed) {
    VD_Extensions::LogDebug("Applovin: Show App open Called");
    if (AdNetworkHost::ShowingAppOpen) return;
    // On this return and the one above, onDismissed is neither stored nor called.
    if (!Sdk().is_initialized()) {
        VD_Extensions::LogDebug("Applovin : Not Initialized");
        return;
    }
    if (Sdk().is_ready(AdFormat::AppOpen, _appOpenID)) {
        VD_Extensions::LogDebug("Applovin: Showing App open");
        // Banners are hidden only once an ad is known to be ready, so a request that finds none
        // leaves them in place here.
        AdNetworkHost::Live().HideAllBanners(true, true);
        // Moved, since this branch returns; the hand-over at the end is reached only with the
        // callback still intact.
        _onAppOpenDismissed = std::move(onDismissed);
        Sdk().show(AdFormat::AppOpen, _appOpenID);
        return;
    }
    VD_Extensions::LogDebug("Applovin: App open not ready");
    // Loads for a later request even when this one is handed over.
    LoadAppOpen();
    // One request crosses to the other network at most once.
    if (AdNetworkHost::Settings().appOpenSdkType == AdSdkType::Applovin && !AdNetworkHost::ShowingAppOpen)
        AdNetworkHost::Live().ShowAppOpenOnOtherNetwork(*this, std::move(onDismissed));
}

}  // namespace VeldrinMonetization::AdsManagement
