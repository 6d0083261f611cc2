// The install's A/B values: fetched once from remote configuration, parsed
// strictly, clamped, stored behind once-only guards, and handed to the ad manager.
#include <gtest/gtest.h>

#include <fstream>

#include "monetisation/AB_TestValues.h"
#include "monetisation_fixture.h"
#include "platform/scene/engine.h"
#include "platform/sdk/remote_config_analytics.h"

using namespace monetest;
using plat::testing::Exit;

namespace {

// The simulated service is looked up through the engine on each call, so callers don't keep a
// reference across a relaunch.
plat::sdk::SimRemoteConfigAnalytics& remote(Monetisation& m) {
    return m.engine().service<plat::sdk::SimRemoteConfigAnalytics>();
}

// A fresh install whose server holds `values`, run until the callback has been handled.
void run_with(Monetisation& m, std::map<std::string, std::string> values) {
    // The values must be in place before the boot, because the first callback stores its results
    // for good.
    remote(m).remote(std::move(values));
    m.boot_ready();
}

// The library is told never to become ready before the boot begins, so no callback arrives and the
// getters have only their built-in defaults to return.
TEST(ABValues, DefaultsBeforeTheFirstCallback) {
    Monetisation m;
    m.engine().service<plat::sdk::SimRemoteConfigAnalytics>().never_ready();
    m.boot_ready();
    EXPECT_EQ(AB_TestValues::AdsIntervalGapTime(), 20);
    EXPECT_EQ(AB_TestValues::InterstitialCallLocation(), InterstitialCallLocations::WinPanelContinue);
    EXPECT_FALSE(AB_TestValues::ShowNoInternetPanel());
    EXPECT_EQ(AB_TestValues::InterstitialStartingLevel(), 1);
    // Reading a default must leave the store untouched. That keeps "nothing stored yet" distinct
    // from "the default was stored", which a callback without values produces.
    EXPECT_FALSE(m.engine().prefs().has_key("ABTested_AdsIntervalGapTime"));  // getters never write
    // The stored (default) gap is the ad manager's from the tester's first frame on.
    EXPECT_EQ(m.manager().AdsGapTime(), 20);
}

// Readable numbers are held to the range 10 to 150, so "5" becomes 10 and "200" becomes 150.
// Surrounding spaces and a leading sign are accepted. Unreadable text gives the default of 20 with
// an error line, and "99999999999", too large for a 32-bit int, belongs to that group and isn't
// clamped to 150.
TEST(ABValues, GapTextsAreParsedStrictlyAndClamped) {
    struct Case {
        const char* text;
        int stored;
        bool error;
    };
    for (auto c : {Case{"5", 10, false}, Case{"10", 10, false}, Case{"149", 149, false}, Case{"150", 150, false},
                   Case{"200", 150, false}, Case{" 45 ", 45, false}, Case{"+30", 30, false}, Case{"-3", 10, false},
                   Case{"abc", 20, true}, Case{"30.5", 20, true}, Case{"", 20, true}, Case{"99999999999", 20, true}}) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        // Each case needs its own install, since the once-only guard of the first would block
        // every later value.
        Monetisation m;
        run_with(m, {{"InterAdsGapTime", c.text}});
        EXPECT_EQ(AB_TestValues::AdsIntervalGapTime(), c.stored);
        EXPECT_EQ(m.manager().AdsGapTime(), c.stored);
        EXPECT_FALSE(m.manager().adsGapOver);  // the setter restarted the timer
        // The log is checked in both directions: a clamped value such as "200" must not produce
        // the error line.
        EXPECT_EQ(
            m.h().log().has_error(
                std::string("Failed to fetch remote config int value form key: InterAdsGapTime, fetched value is : ") +
                c.text),
            c.error);
    }
}

