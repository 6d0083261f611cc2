// The first network's banner views: the adaptive banner, loaded hidden and shown
// when the ad manager asks; the collapsible banner, always at the bottom and shown
// as soon as it loads; and the 300 x 250 MREC, whose first show only requests it.
#include <algorithm>

#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdsSetting.h"
#include "monetisation/RevenueManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {

using plat::sdk::BannerView;
using Status = AdsImpressionStatusType;

plat::sdk::AdSize AdNetworkAdmob::BannerSize() {
    // A Half setting asks for a width of 320 and other values for the full width; the SDK works
    // out the rest of the size from that.
    const int width =
        AdNetworkHost::Settings().admobBannerSize == BannerWidth::Half ? 320 : plat::sdk::AdSize::kFullWidth;
    return Sdk().anchored_adaptive_banner_size(width);
}

// Subscribes one view's events for whichever banner format owns it. Member pointers tell the
// formats apart: record names the impression record that paid revenue is reported with, and the
// handlers name the methods to run. Each subscription carries this as its owner, which lets
// Unwatch remove them all.
void AdNetworkAdmob::WatchView(BannerView& view, const char* network, AdmobImpressionData AdNetworkAdmob::*record,
                               void (AdNetworkAdmob::*onLoaded)(), void (AdNetworkAdmob::*onFailed)()) {
    plat::Ref<AdNetworkAdmob> self(this);
    // Event work goes through Post instead of running inside the SDK's callback, and is dropped
    // when the Ref yields null.
    auto post = [self](std::function<void(AdNetworkAdmob&)> action) {
        if (AdNetworkAdmob* a = self.get()) a->Post(std::move(action));
    };
    // The ad type follows from the record: &_mrecImp gives Mrec, and &_bannerImp, used by the
    // standard and collapsible banners alike, gives Banner. A new record would count as Banner
    // unless it is added here.
    const AdType type = record == &AdNetworkAdmob::_mrecImp ? AdType::Mrec : AdType::Banner;
    if (onLoaded)
        view.loaded.add([post, onLoaded] { post([onLoaded](AdNetworkAdmob& me) { (me.*onLoaded)(); }); }, this);
    view.load_failed.add(
        [post, onFailed](const plat::sdk::LoadError&) { post([onFailed](AdNetworkAdmob& me) { (me.*onFailed)(); }); },
        this);
    view.opened.add(
        [post, type, network] {
            post([type, network](AdNetworkAdmob& me) { me.Report(Status::Click, type, network); });
        },
        this);
    view.closed.add(
        [post, type, network] {
            post([type, network](AdNetworkAdmob& me) { me.Report(Status::Close, type, network); });
        },
        this);
    // The value is copied into the posted action, while the record is read through the member
    // pointer when that action runs.
    view.paid.add(
        [post, record](const plat::sdk::AdValue& v) {
            post([v, record](AdNetworkAdmob& me) { RevenueManager::ReportRevenue_Admob(v, me.*record); });
        },
        this);
}

// Handlers are removed before destroy(), so nothing the view raises while being torn down starts
// new work here. The pointer is taken by reference so that the reset clears the member itself.
void AdNetworkAdmob::Unwatch(std::shared_ptr<BannerView>& view) {
    if (!view) return;
    view->loaded.remove_owner(this);
    view->load_failed.remove_owner(this);
    view->opened.remove_owner(this);
    view->closed.remove_owner(this);
    view->paid.remove_owner(this);
    view->destroy();
    view.reset();
}

// ---- standard banner ----

void AdNetworkAdmob::RequestBanner() {
    VD_Extensions::LogDebug("Admob: Creating Banner, index: " + std::to_string(_bannerIndex));
    const AdsSetting& s = AdNetworkHost::Settings();
    auto unit = UnitFor(AdType::Banner, s.bannerIds, _bannerIndex);
    // Returning before Unwatch leaves an existing view as it is when there is no unit to ask for.
    if (!unit) return;
    const auto size = BannerSize();
    Unwatch(_bannerView);
    _bannerImp = AdmobImpressionData(*unit, AdType::Banner);
    _bannerView = Sdk().create_banner_view(*unit, size, s.admobBannerPos);
    // Subscribed before load(), so that the result cannot arrive unheard.
    WatchView(*_bannerView, kNetworkLabel, &AdNetworkAdmob::_bannerImp, &AdNetworkAdmob::OnBannerLoaded,
              &AdNetworkAdmob::OnBannerFailed);
    _bannerView->load({});
}

