// One paid impression becomes up to three reports: the tracker, the second
// analytics back end and the attribution service, as the settings select.
#include <gtest/gtest.h>

#include <fstream>

#include "monetisation/FirebaseManager.h"
#include "monetisation/RevenueManager.h"
#include "monetisation_fixture.h"
#include "platform/scene/engine.h"
#include "platform/sdk/event_analytics.h"

using namespace monetest;
using namespace VeldrinMonetization::AdsManagement;
using nlohmann::json;
using VeldrinMonetization::EventsTracking::AdCallLocation;

namespace {

// Reports paid impressions to RevenueManager by hand, with no ad shown, then reads from the
// journal which simulated back ends received them and with what fields. A test picks its settings,
// builds a process from them, boots it and normally lets the back ends start before reporting. The
// settings must be chosen before the launch, because the ad manager works on a copy made then. In
// paidEventsSDKs the 1 bit selects the second analytics back end and the 4 bit the attribution
// service; the tracker gets the impression whatever the bits say. The closing test covers the
// start-up of that analytics back end.
AdsSetting WithTargets(int paid) {
    AdsSetting s = TestSettings();
    s.paidEventsSDKs = PaidEventsSDKs(paid);
    return s;
}

TEST(Revenue, FirstNetworkImpressionReachesAllThreeTargets) {
    Monetisation m;
    m.boot_ready();
    // No ad was requested, so the place it was called from has to be planted here; the tracker's
    // event reports it below as "revive".
    m.manager().lastRewardedCallLocation = AdCallLocation::Revive;
    RevenueManager::ReportRevenue_Admob({1500, "EUR"}, AdmobImpressionData("unit-r", AdType::Rewarded));

    // The division is done in float and only then widened to double. Writing the expected value
    // the same way lets the exact comparisons below hold; a division in double would give 0.0015
    // and fail them.
    const double value = static_cast<double>(1500.0f / 1000000.0f);
    EXPECT_EQ(value, RevenueManager::AdmobRevenueValue(1500));
    EXPECT_NE(value, 0.0015);  // carries single-precision rounding

    // The tracker's own events also arrive in the journal as Firebase log_event calls, so its
    // report is read from there. The checks go by position, so reordering the event's parameters
    // breaks them.
    auto tracked = params_of(*m.firebase_event("adImpressionComplete"));
    EXPECT_EQ(tracked[3], (Param{"revenue", value, "double"}));
    EXPECT_EQ(tracked[4], (Param{"network", "Simple_Admob", "string"}));
    EXPECT_EQ(tracked[5], (Param{"location", "revive", "string"}));
    EXPECT_TRUE(m.firebase_event("adShown"));

    EXPECT_EQ(params_of(*m.firebase_event("ad_impression")),
              (std::vector<Param>{{"ad_platform", "Admob", "string"},
                                  {"ad_source", "Simple Admob", "string"},
                                  {"ad_unit_name", "unit-r", "string"},
                                  {"ad_format", "Admob_Rewarded", "string"},
                                  {"value", value, "double"},
                                  {"currency", "EUR", "string"}}));
    auto adjust = m.calls("Adjust", "ad_revenue");
    ASSERT_EQ(adjust.size(), 1u);
    // The attribution record states USD whatever the paid event's currency.
    EXPECT_EQ(adjust[0].args, (json{{"source", "admob_sdk"}, {"revenue", value}, {"currency", "USD"}}));
}

TEST(Revenue, MediationImpressionNamesItsNetworkAndUnit) {
    Monetisation m;
    m.boot_ready();
    m.manager().lastInterCallLocation = AdCallLocation::LevelEnd;
    // Revenue arrives here as a double in whole currency units, not in micros, so 0.0021 passes
    // through unrounded and can be compared exactly.
    RevenueManager::ReportRevenue_Applovin({"NetA", 0.0021, "U-9"}, AdType::Interstitial);
    EXPECT_EQ(params_of(*m.firebase_event("ad_impression")),
              (std::vector<Param>{{"ad_platform", "AppLovin", "string"},
                                  {"ad_source", "NetA", "string"},
                                  {"ad_unit_name", "U-9", "string"},
                                  {"ad_format", "Applovin_Interstitial", "string"},
                                  {"value", 0.0021, "double"},
                                  {"currency", "USD", "string"}}));
    auto adjust = m.calls("Adjust", "ad_revenue");
    ASSERT_EQ(adjust.size(), 1u);
    // Unlike the Admob record, this one also carries the network and a unit built from the format
    // and the unit id: "Interstitial" and "U-9" give "Interstitial_U-9".
    EXPECT_EQ(adjust[0].args, (json{{"source", "applovin_max_sdk"},
                                    {"revenue", 0.0021},
                                    {"currency", "USD"},
                                    {"revenue_network", "NetA"},
                                    {"revenue_unit", "Interstitial_U-9"}}));
    auto tracked = params_of(*m.firebase_event("adImpressionComplete"));
    EXPECT_EQ(tracked[4], (Param{"network", "NetA", "string"}));
    EXPECT_EQ(tracked[5], (Param{"location", "levelEnd", "string"}));
}

// A mediation SDK may hand in a network name that is not UTF-8: the impression
// still reaches every target, and the journal line stays one JSON object.
TEST(Revenue, ANetworkNameThatIsNotUtf8StillReachesAttributionAndTheJournal) {
    Monetisation m;
    m.boot_ready();
    // 0xFF cannot occur in UTF-8, and 0xC3 opens a two-byte sequence that has no second byte here,
    // so both bytes are invalid.
    RevenueManager::ReportRevenue_Applovin({"Net\xFF\xC3", 0.003, "U-1"}, AdType::Rewarded);
    auto adjust = m.calls("Adjust", "ad_revenue");
    ASSERT_EQ(adjust.size(), 1u);
    // The journal held in memory keeps the raw bytes; the replacement happens only in the line
    // written to the file.
    EXPECT_EQ(adjust[0].args["revenue_network"], "Net\xFF\xC3");
    std::ifstream in(m.engine().service<plat::sdk::Journal>().file());
    std::string line, last;
    while (std::getline(in, line)) last = line;
    auto record = nlohmann::json::parse(last);
    EXPECT_EQ(record["call"], "ad_revenue");
    // One U+FFFD, encoded as EF BF BD, stands for each of the two bad bytes.
    EXPECT_EQ(record["args"]["revenue_network"], "Net\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Revenue, TargetsFollowTheBitSet) {
    struct Case {
        int paid;
        bool analytics, attribution, error;
    };
    for (auto c : {Case{0, false, false, true}, Case{1, true, false, false}, Case{4, false, true, false},
                   Case{5, true, true, false}}) {
        SCOPED_TRACE(c.paid);
        // A new process for each case keeps the journal counts and the log of one case out of the
        // next.
        Monetisation m(WithTargets(c.paid));
        m.boot_ready();
        RevenueManager::ReportRevenue_Applovin({"NetA", 0.01, "U"}, AdType::Rewarded);
        EXPECT_TRUE(m.firebase_event("adImpressionComplete"));  // the tracker always gets it
        EXPECT_EQ(m.firebase_event("ad_impression").has_value(), c.analytics);
        EXPECT_EQ(m.calls("Adjust", "ad_revenue").size(), c.attribution ? 1u : 0u);
        // The error belongs to the case where neither bit is set; one selected target is enough to
        // keep it away.
        EXPECT_EQ(m.h().log().has_error("No SDK was selected to send Ads Paid Events"), c.error);
    }
}

TEST(Revenue, BeforeTheSecondBackEndStartsOnlyTheTrackerHearsOfIt) {
    Monetisation m(WithTargets(1));
    // The delay is set before boot so that the start-up meets it. The assertion on the flag then
    // confirms that two steps were too few for the back end to start.
    m.engine().service<plat::sdk::SimEventAnalytics>().after(30);
    m.h().boot();
    m.h().steps(2);
    ASSERT_FALSE(FirebaseManager::hasInitialized.get());
    RevenueManager::ReportRevenue_Admob({2000, "USD"}, AdmobImpressionData("u", AdType::Banner));
    EXPECT_EQ(m.count_firebase("ad_impression"), 0);
    // A target is selected here, merely not ready, and that must not be logged as a missing
    // selection.
    EXPECT_FALSE(m.h().log().has_error("No SDK was selected to send Ads Paid Events"));
    EXPECT_EQ(m.tracker().AdCount(), 1);
}

TEST(Revenue, TheErrorLineNeedsDebugLogs) {
    AdsSetting s = WithTargets(0);
    // The same empty selection logs the error in the bit-set test, where debugLogs is on, so this
    // flag alone makes the difference.
    s.debugLogs = false;
    Monetisation m(s);
    m.boot_ready();
    RevenueManager::ReportRevenue_Applovin({"NetA", 0.01, "U"}, AdType::Rewarded);
    EXPECT_FALSE(m.h().log().has_error("No SDK was selected to send Ads Paid Events"));
}

TEST(Revenue, WithoutATrackerTheOtherReportsStillGo) {
    // The adapters keep their default of true, and the default settings select both revenue
    // targets, so one report is expected at each.
    Monetisation m(TestSettings(), {.tracker = false, .manager = true, .tester = false});
    m.h().boot();
    m.h().advance_real(2);
    RevenueManager::ReportRevenue_Applovin({"NetA", 0.01, "U"}, AdType::Rewarded);
    EXPECT_EQ(m.count_firebase("ad_impression"), 1);
    EXPECT_EQ(m.calls("Adjust", "ad_revenue").size(), 1u);
}

TEST(FirebaseStartUp, AvailableSetsTheFlagAndEnablesCollectionOnce) {
    Monetisation m;
    m.boot_ready();
    EXPECT_TRUE(FirebaseManager::hasInitialized.get());
    EXPECT_TRUE(m.h().log().has_info("Enabling Firebase Analytics"));
    EXPECT_EQ(m.calls("Firebase", "default_app").size(), 1u);
    auto enabled = m.calls("Firebase", "analytics_collection");
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_EQ(enabled[0].args["enabled"], true);
    // The flag is reached through the class, not through an object of the scene, so it could
    // outlive a launch. It is read before any time is advanced, while the new start-up is still
    // pending.
    m.h().relaunch(plat::testing::Exit::Kill);
    EXPECT_FALSE(FirebaseManager::hasInitialized.get());  // a new process starts over
}

}  // namespace
