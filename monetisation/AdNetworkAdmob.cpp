// The first network adapter's start-up and the plumbing every format shares: unit
// selection, posting to the SDK's executor, reports and event subscriptions.
#include "monetisation/AdNetworkAdmob.h"

#include "monetisation/AdsSetting.h"
#include "monetisation/EventsTracker.h"
#include "monetisation/RevenueManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {

plat::sdk::AdNetworkSdk& AdNetworkAdmob::Sdk() { return plat::sdk::ad_network(engine()); }

void AdNetworkAdmob::Post(std::function<void(AdNetworkAdmob&)> action) {
    plat::Ref<AdNetworkAdmob> self(this);
    Sdk().post_to_main_thread([self, action = std::move(action)] {
        if (AdNetworkAdmob* a = self.get()) action(*a);
    });
}

std::optional<std::string> AdNetworkAdmob::UnitFor(AdType type, const std::vector<std::string>& ids, int index) const {
    std::optional<std::string> unit;
    if (AdNetworkHost::Settings().testAds)
        unit = VD_Extensions::GetAdmobTestID(type);
    else if (index >= 0 && index < static_cast<int>(ids.size()))
        unit = ids[static_cast<std::size_t>(index)];
    if (unit && unit->empty()) unit.reset();
    return unit;
}

void AdNetworkAdmob::Report(AdsImpressionStatusType status, AdType type, const char* network) {
    // A report that cannot be made (no tracker) must not keep the ad from showing.
    engine().guarded("ad impression report", [&] {
        EventsTracking::EventsTracker::Instance()->TrackAdImpressionStatus(
            status, type, AdNetworkHost::Live().GetLastCallLocation(type), 0, network, "");
    });
}

void AdNetworkAdmob::Watch(plat::sdk::FullScreenAd& ad, void (AdNetworkAdmob::*onClosed)(),
                           void (AdNetworkAdmob::*onOpened)(), AdmobImpressionData AdNetworkAdmob::*record,
                           void (AdNetworkAdmob::*onFailed)()) {
    // Handlers hold the adapter weakly: an event that comes after it is gone is dropped.
    plat::Ref<AdNetworkAdmob> self(this);
    auto step = [self](void (AdNetworkAdmob::*method)()) {
        return [self, method] {
            if (AdNetworkAdmob* a = self.get()) a->Post([method](AdNetworkAdmob& me) { (me.*method)(); });
        };
    };
    ad.opened.add(step(onOpened), this);
    ad.closed.add(step(onClosed), this);
    if (onFailed) ad.failed_to_show.add([s = step(onFailed)](const plat::sdk::LoadError&) { s(); }, this);
    ad.paid.add(
        [self, record](const plat::sdk::AdValue& value) {
            // The record is read when the action runs: the unit of the latest request.
            if (AdNetworkAdmob* a = self.get())
                a->Post(
                    [value, record](AdNetworkAdmob& me) { RevenueManager::ReportRevenue_Admob(value, me.*record); });
        },
        this);
}

void AdNetworkAdmob::Unwatch(std::shared_ptr<plat::sdk::FullScreenAd>& ad) {
    if (!ad) return;
    ad->opened.remove_owner(this);
    ad->closed.remove_owner(this);
    ad->failed_to_show.remove_owner(this);
    ad->paid.remove_owner(this);
    ad->destroy();
    ad.reset();
}

void AdNetworkAdmob::Initialize() {
    if (_initializeCalled) return;  // the network is started once per process
    _initializeCalled = true;
    VD_Extensions::LogDebug("Admob: Initializing");
    Sdk().set_request_configuration({});
    plat::Ref<AdNetworkAdmob> self(this);
    // The completion comes on a thread of the SDK's: its work runs on the main thread.
    Sdk().initialize([self] {
        if (AdNetworkAdmob* a = self.get()) a->Post([](AdNetworkAdmob& me) { me.OnInitialized(); });
    });
}

void AdNetworkAdmob::OnInitialized() {
    isInitialized = true;
    VD_Extensions::LogDebug("Admob: Initialized");
    RequestRewarded();
    // The banner is loaded even with ads removed; the ad manager keeps it hidden.
    if (AdNetworkHost::Settings().useAdmobCollapsableBanner)
        RequestCollapibleBanner();
    else
        RequestBanner();
    if (!AdNetworkHost::AdsRemoved) {
        RequestInterstitial();
        RequestAppOpen();
    }
    if (!AdNetworkHost::OnAdmobInitSuccess->empty()) AdNetworkHost::OnAdmobInitSuccess.get()();
}

void AdNetworkAdmob::describe(plat::Methods& m) {
    m.method("RetryCollapsibleBanner", &AdNetworkAdmob::RetryCollapsibleBanner);
}

}  // namespace VeldrinMonetization::AdsManagement