void AdNetworkAdmob::OnBannerLoaded() {
    Report(Status::Load, AdType::Banner);
    VD_Extensions::LogDebug("admob: Banner Ad Loaded");
    // Loaded hidden: the ad manager decides when it shows.
    if (_bannerView) _bannerView->hide();
    const AdsSetting& s = AdNetworkHost::Settings();
    if (s.bannerAdSdkType == AdSdkType::Admob || s.useAdmobCollapsableBanner)
        AdNetworkHost::Live().CheckShowBannerOnLoad();
}

void AdNetworkAdmob::OnBannerFailed() {
    // With three ids, failures at index 0 and 1 request units 1 and 2. The third failure makes the
    // index 3, so DestroyBanner drops the view and puts the index back to 0, and the next
    // ShowBanner starts the list again.
    if (++_bannerIndex < static_cast<int>(AdNetworkHost::Settings().bannerIds.size())) {
        RequestBanner();
        return;
    }
    DestroyBanner();
    _bannerStatus = false;
}

void AdNetworkAdmob::ShowBanner() {
    VD_Extensions::LogDebug("Admob: Show Banner Called");
    if (!isInitialized) {
        VD_Extensions::LogDebug("Admob: Not Initialized");
        return;
    }
    // _bannerStatus means shown, for the standard and the collapsible banner alike, so a repeated
    // call does nothing until a hide or destroy clears it.
    if (_bannerStatus) return;
    if (AdNetworkHost::Settings().useAdmobCollapsableBanner) {
        RequestCollapibleBanner();
        return;
    }
    if (!_bannerView) {
        RequestBanner();  // it shows on a later call
        return;
    }
    VD_Extensions::LogDebug("Admob: Showing Banner");
    _bannerStatus = true;
    AdNetworkHost::BannerIsVisible = true;
    _bannerView->show();
    Report(Status::Show, AdType::Banner);
}

// The standard view is kept, so a later ShowBanner can show it without a new request. The
// collapsible view is not touched here; DestroyCollapibleBanner removes that one.
void AdNetworkAdmob::HideBanner() {
    if (_bannerView) _bannerView->hide();
    AdNetworkHost::BannerIsVisible = false;
    _bannerStatus = false;
}

void AdNetworkAdmob::DestroyBanner() {
    if (_bannerView) _bannerView->destroy();
    _bannerIndex = 0;
    _bannerView.reset();
    _bannerStatus = false;
}

// ---- collapsible banner ----

void AdNetworkAdmob::RequestCollapibleBanner() {
    VD_Extensions::LogDebug("RequestCollapsableBanner");
    auto unit = UnitFor(AdType::Banner, AdNetworkHost::Settings().bannerIds, _bannerIndex);
    if (!unit) return;
    const auto size = BannerSize();
    Unwatch(_collapsableBannerView);
    _bannerImp = AdmobImpressionData(*unit, AdType::Banner);
    _collapsableBannerView = Sdk().create_banner_view(*unit, size, plat::sdk::AdPosition::Bottom);
    WatchView(*_collapsableBannerView, kCollapsibleLabel, &AdNetworkAdmob::_bannerImp,
              &AdNetworkAdmob::OnCollapsibleLoaded, &AdNetworkAdmob::OnCollapsibleFailed);
    plat::sdk::AdRequest request;
    request.add_extra("collapsible", "bottom");
    request.add_extra("collapsible_request_id", engine().service<plat::Device>().new_uuid());
    VD_Extensions::LogDebug("collapsible=>");
    _collapsableBannerView->load(request);
    // Shown without waiting for the load, so OnCollapsibleLoaded has only the flags and reports
    // left to do.
    _collapsableBannerView->show();
}