// Each row tests three independent settings at once. The level is held to 1 to 10, so "0" gives 1
// and "12" gives 10, and unreadable text gives 1. For the place, b and c count in either case and
// everything else means WinPanelContinue. The panel shows only for b or B; " b" isn't trimmed,
// unlike the numeric gap text.
TEST(ABValues, StartingLevelPlaceAndPanel) {
    struct Case {
        const char* level;
        int stored;
        const char* place;
        InterstitialCallLocations location;
        const char* panel;
        bool show;
    };
    using L = InterstitialCallLocations;
    for (auto c :
         {Case{"0", 1, "b", L::FinishLine, "b", true}, Case{"12", 10, "B", L::FinishLine, "B", true},
          Case{"x", 1, "c", L::AfterMrec, "yes", false}, Case{"3", 3, "C", L::AfterMrec, "a", false},
          Case{"10", 10, "a", L::WinPanelContinue, " b", false}, Case{"9", 9, "D", L::WinPanelContinue, "", false},
          Case{"1", 1, "", L::WinPanelContinue, "A", false}}) {
        SCOPED_TRACE(std::string(c.level) + "/" + c.place + "/" + c.panel);
        Monetisation m;
        run_with(m, {{"InterStartLevel", c.level}, {"InterAdLocation", c.place}, {"ShowNoInternetPanel", c.panel}});
        EXPECT_EQ(AB_TestValues::InterstitialStartingLevel(), c.stored);
        EXPECT_EQ(AB_TestValues::InterstitialCallLocation(), c.location);
        EXPECT_EQ(AB_TestValues::ShowNoInternetPanel(), c.show);
        // The fallback of -1 is never stored, so a missing key can't pass for a stored 0.
        EXPECT_EQ(m.engine().prefs().get_int("ABTested_ShowNoInternetPanel", -1), c.show ? 1 : 0);
    }
    Monetisation bad;
    run_with(bad, {{"InterStartLevel", "x"}});
    EXPECT_TRUE(bad.h().log().has_error(
        "Failed to fetch remote config int value form key: InterStartLevel, fetched value is : x"));
}

// The callback runs here although the server holds no values, so the defaults are written to the
// store and all four guards are set. Values that appear on the server afterwards come too late for
// this install.
TEST(ABValues, NoRemoteValueStoresTheAskedDefaults) {
    Monetisation m;
    m.boot_ready();
    auto& prefs = m.engine().prefs();
    EXPECT_EQ(prefs.get_int("ABTested_AdsIntervalGapTime", -1), 20);
    EXPECT_EQ(prefs.get_int("ABTested_InterCallLoc", -1), 0);
    EXPECT_EQ(prefs.get_int("ABTested_ShowNoInternetPanel", -1), 0);
    EXPECT_EQ(prefs.get_int("ABTested_InterstitialStartingLevel", -1), 1);
    for (auto* guard : {"ABConducted_AdsGapTime", "ABConducted_InterCallLoc", "ABConducted_NoInternetPanel",
                        "ABConducted_InterStartLevel"})
        EXPECT_EQ(prefs.get_int(guard, 0), 1) << guard;
}

TEST(ABValues, StoredOncePerInstall) {
    Monetisation m;
    run_with(m, {{"InterAdsGapTime", "45"}, {"InterAdLocation", "b"}});
    // A second callback in the same launch changes nothing.
    remote(m).remote({{"InterAdsGapTime", "90"}, {"InterAdLocation", "c"}});
    // The handler is called directly to stand for a second callback. The guards from the first one
    // must make it skip both settings.
    ABTester::Instance()->OnRemoteConfigUpdate();
    EXPECT_EQ(AB_TestValues::AdsIntervalGapTime(), 45);
    // Nor does a later launch, though the server now says otherwise.
    m.h().relaunch(Exit::Kill);
    // Time has to pass in the new launch, so that the values read below come through its own
    // start-up.
    m.h().advance_real(3);
    EXPECT_EQ(AB_TestValues::AdsIntervalGapTime(), 45);
    EXPECT_EQ(AB_TestValues::InterstitialCallLocation(), InterstitialCallLocations::FinishLine);
    EXPECT_EQ(m.manager().AdsGapTime(), 45);  // handed over from the store at the tester's first frame
}

// The guard alone decides whether a setting is handled. With the guard set and no value beside it,
// the fetched 45 is ignored, nothing is written, and the getter goes on returning 20.
TEST(ABValues, AGuardWrittenWithoutItsValueIsNeverRepeated) {
    Monetisation m;
    m.engine().prefs().set_int("ABConducted_AdsGapTime", 1);  // an earlier launch died inside the block
    run_with(m, {{"InterAdsGapTime", "45"}});
    EXPECT_EQ(AB_TestValues::AdsIntervalGapTime(), 20);
    EXPECT_FALSE(m.engine().prefs().has_key("ABTested_AdsIntervalGapTime"));
}

TEST(ABValues, PollsInGameTimeUntilTheLibraryHasStarted) {
    Monetisation m;
    // The library becomes ready after 2.5 seconds, which lies inside the five seconds of stopped
    // game time below. A poll running on real time would therefore already have sent its request.
    remote(m).library_ready_after(2.5).remote({{"InterAdsGapTime", "60"}});
    m.h().boot();
    m.engine().time().set_time_scale(0);
    m.h().advance_real(5);  // game time stands still: no poll after the first
    EXPECT_TRUE(m.calls("ByteBrew", "remote_config_request").empty());
    m.engine().time().set_time_scale(1);
    m.h().advance_game(2);
    // Exactly one request is expected: polling stops once the library has been found ready.
    EXPECT_EQ(m.calls("ByteBrew", "remote_config_request").size(), 1u);
    m.h().advance_real(1);
    EXPECT_EQ(AB_TestValues::AdsIntervalGapTime(), 60);
}

