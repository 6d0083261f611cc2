// The consent step before the first network starts: skipped when not configured,
// stopped by an error, the network started only when ads may be requested, and the
// consent read back from the app's preferences forwarded to analytics and
// attribution five seconds after analytics has started.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "monetisation/FirebaseManager.h"
#include "platform/sdk/app_preferences.h"
#include "platform/sdk/event_analytics.h"

namespace monetest {
namespace {

class Consent : public Ads {
protected:
    // Each test starts with the consent step switched on. Settings and script are changed before
    // the boot or relaunch that reads them.
    Consent() {
        m.settings().showConsentMsg = true;
        med().start_after(std::nullopt);
    }
    // Returns a reference, so tests can assign single fields or reset the whole script in place.
    plat::sdk::ConsentScript& form() { return consent().script(); }
    std::vector<plat::sdk::ReceivedCall> Sharing() { return m.calls("Adjust", "third_party_sharing"); }
    std::vector<plat::sdk::ReceivedCall> AnalyticsConsent() { return m.calls("Firebase", "consent"); }
};

TEST_F(Consent, WithoutAConsentMessageTheNetworkStartsAtOnceAndNothingIsForwarded) {
    m.settings().showConsentMsg = false;
    h().boot();
    // Ten seconds is well past the five-second forwarding delay, so the empty lists below mean
    // that nothing was sent, not that it was still waiting.
    h().advance_real(10);
    EXPECT_TRUE(admob().isInitialized);
    EXPECT_TRUE(m.calls("Consent", "update_consent_info").empty());
    EXPECT_TRUE(Sharing().empty());
    EXPECT_TRUE(AnalyticsConsent().empty());
}

TEST_F(Consent, AnErrorStopsTheFlowWithOneEngineErrorLine) {
    struct Case {
        const char* what;
        bool infoError;
    } cases[] = {{"consent information", true}, {"form", false}};
    for (const Case& c : cases) {
        // Resetting the script removes the error of the previous case. Otherwise the form case
        // would still stop at the consent information step.
        form() = {};
        (c.infoError ? form().info_error : form().form_error) = plat::sdk::ConsentError{2, "Offline"};
        m.settings().debugLogs = false;  // written whatever the debug switch says
        h().relaunch();
        h().advance_real(10);
        // Both cases give the same text, and the expected count is one each time, so the check
        // depends on a relaunch starting without the lines of the previous case.
        EXPECT_EQ(h().log().count(plat::LogLevel::Error, "Consent error 2: Offline"), 1) << c.what;
        EXPECT_FALSE(admob().isInitialized) << c.what;
        EXPECT_EQ(Count("Admob", "initialize"), 0) << c.what;
        EXPECT_TRUE(Sharing().empty()) << c.what;
    }
}

TEST_F(Consent, GivenConsentStartsTheNetworkAndIsForwardedFiveSecondsAfterAnalyticsStarts) {
    form().purpose_consents = "11111111111";
    form().gdpr_applies = 1;
    // Analytics is delayed to 2 s while the network is checked at 1.5 s, which shows that the
    // network does not wait for analytics.
    m.engine().service<plat::sdk::SimEventAnalytics>().after(2.0);  // analytics starts late
    h().boot();
    h().advance_real(1.5);
    EXPECT_TRUE(admob().isInitialized);
    EXPECT_TRUE(h().log().has_info("Debug Consent=>Given"));
    EXPECT_EQ(h().log().count(plat::LogLevel::Info, "1"), 11) << "one line per purpose character";
    ASSERT_TRUE(
        h().run_until([] { return VeldrinMonetization::AdsManagement::FirebaseManager::hasInitialized.get(); }));
    // The delay runs on game time from the moment analytics is ready. Nothing is sent after 4.9 s,
    // and the call is there after a further 0.2 s, at 5.1 s.
    const double ready = m.engine().time().game_time();
    h().advance_game(4.9);
    EXPECT_TRUE(Sharing().empty());
    h().advance_game(0.2);
    auto sharing = Sharing();
    ASSERT_EQ(sharing.size(), 1u);
    EXPECT_GE(m.engine().time().game_time() - ready, 5.0);
    // The order of the options is part of the check, and their values are the texts 1 and 0, not
    // numbers or booleans.
    const auto& options = sharing[0].args["granular_options"];
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]["key"], "eea");
    EXPECT_EQ(options[0]["value"], "1");
    EXPECT_EQ(options[1]["key"], "ad_personalization");
    EXPECT_EQ(options[1]["value"], "1");
    EXPECT_EQ(options[2]["key"], "ad_user_data");
    EXPECT_EQ(options[2]["value"], "1");
    auto granted = AnalyticsConsent();
    ASSERT_EQ(granted.size(), 1u);
    for (auto& s : granted[0].args["settings"]) EXPECT_EQ(s["status"], "Granted");
}

