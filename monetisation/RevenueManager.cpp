/*
 * Turns a paid ad impression from either ad source into one common report and passes it on. Both
 * public report methods fill a `Report` and hand it to `Send`, which notifies the events tracker
 * first and then the paid-event back ends chosen by flags in the ad settings. Nothing is stored or
 * queued here, so a target skipped for one impression does not receive it later.
 */
#include "monetisation/RevenueManager.h"

#include "monetisation/AdNetworkBase.h"
#include "monetisation/AdsSetting.h"
#include "monetisation/EventsTracker.h"
#include "monetisation/FirebaseManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/scene/engine.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/event_analytics.h"

namespace VeldrinMonetization::AdsManagement {
namespace {

// Both callers fill this by position, and most fields are strings, so reordering them would still
// compile but send values under the wrong names.
struct Report {
    AdType type;
    double revenue;
    std::string trackerNetwork;  // network text for the events tracker
    std::string adUnit;
    std::string platform, source, formatPrefix, currency;  // "ad_impression"
    std::string attributionSource;
    bool mediation;
    std::string servingNetwork;
};

void Send(const Report& r) {
    auto& engine = plat::Engine::current();
    AdNetworkHost* manager = AdNetworkHost::Find();
    const AdCallLocation location = manager ? manager->GetLastCallLocation(r.type) : AdCallLocation::None;

    // Comes before the settings check, so the tracker gets the impression even when no paid-event
    // target is selected.
    if (auto* tracker = EventsTracking::EventsTracker::Instance().get())
        engine.guarded("ad impression report", [&] {
            tracker->TrackAdImpressionStatus(AdsImpressionStatusType::Complete, r.type, location, r.revenue,
                                             r.trackerNetwork, r.adUnit);
        });

    const AdsSetting* settings = manager ? manager->CurrentSettings() : nullptr;
    if (!settings) return;  // no settings: nothing is selected
    const PaidEventsSDKs targets = settings->paidEventsSDKs;

    // An impression that arrives before the dependency check has passed is skipped here without a
    // log line, since the error below looks only at the flags.
    if (HasFlag(targets, PaidEventsSDKs::Firebase) && FirebaseManager::hasInitialized.get()) {
        std::vector<plat::sdk::Parameter> p{
            {"ad_platform", r.platform}, {"ad_source", r.source},
            {"ad_unit_name", r.adUnit},  {"ad_format", r.formatPrefix + plat::name_of(r.type)},
            {"value", r.revenue},        {"currency", r.currency}};
        plat::sdk::event_analytics(engine).log_event(
            VD_Extensions::IOSPlatform ? "paid_ad_impression" : "ad_impression", p);
    }
    if (HasFlag(targets, PaidEventsSDKs::Adjust)) {
        plat::sdk::AdRevenue record(r.attributionSource);
        record.set_revenue(r.revenue, "USD");
        // Only mediated reports carry a serving network; direct ones leave it empty and set
        // neither field.
        if (r.mediation) {
            record.revenue_network = r.servingNetwork;
            record.revenue_unit = plat::name_of(r.type) + "_" + r.adUnit;
        }
        plat::sdk::attribution(engine).track_ad_revenue(record);
    }
    if (!HasFlag(targets, PaidEventsSDKs::Firebase) && !HasFlag(targets, PaidEventsSDKs::Adjust))
        VD_Extensions::LogError("No SDK was selected to send Ads Paid Events");
}

}  // namespace

double RevenueManager::AdmobRevenueValue(std::int64_t micros) {
    // Micros are millionths of a currency unit: 2500000 gives 2.5. The division is in single
    // precision, which keeps about seven significant digits.
    return static_cast<double>(static_cast<float>(micros) / 1000000.0f);
}

void RevenueManager::ReportRevenue_Admob(const plat::sdk::AdValue& admobAd, const AdmobImpressionData& data) {
    Send({data.adType,
          AdmobRevenueValue(admobAd.value_micros),
          "Simple_Admob",
          data.adUnit,
          "Admob",
          "Simple Admob",
          "Admob_",
          admobAd.currency_code,
          "admob_sdk",
          false,
          {}});
}

void RevenueManager::ReportRevenue_Applovin(const plat::sdk::MediationAdInfo& maxAd, AdType adType) {
    Send({adType, maxAd.revenue, maxAd.network_name, maxAd.ad_unit_identifier, "AppLovin", maxAd.network_name,
          "Applovin_", "USD", "applovin_max_sdk", true, maxAd.network_name});
}

}  // namespace VeldrinMonetization::AdsManagement
