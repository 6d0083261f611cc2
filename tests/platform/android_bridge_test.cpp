// The simulated Android bridge: recorded calls with frames, scripted answers and
// failures, released effects, and toasts that appear after the caller returns.
#include "platform/device/android_bridge.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

// Drives a simulated phone and reads back what it recorded. The fixture boots an empty scene in
// its constructor, so each test starts with a fresh harness and bridge. Calls made through the
// activity, the vibrator and the effect class go into one shared list, which tests read by
// position, by name or by count. Work for the UI thread is queued instead and runs when the
// harness steps a frame, so those tests post first, then step, then check.
class AndroidBridgeTest : public ::testing::Test {
protected:
    AndroidBridgeTest() : h(testsupport::scene_of([](plat::Engine&) {})) { h.boot(); }
    plat::AndroidBridge& bridge() { return h.engine().service<plat::AndroidBridge>(); }
    plat::testing::Harness h;
};

TEST_F(AndroidBridgeTest, CallsAreRecordedWithTheirFrameAndArguments) {
    auto activity = bridge().current_activity();
    ASSERT_TRUE(activity);
    auto vibrator = activity->vibrator_service();
    EXPECT_EQ(bridge().sdk_int(), 33);
    h.steps(2);
    vibrator->vibrate(35);
    auto effects = bridge().vibration_effect_class();
    {
        // The effect counts as unreleased while this variable lives. The inner block ends its
        // life, which takes the count from 1 back to 0 without an explicit release call.
        auto effect = effects->create_one_shot(40, 255);
        vibrator->vibrate(effect);
        EXPECT_EQ(bridge().unreleased_effects(), 1);
    }
    EXPECT_EQ(bridge().unreleased_effects(), 0);

    auto& calls = bridge().calls();
    // Seven bridge operations were made above, one record each: activity, service lookup, SDK
    // level, vibrate, effect class, one-shot, vibrate. Asking for the unreleased count adds none.
    // The indexes below depend on this order, so a new bridge call above shifts them.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[1].name, "getSystemService");
    EXPECT_EQ(calls[1].text, "vibrator");
    EXPECT_EQ(calls[2].frame, 0);
    EXPECT_EQ(calls[3].name, "vibrate");
    EXPECT_EQ(calls[3].args, (std::vector<long long>{35}));
    EXPECT_EQ(calls[3].frame, 2);
    EXPECT_EQ(calls[5].name, "createOneShot");
    EXPECT_EQ(calls[5].args, (std::vector<long long>{40, 255}));
    EXPECT_EQ(calls[6].name, "vibrate");
    // Vibrating with an effect is told apart from a plain duration by this text, and the record
    // carries the effect's own arguments, 40 and 255.
    EXPECT_EQ(calls[6].text, "effect");
    EXPECT_EQ(calls[6].args, (std::vector<long long>{40, 255}));
}

TEST_F(AndroidBridgeTest, ScriptedDeviceAnswers) {
    EXPECT_TRUE(bridge().current_activity()->vibrator_service()->has_vibrator());
    bridge().set_api_level(25);
    // Amplitude control is scripted as present here, so the false answer below comes from the API
    // level alone.
    bridge().set_vibrator(true, true);
    auto vibrator = bridge().current_activity()->vibrator_service();
    EXPECT_EQ(bridge().sdk_int(), 25);
    EXPECT_FALSE(vibrator->has_amplitude_control());  // no amplitudes before 26
    EXPECT_THROW(bridge().vibration_effect_class(), plat::AndroidException);

    // Level 30 is high enough for amplitudes, so now the second flag decides. The vibrator object
    // fetched at level 25 is kept on purpose: it has to follow later script changes.
    bridge().set_api_level(30);
    bridge().set_vibrator(true, false);
    EXPECT_FALSE(vibrator->has_amplitude_control());
    bridge().set_vibrator(false);
    EXPECT_FALSE(vibrator->has_vibrator());  // answers follow the script at once

    bridge().set_activity(false);
    EXPECT_FALSE(bridge().current_activity());
}

TEST_F(AndroidBridgeTest, EffectConstantsHaveThePlatformValues) {
    auto effects = bridge().vibration_effect_class();
    const std::pair<plat::VibrationConstant, int> table[] = {{plat::VibrationConstant::DefaultAmplitude, -1},
                                                             {plat::VibrationConstant::EffectClick, 0},
                                                             {plat::VibrationConstant::EffectDoubleClick, 1},
                                                             {plat::VibrationConstant::EffectTick, 2},
                                                             {plat::VibrationConstant::EffectHeavyClick, 5}};
    for (auto [c, value] : table) {
        EXPECT_EQ(effects->constant(c), value) << plat::vibration_constant_name(c);
        // Reading a constant is itself a bridge call, recorded under the constant's name, so the
        // newest record must match the row just read.
        EXPECT_EQ(bridge().calls().back().name, plat::vibration_constant_name(c));
    }
}