void AdNetworkAdmob::OnCollapsibleLoaded() {
    _collapsibleRetryDelay = 0;
    Report(Status::Load, AdType::Banner, kCollapsibleLabel);
    VD_Extensions::LogDebug("admob: CollapsBanner Ad Loaded");
    _bannerStatus = true;
    AdNetworkHost::BannerIsVisible = true;
    Report(Status::Show, AdType::Banner, kCollapsibleLabel);
}

// The delay returns to 0 on a successful load. Assuming a first delay of 5 and a longest of 60,
// failures in a row wait 5, 10, 20, 40, 60 and then 60 again.
void AdNetworkAdmob::OnCollapsibleFailed() {
    // The same unit again, for as long as it takes, but never in a tight loop: the
    // wait doubles from the first delay up to the longest.
    _collapsibleRetryDelay = _collapsibleRetryDelay <= 0 ? collapsibleRetryFirst
                                                         : std::min(_collapsibleRetryDelay * 2, collapsibleRetryMost);
    // Cancelling first leaves at most one retry pending. DestroyCollapibleBanner cancels by the
    // same string, so the two must stay alike.
    cancel_call("RetryCollapsibleBanner");
    call_later("RetryCollapsibleBanner", _collapsibleRetryDelay);
}

void AdNetworkAdmob::RetryCollapsibleBanner() {
    // After DestroyCollapibleBanner there is no view, and a retry that still runs ends here.
    if (_collapsableBannerView) RequestCollapibleBanner();
}

void AdNetworkAdmob::DestroyCollapibleBanner() {
    cancel_call("RetryCollapsibleBanner");  // a hidden banner is not brought back by a retry
    if (_collapsableBannerView) _collapsableBannerView->destroy();
    _bannerIndex = 0;
    _collapsableBannerView.reset();
    _bannerStatus = false;
}

// ---- MREC ----

void AdNetworkAdmob::RequestMrec() {
    const AdsSetting& s = AdNetworkHost::Settings();
    auto unit = UnitFor(AdType::Mrec, s.mrecIds, _mrecIndex);
    if (!unit) return;
    Unwatch(_mrecView);
    _mrecImp = AdmobImpressionData(*unit, AdType::Mrec);
    _mrecView = Sdk().create_banner_view(*unit, {300, 250}, s.admobMrecPos);
    WatchView(*_mrecView, kNetworkLabel, &AdNetworkAdmob::_mrecImp, nullptr, &AdNetworkAdmob::OnMrecFailed);
    _mrecView->load({});
}

void AdNetworkAdmob::OnMrecFailed() {
    if (++_mrecIndex < static_cast<int>(AdNetworkHost::Settings().mrecIds.size())) {
        RequestMrec();
        return;
    }
    DestroyMrec();
    _mrecStatus = false;
}

void AdNetworkAdmob::ShowMrec() {
    if (!isInitialized || _mrecStatus) return;
    if (!_mrecView) {
        RequestMrec();  // it shows on a later call
        return;
    }
    // Load is reported here together with Show, because RequestMrec passes no loaded handler to
    // WatchView.
    Report(Status::Load, AdType::Mrec);
    Report(Status::Show, AdType::Mrec);
    // The MREC's own flags are set after this call, so nothing it resets can undo them.
    AdNetworkHost::Live().HideAllBanners(true, false);
    _mrecStatus = true;
    AdNetworkHost::MrecIsVisible = true;
    _mrecView->show();
}

void AdNetworkAdmob::HideMrec() {
    if (_mrecView) _mrecView->hide();
    AdNetworkHost::MrecIsVisible = false;
    _mrecStatus = false;
}

void AdNetworkAdmob::DestroyMrec() {
    // Unwatch does nothing on a null view, so this also works before the first request.
    Unwatch(_mrecView);
    _mrecStatus = false;
    _mrecIndex = 0;
}

}  // namespace VeldrinMonetization::AdsManagement
