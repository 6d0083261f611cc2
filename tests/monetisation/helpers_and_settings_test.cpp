// The monetisation helpers and the ad settings asset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "monetisation/VD_Extensions.h"
#include "monetisation_fixture.h"
#include "platform/device/android_bridge.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"

using namespace monetest;
using namespace VeldrinMonetization;
using namespace VeldrinMonetization::AdsManagement;
using nlohmann::json;

namespace {

TEST(Helpers, ShowAppOpenAfterwardsIsFalseOnlyOnTheFirstReadOfAnInstall) {
    Monetisation m;
    m.h().boot();  // the ad manager's creation is the first read
    // The manager keeps the answer it got at creation. That read also stored the key, so the
    // direct call below already returns true.
    EXPECT_FALSE(m.manager()._canShowNextAppOpen);
    EXPECT_TRUE(m.engine().prefs().has_key("ShowAppOpenAfterwards"));
    EXPECT_TRUE(VD_Extensions::ShowAppOpenAfterwards());
    // Even a kill keeps the stored key, so the new manager's first read in this launch is true.
    m.h().relaunch(plat::testing::Exit::Kill);
    EXPECT_TRUE(m.manager()._canShowNextAppOpen);
}

TEST(Helpers, AdsRemovedOnlyForTheStoredOne) {
    Monetisation m;
    m.h().boot();
    EXPECT_FALSE(VD_Extensions::AdsRemoved());
    // The stored number is compared with 1 and not treated as a truth value, so 2 still means that
    // ads are shown.
    for (auto [stored, removed] : {std::pair{1, true}, {2, false}, {0, false}}) {
        m.engine().prefs().set_int("AdsRemoved", stored);
        EXPECT_EQ(VD_Extensions::AdsRemoved(), removed) << stored;
    }
    // The setter must update two places: the live value that running code reads, and the
    // preference that the next launch reads.
    VD_Extensions::AdsRemoved(true);
    EXPECT_TRUE(AdsManager::AdsRemoved.get());
    EXPECT_EQ(m.engine().prefs().get_int("AdsRemoved"), 1);
}

TEST(Helpers, RamSizeRoundsUpToTenthsOfGigabytes) {
    Monetisation m;
    m.h().boot();
    auto& device = m.engine().service<plat::Device>();
    // Megabytes are divided by 1024 and rounded up to the next tenth. 2049 gives 2.001 and so 2.1,
    // 3840 gives 3.75 and so 3.8, 1946 gives 1.9004 and so 2.0, while 1945 gives 1.8994 and so
    // 1.9.
    for (auto [mb, gb] :
         {std::pair{1024, 1.0f}, {2048, 2.0f}, {2049, 2.1f}, {3840, 3.8f}, {1000, 1.0f}, {1946, 2.0f}, {1945, 1.9f}}) {
        device.set_system_memory_mb(mb);
        // Exact float equality is intended: the result must be the same float as the literal for
        // that tenth.
        EXPECT_EQ(VD_Extensions::RamSize(), gb) << mb;
    }
}

TEST(Helpers, LowMemoryMovesEveryFormatToTheFirstNetwork) {
    // The rule works on the rounded size. Without the 2 GB option, 2048 MB is 2.0 and moves, while
    // 2049 MB is 2.1 and stays. With the option, 1000 MB rounds up to 1.0 and stays, and 900 MB
    // becomes 0.9 and moves.
    for (auto [mb, on2gb, moved] : {std::tuple{2048, false, true},
                                    {2049, false, false},
                                    {1024, true, false},
                                    {1000, true, false},
                                    {900, true, true}}) {
        SCOPED_TRACE(mb);
        AdsSetting s = TestSettings();
        s.showMediationOn2Gb = on2gb;
        s.useAdmobCollapsableBanner = false;
        Monetisation m(s);
        m.engine().service<plat::Device>().set_system_memory_mb(mb);
        m.boot_ready();
        // The result is read from the manager's own settings, since that is where the switch is
        // made. Only the rewarded priority is looked at here, standing in for the other formats.
        auto& set = *m.manager().adsSettings;
        EXPECT_EQ(set.rewardedAdPriority == AdSdkType::Admob, moved);
        EXPECT_EQ(m.h().log().has_info("Not Enough Memory to Initialize Applovin, switching all priorities to Admob"),
                  moved);
    }
}

TEST(Helpers, ConsentIsForwardedToBothServices) {
    Monetisation m;
    m.h().boot();
    // Just the character 1 grants consent; an unexpected one such as x counts as a refusal.
    for (auto [c, status] : {std::pair{'1', "Granted"}, {'0', "Denied"}, {'x', "Denied"}}) {
        VD_Extensions::SendFirebaseConsentDetail(c);
        // Each pass adds another recorded call, so the last one belongs to the current character.
        auto consent = m.calls("Firebase", "consent").back().args["settings"];
        ASSERT_EQ(consent.size(), 4u);
        const char* order[] = {"AnalyticsStorage", "AdStorage", "AdUserData", "AdPersonalization"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(consent[i]["type"], order[i]);
            EXPECT_EQ(consent[i]["status"], status) << c;
        }
    }
    // The first argument is passed on as text, while the two characters become 1 or 0, so n
    // arrives as 0.
    VD_Extensions::UpdateAdjustConsentOptions("1", '1', 'n');
    auto sharing = m.calls("Adjust", "third_party_sharing").back().args;
    // The overall sharing switch is left unset, so the call carries the granular options without
    // turning sharing on or off.
    EXPECT_TRUE(sharing["enabled"].is_null());
    EXPECT_EQ(sharing["granular_options"],
              (json{{{"partner", "google_dma"}, {"key", "eea"}, {"value", "1"}},
                    {{"partner", "google_dma"}, {"key", "ad_personalization"}, {"value", "1"}},
                    {{"partner", "google_dma"}, {"key", "ad_user_data"}, {"value", "0"}}}));
}

TEST(Helpers, TextHelpers) {
    EXPECT_EQ(VD_Extensions::DictionaryToString({}), "{}");
    EXPECT_EQ(VD_Extensions::DictionaryToString({{"level", 3}}), "{level : 3}");
    // A last value that ends in a comma and a space comes out without them.
    EXPECT_EQ(VD_Extensions::DictionaryToString({{"a", 1.5f}, {"b", std::string("a, ")}}), "{a : 1.5, b : a}");
    // An empty value keeps its key and prints nothing after the colon, and a boolean is written
    // with a capital letter.
    EXPECT_EQ(VD_Extensions::DictionaryToString({{"n", std::monostate{}}, {"t", true}}), "{n : , t : True}");
    EXPECT_EQ(VD_Extensions::FirstLetterSmall("LevelEnd"), "levelEnd");
    EXPECT_EQ(VD_Extensions::FirstLetterCapital("win"), "Win");
    // Empty text is a caller's error and throws; it is not returned unchanged.
    EXPECT_THROW(VD_Extensions::FirstLetterSmall(""), std::out_of_range);
    EXPECT_EQ(VD_Extensions::EnumIndex(AdType::AppOpen), 4);
    // A number outside the enum gives -1 instead of an exception, so callers have to check before
    // using it as an index.
    EXPECT_EQ(VD_Extensions::EnumIndex(static_cast<AdType>(9)), -1);
    // The MREC has no test id of its own and shares the banner's. A type that is not known gives
    // no id at all, as the last line checks.
    EXPECT_EQ(VD_Extensions::GetAdmobTestID(AdType::Mrec), VD_Extensions::GetAdmobTestID(AdType::Banner));
    EXPECT_NE(VD_Extensions::GetAdmobTestID(AdType::Rewarded), VD_Extensions::GetAdmobTestID(AdType::Interstitial));
    EXPECT_FALSE(VD_Extensions::GetAdmobTestID(static_cast<AdType>(6)));
}

TEST(Helpers, LoggingIsGatedByTheSettingsAndNeedsTheAdManager) {
    {
        // Leaves out the ad manager, through which the log helpers reach their settings, so even a
        // plain log call throws.
        Monetisation none(TestSettings(), {.tracker = true, .manager = false, .tester = false});
        none.h().boot();
        EXPECT_THROW(VD_Extensions::LogDebug("x"), plat::MissingReference);
    }
    struct Case {
        bool debug, toast;
    };
    // The first case turns on the toast switch alone and must produce nothing, because the debug
    // switch gates both outputs.
    for (auto c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        AdsSetting s = TestSettings();
        s.debugLogs = c.debug;
        s.showDebugOnToast = c.toast;
        Monetisation m(s);
        m.engine().service<plat::AndroidBridge>().set_activity(true);
        m.h().boot();
        VD_Extensions::LogDebug("hello");
        VD_Extensions::LogError("oops");
        m.h().steps(2);
        EXPECT_EQ(m.h().log().has_info("hello"), c.debug);
        EXPECT_EQ(m.h().log().has_error("oops"), c.debug);
        auto& toasts = m.engine().service<plat::AndroidBridge>().toasts();
        bool hello = false, oops = false;
        for (auto& t : toasts) hello |= t.text == "hello", oops |= t.text == "oops";
        EXPECT_EQ(hello, c.debug && c.toast);
        EXPECT_FALSE(oops);  // errors never go to a toast
    }
}

// ---------------------------------------------------------------- settings
TEST(AdSettings, ANewAssetHoldsTheCodeDefaults) {
    // Built without any asset, so these are the values that a field missing from the JSON falls
    // back to.
    AdsSetting s;
    EXPECT_EQ(s.interstitialGap, 0);
    EXPECT_EQ(s.maxSDKKey, "");
    EXPECT_EQ(s.bannerAdSdkType, AdSdkType::Applovin);
    EXPECT_EQ(s.appOpenSdkType, AdSdkType::Applovin);
    EXPECT_EQ(s.paidEventsSDKs, PaidEventsSDKs::None);
    EXPECT_EQ(s.admobBannerSize, BannerWidth::Full);
    EXPECT_EQ(s.admobMrecPos, plat::sdk::AdPosition::BottomLeft);
    EXPECT_EQ(s.screenRectPointY, 1.0f);
    // Comparing the five names as one list makes a failure print them all together.
    EXPECT_EQ((std::vector<std::string>{s.userCashPref, s.soundSettingsPref, s.musicSettingPref, s.hapticSettingPref,
                                        s.userLevPref}),
              (std::vector<std::string>{"UserCash", "SoundToggle", "MusicToggle", "HapticsToggle", "Level"}));
    // An empty object is valid input: absent fields keep their defaults and raise no error.
    EXPECT_EQ(AdsSetting::FromJson(json::object()).userLevPref, "Level");
}

TEST(AdSettings, OverrideAllPrioritiesLeavesTheCollapsibleBanner) {
    AdsSetting s;
    s.useAdmobCollapsableBanner = true;
    s.OverrideAllPrioritiesTo(AdSdkType::Admob);
    for (auto t :
         {s.bannerAdSdkType, s.mrecAdSdkType, s.interstitialAdPriority, s.rewardedAdPriority, s.appOpenSdkType})
        EXPECT_EQ(t, AdSdkType::Admob);
    // The collapsible banner is a separate choice and not a priority, so moving every format to
    // one network must not clear it.
    EXPECT_TRUE(s.useAdmobCollapsableBanner);
}

TEST(AdSettings, FlagSetsReadAsNumbersOrNames) {
    // 5 is 4 + 1, two flags in one number, while the other field uses the list-of-names form. Both
    // forms have to be read.
    auto s = AdsSetting::FromJson({{"paidEventsSDKs", 5}, {"eventsSdkType", json::array({"GoogleAnalytics"})}});
    EXPECT_TRUE(HasFlag(s.paidEventsSDKs, PaidEventsSDKs::Firebase));
    EXPECT_TRUE(HasFlag(s.paidEventsSDKs, PaidEventsSDKs::Adjust));
    EXPECT_EQ(s.eventsSdkType, EventsTracking::EventsTracker::SDKType::GoogleAnalytics);
    // A number with a bit that no flag uses is rejected and not silently dropped, and so is an
    // unknown name on the next line.
    EXPECT_THROW(AdsSetting::FromJson({{"paidEventsSDKs", 2}}), std::exception);
    EXPECT_THROW(AdsSetting::FromJson({{"admobBannerPos", "Middle"}}), std::exception);
}

TEST(AdSettings, TheShippedAssetHasEveryFieldAndTheGamesKeyNames) {
    // Reads the real asset from the source tree, so an edit to the asset can fail this test. If
    // the file cannot be opened, the parse throws.
    std::ifstream in(std::filesystem::path(MILESTONES_SOURCE_DIR) / "Assets/_Data/Ads/AdsSetting.asset");
    auto doc = json::parse(in);
    // The exact count catches a field added to or dropped from the asset; change it together with
    // the asset.
    EXPECT_EQ(doc.size(), 51u);  // the fifty of the asset, and the consent request's test device
    auto s = AdsSetting::FromJson(doc);
    // The game's names differ from the code defaults UserCash and Level, so these two lines prove
    // that the asset's values win.
    EXPECT_EQ(s.userCashPref, "USER_CASH");
    EXPECT_EQ(s.userLevPref, "GAME_LEVEL_CAL");
    EXPECT_EQ(s.soundSettingsPref, "SoundToggle");
    EXPECT_EQ(s.paidEventsSDKs, PaidEventsSDKs(5));
    EXPECT_EQ(s.eventsSdkType, EventsTracking::EventsTracker::SDKType(3));
    // Only the length is checked, which keeps the key itself out of the test.
    EXPECT_EQ(s.maxSDKKey.size(), 86u);
    EXPECT_TRUE(s.showBannerOnLoad);
}

TEST(AdSettings, TheMediationKeyComesOnlyFromTheAsset) {
    // No source file carries a key-like token of 86 characters.
    const std::regex key("[A-Za-z0-9_-]{86}");
    // The tests folder is not in this list, which matters because the made-up key further down
    // would itself match the pattern.
    for (const char* dir : {"monetisation", "platform", "framework", "content", "app", "interface", "gameplay"}) {
        auto root = std::filesystem::path(MILESTONES_SOURCE_DIR) / dir;
        // Iterating over a folder that does not exist would throw, so it is skipped. A renamed
        // folder therefore drops out of the search without a failure.
        if (!std::filesystem::exists(root)) continue;
        for (auto& f : std::filesystem::recursive_directory_iterator(root)) {
            auto ext = f.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(f.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            // Any unbroken run of 86 letters, digits, dashes or underscores counts, so a comment
            // ruler of that many dashes would fail here too.
            EXPECT_FALSE(std::regex_search(text, key)) << f.path();
        }
    }
    // A configured key reaches the ad manager's settings, which the mediation layer reads, unchanged.
    Monetisation m;
    auto loaded = LoadAdsSetting(m.engine());
    ASSERT_TRUE(loaded);
    const std::string configured =
        "Key_-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_-0123456789abcdefgh";
    // The settings must be replaced before the boot, when the scene hands them to the manager.
    m.settings() = *loaded;
    m.settings().maxSDKKey = configured;
    m.h().boot();
    EXPECT_EQ(m.manager().adsSettings->maxSDKKey, configured);
}

TEST(AdSettings, AMissingOrBrokenAssetIsReportedAndTheManagerSaysSo) {
    Monetisation m;
    EXPECT_FALSE(LoadAdsSetting(m.engine(), "Assets/_Data/Ads/Nothing.asset"));
    EXPECT_TRUE(m.h().log().has_error("AdsSetting: No asset at address \"Assets/_Data/Ads/Nothing.asset\""));
    auto dir = m.h().data_dir() / "Assets/_Data/Ads";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "Broken.asset") << R"({"interstitialGap": "soon"})";
    plat::testing::HarnessOptions options;
    // A second harness takes the first one's data folder as its asset root, so the first must stay
    // alive until the load is done.
    options.asset_root = m.h().data_dir();
    plat::testing::Harness h({}, options);
    EXPECT_FALSE(LoadAdsSetting(h.engine(), "Assets/_Data/Ads/Broken.asset"));
    // The message has to name the file, the field, the expected kind and the kind found, so that
    // whoever edits the asset can find the mistake.
    EXPECT_TRUE(
        h.log().has_error("AdsSetting: Assets/_Data/Ads/Broken.asset: field interstitialGap: expected a whole number, "
                          "found a string"));

    // A scene with nothing but a manager that was given no settings.
    plat::testing::Harness bare([](plat::Engine& e) {
        e.register_scene(0, [](plat::Engine& engine) { engine.create_object("AdsManager").add<AdsManager>(); });
    });
    bare.engine().service<plat::Device>().set_system_memory_mb(1500);  // the memory rule reads the settings
    bare.boot();
    EXPECT_TRUE(bare.log().has_error("Ads Settings Reference not Found"));
    bare.advance_real(2);  // the start-up routine ends with the engine's error, the game goes on
    EXPECT_TRUE(bare.log().contains("Missing reference: AdsSetting"));
    // The routine stopped at the missing reference, so its closing line must never appear.
    EXPECT_FALSE(bare.log().contains("All SDKs Initialized"));
}

TEST(AdManager, StartUpWaitsForInternetInTwoSecondStepsThenStartsTheBackEndAndFinishes) {
    Monetisation m(TestSettings(), {.tracker = false, .manager = true, .tester = false});
    auto& device = m.engine().service<plat::Device>();
    device.set_reachability(plat::Reachability::NotReachable);
    m.h().boot();
    m.engine().time().set_time_scale(0);  // real-time waits go on regardless
    m.h().advance_real(5);
    // The checks fall at 0, 2 and 4 seconds, which makes three lines within the five seconds.
    EXPECT_EQ(m.h().log().count(plat::LogLevel::Info, "No Internet Re-Running Initialization"), 3);
    EXPECT_TRUE(m.calls("Firebase", "check_dependencies").empty());
    device.set_reachability(plat::Reachability::ViaLocalArea);
    // Stops on the frame in which the back end starts, so the times below are measured from that
    // moment and not from the change of reachability.
    m.h().run_until([&] { return !m.calls("Firebase", "check_dependencies").empty(); });
    // 0.1 s after the back end's start, then 1 s after the consent step, the routine ends.
    m.h().advance_real(1.0);
    // The two waits add up to 1.1 seconds: after 1.0 the line must be missing, and after 1.2 it
    // must be there.
    EXPECT_FALSE(m.h().log().has_info("All SDKs Initialized"));
    m.h().advance_real(0.2);
    EXPECT_TRUE(m.h().log().has_info("All SDKs Initialized"));
    EXPECT_EQ(m.h().log().count(plat::LogLevel::Info, "No Internet Re-Running Initialization"), 3);
}

TEST(AdManager, GapFloorAtCreationAndTheSetterWithoutFloor) {
    Monetisation m(TestSettings(), {.tracker = true, .manager = true, .tester = false});
    m.h().boot();
    // The floor of 20 seconds applies when the manager is created. The setter takes 10 as it
    // stands, so a later caller can go below the floor.
    EXPECT_EQ(m.manager().AdsGapTime(), 20);
    m.manager().AdsGapTime(10);
    EXPECT_EQ(m.manager().AdsGapTime(), 10);
    EXPECT_FALSE(m.manager().adsGapOver);
    m.h().advance_game(10.1);
    EXPECT_TRUE(m.manager().adsGapOver);
    // Closing an interstitial starts a new gap from the current length, 10, and not from the one
    // at creation.
    m.manager().InterstitialDismissed();
    EXPECT_FALSE(m.manager().adsGapOver);
    EXPECT_FLOAT_EQ(m.manager().adGapTimer, 10);
    // A single step of more than a second past zero does not end the gap.
    m.manager().AdsGapTime(1);
    m.h().step(2.5);
    EXPECT_FALSE(m.manager().adsGapOver);
}

TEST(AdManager, HandsTheEventsSettingsToTheTrackerAtCreation) {
    AdsSetting s = TestSettings();
    // These three values are changed on the ad settings, never on the tracker, so finding them
    // there proves the hand-over.
    s.eventsSdkType = EventsTracking::EventsTracker::SDKType::GoogleAnalytics;
    s.showLogsOnEditor = true;
    s.hapticSettingPref = "Buzz";
    Monetisation m(s);
    m.h().boot();
    auto& t = m.tracker();
    EXPECT_EQ(t.sdkType, EventsTracking::EventsTracker::SDKType::GoogleAnalytics);
    EXPECT_TRUE(t.showLogsOnEditor);
    EXPECT_EQ(t.hapticSettingPref, "Buzz");
    EXPECT_EQ(t.userCashPref, "USER_CASH");
    // Before any ad call the location reads None, while a type outside the enum throws, so the two
    // cases cannot be confused.
    EXPECT_EQ(m.manager().GetLastCallLocation(AdType::NativeAd), EventsTracking::AdCallLocation::None);
    EXPECT_THROW(m.manager().GetLastCallLocation(static_cast<AdType>(8)), std::out_of_range);
    m.h().steps(1);
    EXPECT_TRUE(m.engine().service<plat::Device>().sleep_never());
}

}  // namespace