TEST(ABValues, TheCallbackRunsOnTheMainThreadInTheServicesPhase) {
    Monetisation m;
    remote(m).deliver_after(0.5).remote({{"InterAdsGapTime", "33"}});
    // A plain boot is used, since boot_ready would run on past the callback and hide the moment
    // the value changes.
    m.h().boot();
    // Until the delivery the manager keeps the stored gap; the value lands in a later frame.
    m.h().run_until([&] { return !m.calls("ByteBrew", "remote_config_request").empty(); });
    EXPECT_EQ(m.manager().AdsGapTime(), 20);
    // Delivery takes 0.5 seconds. After 0.4 the gap must still be 20, and after 0.6 in total it
    // must be 33.
    m.h().advance_real(0.4);
    EXPECT_EQ(m.manager().AdsGapTime(), 20);
    m.h().advance_real(0.2);
    EXPECT_EQ(m.manager().AdsGapTime(), 33);
}

TEST(ABValues, RemoteValuesComeFromTheEditableFileInTheDataFolder) {
    Monetisation m;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // boot reads it. The gap is a JSON number here, not a string, and must be accepted as well.
    std::ofstream(m.h().data_dir() / "remote_config.json") << R"({"InterAdsGapTime": 75, "InterAdLocation": "c"})";
    m.boot_ready();
    EXPECT_EQ(AB_TestValues::AdsIntervalGapTime(), 75);
    EXPECT_EQ(AB_TestValues::InterstitialCallLocation(), InterstitialCallLocations::AfterMrec);
}

// A file that can't be parsed is logged and then treated like a server without values, so the
// launch goes on with the default gap.
TEST(ABValues, ABrokenRemoteFileServesNoValues) {
    Monetisation m;
    std::ofstream(m.h().data_dir() / "remote_config.json") << "{ not json";
    m.boot_ready();
    EXPECT_TRUE(m.h().log().contains("Remote configuration: cannot read"));
    EXPECT_EQ(AB_TestValues::AdsIntervalGapTime(), 20);
}

}  // namespace

namespace {

// The file a tester wrote: about 200 KB, one value nested 100,000 deep. It used to
// crash every launch; now that value alone is dropped, every launch.
TEST(ABValues, AValueNestedFarTooDeepCostsOnlyItselfOnEveryLaunch) {
    Monetisation m;
    // The brackets balance, so the text is well-formed JSON and only its depth is extreme.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::ofstream(m.h().data_dir() / "remote_config.json")
        << R"({"InterAdsGapTime": 45, "Nested": )" + deep + R"(, "InterAdLocation": "b"})";
    m.boot_ready();
    EXPECT_EQ(AB_TestValues::AdsIntervalGapTime(), 45);
    EXPECT_EQ(AB_TestValues::InterstitialCallLocation(), InterstitialCallLocations::FinishLine);
    // Of the three keys, the nested one is dropped and the two on either side of it are kept, so
    // reading must resume after the dropped value.
    EXPECT_TRUE(m.h().log().contains("remote_config.json: 1 value dropped; serving the 2 values that read"));
    // The file is still in the data folder, so the next launch has to cope with it again.
    m.h().relaunch(Exit::Kill);
    m.h().advance_real(3.0);
    EXPECT_EQ(m.manager().AdsGapTime(), 45);
}

TEST(ABValues, AnUnreadableValueIsShownInItsErrorLineByItsStartOnly) {
    Monetisation m;
    // One letter and 100,000 digits make 100,001 bytes, the size the error line has to state in
    // place of the full text.
    const std::string huge = "x" + std::string(100000, '9');
    run_with(m, {{"InterAdsGapTime", huge}});
    EXPECT_EQ(AB_TestValues::AdsIntervalGapTime(), 20);
    const std::string start =
        "Failed to fetch remote config int value form key: InterAdsGapTime, fetched value is : x99";
    // Without this flag the test would pass when no matching line was logged, because the checks
    // sit inside the loop.
    bool found = false;
    for (const auto& line : m.h().log().texts(plat::LogLevel::Error)) {
        if (line.rfind(start, 0) != 0) continue;
        found = true;
        EXPECT_LT(line.size(), 400u);
        EXPECT_NE(line.find("(100001 bytes)"), std::string::npos);
    }
    EXPECT_TRUE(found);
}

}  // namespace