TEST_F(AndroidBridgeTest, ScriptedFailureThrowsForTheGivenNumberOfCalls) {
    auto vibrator = bridge().current_activity()->vibrator_service();
    // The count of 2 covers the next two calls by this name; the third one answers normally again.
    bridge().fail_next("hasVibrator", "java.lang.SecurityException: no permission", 2);
    EXPECT_THROW(vibrator->has_vibrator(), plat::AndroidException);
    // The second failure is caught by hand because EXPECT_THROW checks the exception type but not
    // its message.
    try {
        vibrator->has_vibrator();
        FAIL() << "expected a failure";
    } catch (const plat::AndroidException& e) {
        EXPECT_STREQ(e.what(), "java.lang.SecurityException: no permission");
    }
    EXPECT_TRUE(vibrator->has_vibrator());
    auto rec = bridge().calls_named("hasVibrator");
    ASSERT_EQ(rec.size(), 3u);
    // Failed calls stay in the record, marked as failed, so three attempts give three entries.
    EXPECT_TRUE(rec[0].failed && rec[1].failed);
    EXPECT_FALSE(rec[2].failed);
}

TEST_F(AndroidBridgeTest, InvalidOneShotArgumentsThrowAsTheDeviceDoes) {
    auto effects = bridge().vibration_effect_class();
    // Amplitudes 0 and 256 lie just outside the range that ends at 255, and a duration of 0 is
    // refused too. An amplitude of -1 is accepted, as it is the default amplitude constant.
    EXPECT_THROW(effects->create_one_shot(35, 0), plat::AndroidException);
    EXPECT_THROW(effects->create_one_shot(35, 256), plat::AndroidException);
    EXPECT_THROW(effects->create_one_shot(0, 255), plat::AndroidException);
    EXPECT_NO_THROW(effects->create_one_shot(35, -1));
    // The one accepted effect was a temporary, gone at the end of its statement, and the refused
    // ones left nothing to release.
    EXPECT_EQ(bridge().unreleased_effects(), 0);
}

TEST_F(AndroidBridgeTest, ToastShowsOnTheUiThreadInTheNextFrame) {
    // Moves to frame 1 first, so a toast posted now and shown by the next step carries frame 2.
    h.step(1.0 / 60);
    EXPECT_TRUE(bridge().show_toast("No Internet Connection!"));
    EXPECT_TRUE(bridge().show_toast("金币不足"));
    // Not while the caller still runs.
    EXPECT_TRUE(bridge().toasts().empty());
    EXPECT_FALSE(h.log().contains("Toast:"));
    h.step(1.0 / 60);
    ASSERT_EQ(bridge().toasts().size(), 2u);
    EXPECT_EQ(bridge().toasts()[0].text, "No Internet Connection!");
    EXPECT_EQ(bridge().toasts()[1].text, "金币不足");
    EXPECT_EQ(bridge().toasts()[0].frame, 2);
    // Compares the whole list of info lines, so an extra line or a swapped order fails as well.
    EXPECT_EQ(h.log().texts(plat::LogLevel::Info),
              (std::vector<std::string>{"Toast: No Internet Connection!", "Toast: 金币不足"}));
    auto make = bridge().calls_named("makeText");
    ASSERT_EQ(make.size(), 2u);
    EXPECT_EQ(make[0].args, (std::vector<long long>{0}));
    EXPECT_EQ(bridge().count("show"), 2);
}

TEST_F(AndroidBridgeTest, NoToastWithoutAnActivity) {
    bridge().set_activity(false);
    EXPECT_FALSE(bridge().show_toast("hello"));
    // Gives a wrongly queued toast two frames in which to appear before the list is checked.
    h.steps(2);
    EXPECT_TRUE(bridge().toasts().empty());
    // The missing activity is noticed before anything is posted, so the UI thread is not even
    // asked.
    EXPECT_EQ(bridge().count("runOnUiThread"), 0);
}

TEST_F(AndroidBridgeTest, FailingUiTaskIsLoggedAndLaterTasksStillRun) {
    // The throwing task goes first, so the second can run only if the exception is caught for each
    // task and not around the whole queue.
    bridge().run_on_ui_thread([] { throw std::runtime_error("broken task"); });
    bool ran = false;
    bridge().run_on_ui_thread([&] {
        ran = true;
        bridge().run_on_ui_thread([] {});  // posted from the UI thread: next frame
    });
    h.step(1.0 / 60);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(h.log().contains("broken task"));
    // The failed task is not kept for another try: the one task left is the one posted while the
    // queue was running. The next step brings the count to 0.
    EXPECT_EQ(bridge().pending_ui_tasks(), 1u);
    h.step(1.0 / 60);
    EXPECT_EQ(bridge().pending_ui_tasks(), 0u);
}

}  // namespace
