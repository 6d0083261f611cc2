// The tracker's counters across pause, quit and a killed process, its start-up
// waits and user properties, its back-end bit set and its gated log lines.
#include <gtest/gtest.h>

#include "monetisation/FirebaseManager.h"
#include "monetisation_fixture.h"
#include "platform/device/android_bridge.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/sdk/event_analytics.h"

using namespace monetest;
using namespace VeldrinMonetization::EventsTracking;
using plat::testing::Exit;

namespace {

// Counts over every launch of the test, not just the current one. The comparison adds 1 for a
// matching name and 0 for any other.
int user_properties(Monetisation& m, const std::string& key) {
    int n = 0;
    for (auto& c : m.calls("Firebase", "user_property")) n += c.args["name"] == key;
    return n;
}
// The latest value wins because each match overwrites the one before; the result is empty when the
// property was never sent.
std::string last_property(Monetisation& m, const std::string& key) {
    std::string v;
    for (auto& c : m.calls("Firebase", "user_property"))
        if (c.args["name"] == key) v = c.args["value"];
    return v;
}

TEST(TrackerCounters, SessionsAreSavedOnPauseAndQuitButNotWhenKilled) {
    Monetisation m;
    m.boot_ready();
    EXPECT_EQ(m.tracker().SessionCount(), 1);
    m.h().background(5);
    m.h().relaunch(Exit::Kill);  // saved on pause: 1
    EXPECT_EQ(m.tracker().SessionCount(), 2);
    m.h().relaunch(Exit::Kill);  // launch 2 never paused: its count is lost
    // Launch 3 starts again from the saved 1 and counts itself, which gives 2 once more. The clean
    // quit then saves that 2, so launch 4 reaches 3.
    EXPECT_EQ(m.tracker().SessionCount(), 2);
    m.h().relaunch(Exit::CleanQuit);  // a clean quit saves
    EXPECT_EQ(m.tracker().SessionCount(), 3);
}

TEST(TrackerCounters, SessionsPropertyOnTheFifthLaunchWhenEachLaunchWasBackgrounded) {
    Monetisation m;
    m.boot_ready();
    // Each launch is sent to the background before it is killed, so its count is saved and the
    // next one adds 1, from 1 in the first launch to 5 in the last.
    for (int launch = 2; launch <= 5; ++launch) {
        m.h().background(1);
        m.h().relaunch(Exit::Kill);
        // The property goes out only once the tracker's start-up has finished, so each launch
        // needs time to run before it is ended or checked.
        m.h().advance_real(3);
    }
    EXPECT_EQ(last_property(m, "Sessions"), "5");
}

TEST(TrackerCounters, PlayTimeTicksInGameTimeAndSurvivesOnlyWhatWasSaved) {
    Monetisation m;
    m.boot_ready();
    const int start = m.tracker().TotalPlayTime();
    m.h().advance_game(10);
    const int after = m.tracker().TotalPlayTime();
    // One tick needs a full second plus the frame that notices it.
    EXPECT_GE(after - start, 9);
    EXPECT_LE(after - start, 10);
    m.engine().time().set_time_scale(0);
    m.h().advance_real(5);
    EXPECT_EQ(m.tracker().TotalPlayTime(), after);
    // On the first launch of an install the session and the total have counted the same seconds,
    // so they must be equal.
    EXPECT_EQ(m.tracker().SessionPlayTime(), after);
    m.h().background(1);
    const int saved = m.engine().prefs().get_int("TotalPlayTime");
    EXPECT_EQ(saved, after);
    m.h().relaunch(Exit::Kill);
    // The session counter starts again from zero in the new process, while the total resumes from
    // the value written when the game went to the background.
    EXPECT_EQ(m.tracker().SessionPlayTime(), 0);
    EXPECT_EQ(m.tracker().TotalPlayTime(), saved);
}

// Ten minutes of play at a steady frame rate tick once per second plus the frame
// that notices it, and no more: a timer that rounding keeps a hair above zero
// waits a second frame at every tick.
TEST(TrackerCounters, TenMinutesOfPlayCountOneTickPerSecondAndItsNoticingFrame) {
    for (int fps : {30, 60, 120}) {
        plat::testing::HarnessOptions options;
        options.real_dt = 1.0 / fps;
        Monetisation m(TestSettings(), {}, options);
        m.boot_ready();
        const int start = m.tracker().TotalPlayTime();
        m.h().advance_game(600, 200000);
        const int frames = static_cast<int>(600.0 * fps + 0.5);
        // A tick takes one second of frames plus one more, so at 60 fps 36000 / 61 gives 590
        // ticks, and at 30 fps 18000 / 31 gives 580. A second extra frame per tick would give only
        // 36000 / 62 = 580 at 60 fps, well outside the tolerance of 1.
        EXPECT_NEAR(m.tracker().TotalPlayTime() - start, frames / (fps + 1), 1) << fps << " fps";
    }
}

TEST(TrackerCounters, TransactionCountContinuesAcrossLaunches) {
    Monetisation m;
    m.boot_ready();
    using S = GameItemPurchaseSources;
    m.tracker().TrackEarningTransaction(S::Cash, 10, 10, GameEarningSource::LevelCash, 1);
    m.tracker().TrackSpendingTransaction(S::Cash, 5, 5, PurchasableGameItemType::UpgradeCard, 1);
    // Going to the background saves the count of 2, one earning and one spending, which the kill
    // would otherwise lose. The earning after the relaunch must then be number 3.
    m.h().background(1);
    m.h().relaunch(Exit::Kill);
    m.h().advance_real(3);
    m.tracker().TrackEarningTransaction(S::Cash, 10, 15, GameEarningSource::WinCash, 1);
    auto p = params_of(*m.firebase_event("transactionSource"));
    // The parameter is read by position, so this check also fixes its place in the event.
    EXPECT_EQ(p[9], (Param{"transactionCount", 3, "long"}));
}

TEST(TrackerStartUp, InstallDateOnlyOnTheFirstLaunchThenNetworkAndSessions) {
    Monetisation m;
    // Set before the boot, because the install date is taken during the first start-up. The
    // expected text has the month first, so 9 March becomes 03/09.
    m.engine().service<plat::Device>().set_local_date(2024, 3, 9);
    m.boot_ready();
    EXPECT_EQ(last_property(m, "InstallDate"), "03/09/2024 00:00:00");
    EXPECT_EQ(m.engine().prefs().get_int("FirstTime_VD_EventsTrackerRun"), 1);
    // Order: install date, network, sessions; each to both back ends.
    auto props = m.calls("ByteBrew", "user_attribute");
    ASSERT_EQ(props.size(), 3u);
    EXPECT_EQ(props[0].args["key"], "InstallDate");
    EXPECT_EQ(props[1].args["key"], "Network");
    EXPECT_EQ(props[1].args["value"], "undefined");
    EXPECT_EQ(props[2].args["key"], "Sessions");
    EXPECT_TRUE(m.h().log().has_info("EventsTracker: Log: Events SDKs Initialized"));

    m.h().relaunch(Exit::Kill);
    m.h().advance_real(3);
    // The properties of both launches are counted together: the install date stays at one, while
    // the sessions property is sent once per launch.
    EXPECT_EQ(user_properties(m, "InstallDate"), 1);
    EXPECT_EQ(user_properties(m, "Sessions"), 2);
}

TEST(TrackerStartUp, WaitsForInternetThenEachBackEndInRealTime) {
    Monetisation m;
    auto& device = m.engine().service<plat::Device>();
    device.set_reachability(plat::Reachability::NotReachable);
    // Ready only after 8 s, so the wait for this back end outlasts the wait for the connection and
    // can be seen separately.
    m.engine().service<plat::sdk::SimRemoteConfigAnalytics>().ready_after(8.0);
    m.h().boot();
    m.engine().time().set_time_scale(0);  // real-time waits go on regardless
    m.h().advance_real(3);
    auto& log = m.h().log();
    EXPECT_GE(log.count(plat::LogLevel::Info, "EventsTracker: Log: No Internet Re-Running Initialization"), 3);
    // Without a connection the start-up must not get as far as checking the back ends, so this
    // line has to be missing until the device is back online.
    EXPECT_EQ(
        log.count(plat::LogLevel::Info, "EventsTracker: Log: Firebase not Initialized, waiting for Initialization"), 0);
    device.set_reachability(plat::Reachability::ViaCarrier);
    m.h().advance_real(3);
    EXPECT_GE(
        log.count(plat::LogLevel::Info, "EventsTracker: Log: Firebase not Initialized, waiting for Initialization"), 1);
    EXPECT_GE(
        log.count(plat::LogLevel::Info, "EventsTracker: Log: ByteBrew not Initialized, waiting for Initialization"), 1);
    // Only 3 + 3 = 6 s have passed, less than the 8 s the slower back end needs, so nothing may be
    // sent yet. The 4 s that follow bring the total to 10 s and let the start-up finish.
    EXPECT_EQ(user_properties(m, "Sessions"), 0);
    m.h().advance_real(4);
    EXPECT_EQ(user_properties(m, "Sessions"), 1);
}

TEST(TrackerStartUp, AFailedDependencyCheckKeepsItWaitingAndDropsSecondBackEndEvents) {
    Monetisation m;
    m.engine().service<plat::sdk::SimEventAnalytics>().dependency_result(plat::sdk::DependencyStatus::Missing);
    m.h().boot();
    m.h().advance_real(10);
    auto& log = m.h().log();
    EXPECT_TRUE(log.has_error("Could not resolve all Firebase dependencies: Missing"));
    // Exactly one line after 10 s: the failed check is reported once and not again on each round
    // of waiting.
    EXPECT_EQ(log.count(plat::LogLevel::Error, "Could not resolve all Firebase dependencies: Missing"), 1);
    EXPECT_FALSE(VeldrinMonetization::AdsManagement::FirebaseManager::hasInitialized.get());
    EXPECT_EQ(user_properties(m, "Sessions"), 0);
    // The user properties wait for both back ends, so one that never becomes ready holds them back
    // from the other too. Ordinary events do not wait: the probe below still reaches ByteBrew.
    EXPECT_TRUE(m.calls("ByteBrew", "user_attribute").empty());
    m.tracker().TrackEvent("probe");
    EXPECT_TRUE(log.has_error("Event Tracker: Error: LogEvent: Firebase Not Initialized"));
    EXPECT_TRUE(m.bytebrew_event("probe"));
    EXPECT_FALSE(m.firebase_event("probe"));
}

TEST(TrackerStartUp, EventsBeforeTheFirstBackEndIsReadyAreLostForIt) {
    Monetisation m;
    m.engine().service<plat::sdk::SimRemoteConfigAnalytics>().never_ready();
    // Start-up never completes for this back end, but the other one is ready by now, so the two
    // can be told apart by where the probe arrives.
    m.boot_ready();
    m.tracker().TrackEvent("probe");
    EXPECT_TRUE(m.h().log().has_error("Event Tracker: Error: LogEvent: Byte Brew Not Initialized"));
    EXPECT_FALSE(m.bytebrew_event("probe"));
    EXPECT_TRUE(m.firebase_event("probe"));
}

TEST(TrackerBackEnds, TheBitSetChoosesTheBackEnds) {
    // Bit 1 selects ByteBrew and bit 2 selects Firebase, so 3 sends to both and 0 to neither.
    struct Case {
        int bits;
        bool first, second;
    };
    for (auto c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        SCOPED_TRACE(c.bits);
        AdsSetting s = TestSettings();
        s.eventsSdkType = EventsTracker::SDKType(c.bits);
        Monetisation m(s);
        m.boot_ready();
        m.tracker().TrackSpendingTransaction(GameItemPurchaseSources::Cash, 5, 5, PurchasableGameItemType::UpgradeCard,
                                             1);
        EXPECT_EQ(m.bytebrew_event("transactionSink").has_value(), c.first);
        EXPECT_EQ(m.firebase_event("transactionSink").has_value(), c.second);
        EXPECT_EQ(m.tracker().UserTransactionCountSoFar(), 1);  // counters advance whatever is selected
        EXPECT_EQ(m.tracker().LogOnByteBrew(), c.first);
        EXPECT_EQ(m.tracker().LogOnGoogleAnalytics(), c.second);
        // With no back end selected the event is dropped silently: neither a line saying it was
        // logged nor an error about a back end that is not ready.
        if (c.bits == 0) {
            EXPECT_FALSE(m.h().log().contains("EventsTracker: EventLogged"));
            EXPECT_FALSE(m.h().log().contains("Event Tracker: Error"));
            EXPECT_TRUE(m.calls("Firebase", "user_property").empty());
        }
    }
}

TEST(TrackerLogs, LinesAppearOnlyWhenTheirSwitchesAreOn) {
    struct Case {
        bool device, editor, toast;
    };
    // The first row has every switch off and each of the others turns on just one, so a line that
    // follows the wrong switch shows up in two rows.
    for (auto c :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.device) + std::to_string(c.editor) + std::to_string(c.toast));
        AdsSetting s = TestSettings();
        s.showLogsOnDevice = c.device;
        s.showLogsOnEditor = c.editor;
        s.showLogsOnAndroidToast = c.toast;
        Monetisation m(s);
        m.engine().service<plat::AndroidBridge>().set_activity(true);
        m.boot_ready();
        // The purchase names a rewarded ad as its source and still passes amounts, which draws the
        // error line that the device log and the toast are checked for.
        m.tracker().TrackGameItemPurchased(1, PurchasableGameItemType::UpgradeCard, "Cash", 1, 9,
                                           GameItemPurchaseSources::RewardedAd);
        m.h().steps(2);
        auto& log = m.h().log();
        EXPECT_EQ(log.has_info("EventsTracker: Log: Events SDKs Initialized"), c.device);
        EXPECT_EQ(log.has_error("Event Tracker: Error: no need to spend coins if user watching rewarded ad"), c.device);
        EXPECT_EQ(log.has_info("<color=#00FFF8>EventsTracker: Log: Events SDKs Initialized</color>"), c.editor);
        bool toast = false;
        // Searches all toasts instead of the last one, because other tracker lines may be shown as
        // toasts too.
        for (auto& t : m.engine().service<plat::AndroidBridge>().toasts())
            toast |= t.text == "Event Tracker: Error: no need to spend coins if user watching rewarded ad";
        EXPECT_EQ(toast, c.toast);
    }
}

TEST(TrackerInstance, ADuplicateInAReloadedSceneRemovesItselfAndSavesNothing) {
    Monetisation m;
    m.boot_ready();
    auto* first = &m.tracker();
    // Loading the scene again creates a second tracker beside the one that survived. The frames
    // after it give the duplicate time to remove itself before the trackers are counted.
    m.engine().load_scene(0);
    m.h().steps(2);
    EXPECT_EQ(&m.tracker(), first);
    int trackers = 0;
    for (auto* o : m.engine().roots()) trackers += o->get<EventsTracker>() != nullptr;
    EXPECT_EQ(trackers, 1);
    // The first tracker has neither paused nor quit, so a saved session count could only have come
    // from the duplicate as it was removed.
    EXPECT_FALSE(m.engine().prefs().has_key("SessionCount"));
}

}  // namespace