TEST_F(Consent, AdsNotAllowedKeepTheNetworkStoppedButTheConsentIsStillForwarded) {
    form().ads_allowed = false;
    // Only the second character is 0. The log still says Given, while ad_personalization becomes
    // 0; gdpr_applies of 0 separately turns eea to 0.
    form().purpose_consents = "10111111111";
    form().gdpr_applies = 0;
    h().boot();
    h().advance_real(10);
    EXPECT_FALSE(admob().isInitialized);
    EXPECT_EQ(Count("Admob", "initialize"), 0);
    EXPECT_TRUE(h().log().has_info("Debug Consent=>Given"));
    auto sharing = Sharing();
    ASSERT_EQ(sharing.size(), 1u);
    EXPECT_EQ(sharing[0].args["granular_options"][0]["value"], "0");
    EXPECT_EQ(sharing[0].args["granular_options"][1]["value"], "0") << "purpose 2 refused: not personalised";
}

// Purposes count from one and string positions from zero, so purpose n is read at position n - 1.
// A 0 at position 4 is purpose 5 and changes nothing, while a 0 at position 8 is purpose 9 and
// refuses. Ten characters are enough, nine are not.
TEST(ConsentPurposes, PersonalisedOnlyWhenPurposesOneToFourSevenNineAndTenAreGiven) {
    struct Case {
        std::string text;
        bool personalised;
    } cases[] = {{"11111111111", true}, {"11110111111", true},  // position 4 is not tested
                 {"1111111101", false}, {"111111111", false},   // position 8 refused; too short for 9
                 {"", false},           {"1111111111", true},  {"111\xff\xfe", false}, {std::string(5000, '1'), true}};
    // The failure message shows at most 12 characters, which keeps the 5000-character case
    // readable.
    for (const Case& c : cases)
        EXPECT_EQ(AdNetworkAdmob::PurposesAllowPersonalisedAds(c.text), c.personalised) << c.text.substr(0, 12);
}

TEST_F(Consent, AGarbledPurposeTextIsWrittenSafelyAndNeverPersonalises) {
    // The text is 3 + 200 = 203 characters long; 64 are written and 203 - 64 = 139 are only
    // counted. The literal is split because a digit straight after \x01 would be read as part of
    // the hex escape. Position 1 holds 0xFF instead of 1, so purpose 2 is not given.
    form().purpose_consents = std::string("1\xff\x01") + std::string(200, '1');
    h().boot();
    h().advance_real(10);
    EXPECT_TRUE(h().log().has_info("\\xFF"));
    EXPECT_TRUE(h().log().has_info("\\x01"));
    EXPECT_TRUE(h().log().has_info("(139 more characters)"));
    EXPECT_LE(h().log().count(plat::LogLevel::Info, "1"), 64);
    auto sharing = Sharing();
    ASSERT_EQ(sharing.size(), 1u);
    EXPECT_EQ(sharing[0].args["granular_options"][1]["value"], "0");
}

TEST_F(Consent, TestModeNamesTheConfiguredTestDeviceInTheRequest) {
    m.settings().testAds = true;
    m.settings().tagForUnderAgeOfConsent = true;
    m.settings().debugGeography = plat::sdk::DebugGeography::EEA;
    m.settings().consentTestDeviceId = "0123456789ABCDEF0123456789ABCDEF";
    h().boot();
    h().advance_real(2);
    auto requests = m.calls("Consent", "update_consent_info");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].args["under_age_of_consent"], true);
    // The geography is recorded as the number of its enum value, here 1 for EEA, and the device id
    // arrives as a list even though only one is configured.
    EXPECT_EQ(requests[0].args["debug_geography"], 1);
    EXPECT_EQ(requests[0].args["test_device_hashed_ids"], nlohmann::json::array({"0123456789ABCDEF0123456789ABCDEF"}));
}

}  // namespace
}  // namespace monetest
