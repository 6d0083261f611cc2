// Haptic pulses: the short-pulse throttle in game time, the kinds, the exact log
// lines, and the bridge's API-level split and amplitude rule.
#include <gtest/gtest.h>

#include "framework/Haptics/AndroidHapticManagerNew.h"
#include "framework/Haptics/HapticsManager.h"
#include "interface/UIManager.h"
#include "platform/core/errors.h"
#include "platform/device/android_bridge.h"
#include "platform/device/device.h"
#include "platform/testing/harness.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

// One vibration request reduced to what the tests compare. The defaulted equality lets a whole
// sequence be checked in one expectation, order included.
struct Pulse {
    long long ms;
    int amplitude;  // -1 for the plain "vibrate"(ms)
    bool operator==(const Pulse&) const = default;
};
// Sits in the same namespace as Pulse so that GoogleTest finds it by argument lookup and prints
// readable pulses when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Pulse& p) { return o << p.ms << "ms@" << p.amplitude; }

struct SceneOptions {
    bool with_haptics = true;
    int api_level = 33;
};

// Drives haptic requests through the static entry points and reads the outcome from the calls
// recorded by the Android bridge. A test must call boot() before anything else, since the harness
// does not exist until then, and may call it again to start over with a new engine.
class HapticsTest : public ::testing::Test {
protected:
    void boot(SceneOptions o = {}) {
        plat::testing::HarnessOptions ho;
        ho.real_dt = 0.05;
        h = std::make_unique<plat::testing::Harness>(
            [o](plat::Engine& e) {
                // Set before the scene is registered, so the level is in place by the time
                // anything asks the bridge to vibrate.
                e.service<plat::AndroidBridge>().set_api_level(o.api_level);
                e.register_scene(0, [o](plat::Engine& e) {
                    // The switch is set inside the scene builder, so a reload of the scene turns
                    // haptics on again without help from the test.
                    testsupport::add_bare_interface(e).hapticsAllowed = true;
                    if (o.with_haptics) e.create_object("Haptics").add<HapticsManager>();
                });
            },
            ho);
        h->boot();
        h->steps(1);
    }
    plat::AndroidBridge& bridge() { return h->engine().service<plat::AndroidBridge>(); }
    std::vector<Pulse> pulses() {
        std::vector<Pulse> out;
        // Failed calls are left out, so the list holds only pulses that went through. An effect
        // call carries its amplitude as the second argument; the plain call has only a length,
        // hence the -1.
        for (auto& c : bridge().calls_named("vibrate"))
            if (!c.failed) out.push_back({c.args[0], c.text == "effect" ? static_cast<int>(c.args[1]) : -1});
        return out;
    }
    static void shortPulse() { HapticsManager::PlayHaptics(HapticsType::Short, 35); }
    std::unique_ptr<plat::testing::Harness> h;
};

TEST_F(HapticsTest, ShortPulsesPassOncePerWindowOfGameTime) {
    boot();
    shortPulse();
    h->advance_game(0.1);
    shortPulse();  // inside the window: lost, not delayed
    // The game time is now 0.1 + 0.15 = 0.25 s, which is enough for the window to have closed.
    h->advance_game(0.15);
    shortPulse();  // 0.25 s after the first
    EXPECT_EQ(pulses(), (std::vector<Pulse>{{35, 255}, {35, 255}}));
}

TEST_F(HapticsTest, MediumAndHeavyNeedNoWindowAndOpenNone) {
    boot();
    shortPulse();
    h->advance_game(0.1);
    HapticsManager::PlayHaptics(HapticsType::Medium, 35);  // lost inside the short pulse's window
    h->advance_game(0.15);
    // The length asked for counts only for short pulses: 999 here comes out as 50 ms, and the
    // heavy requests for 1 ms below come out as 60 ms.
    HapticsManager::PlayHaptics(HapticsType::Medium, 999);
    shortPulse();  // right after a medium one: passes
    h->advance_game(0.25);
    HapticsManager::PlayHaptics(HapticsType::Heavy, 1);
    HapticsManager::PlayHaptics(HapticsType::Heavy, 1);
    EXPECT_EQ(pulses(), (std::vector<Pulse>{{35, 255}, {50, 255}, {35, 255}, {60, 255}, {60, 255}}));
}

TEST_F(HapticsTest, WindowStaysOpenWhileTheGameIsPaused) {
    boot();
    h->engine().time().set_time_scale(0);
    h->step(0.05);
    shortPulse();  // a pause does not stop the pulse itself
    // Five real seconds are twenty times the window, but at time scale zero no game time passes,
    // so both requests that follow are lost.
    h->advance_real(5.0);
    shortPulse();
    HapticsManager::PlayHaptics(HapticsType::Heavy, 0);
    EXPECT_EQ(pulses().size(), 1u);
    h->engine().time().set_time_scale(1);
    // The window resumes where it stood: 0.15 s of game time is not enough, and the further 0.1 s
    // makes up the 0.25 s.
    h->advance_game(0.15);
    shortPulse();
    EXPECT_EQ(pulses().size(), 1u);
    h->advance_game(0.1);
    shortPulse();
    EXPECT_EQ(pulses().size(), 2u);
}

TEST_F(HapticsTest, WindowOpenDuringAReloadClosesOnSchedule) {
    boot();
    auto manager = HapticsManager::inst.get();
    shortPulse();
    h->engine().load_scene(0);
    h->advance_game(0.1);
    // The scene builder creates another HapticsManager on each load, yet the registered one is
    // still the first. The window it opened therefore goes on counting, 0.1 + 0.15 s across the
    // reload.
    EXPECT_TRUE(HapticsManager::inst.get() == manager);
    shortPulse();
    h->advance_game(0.15);
    shortPulse();
    EXPECT_EQ(pulses().size(), 2u);
}

TEST_F(HapticsTest, ExactLogLinesAndSilentGates) {
    boot({.with_haptics = false});
    shortPulse();
    HapticsManager::PlayHaptics(HapticsType::Heavy, 0);
    // Both requests report the missing instance. Since no manager exists, no window opens either,
    // and the second is not throttled.
    EXPECT_EQ(h->log().count(plat::LogLevel::Error, "Haptics Instance is null !"), 2);

    h->log().clear();
    // The interface's switch is looked at before the instance; otherwise this request would log
    // the same error as those above.
    UIManager::Instance()->hapticsAllowed = false;
    shortPulse();  // haptics off: silent even without an instance
    h->engine().destroy(UIManager::Instance()->object());
    shortPulse();  // no interface: ignored
    EXPECT_TRUE(h->log().lines().empty());
    EXPECT_TRUE(bridge().calls().empty());
}

TEST_F(HapticsTest, KindOutsideTheEnumRaisesAnErrorNamingTheParameter) {
    boot();
    try {
        HapticsManager::PlayHaptics(static_cast<HapticsType>(7), 35);
        FAIL() << "expected an out-of-range error";
    } catch (const plat::ArgumentOutOfRange& e) {
        EXPECT_EQ(e.parameter(), "hapticsType");
        EXPECT_EQ(e.value(), 7);
    }
    // The error is raised before anything reaches the bridge, so no pulse goes out for a kind that
    // does not exist.
    EXPECT_TRUE(pulses().empty());
    // Raised inside an engine callback, it ends that callback with an error line.
    h->engine().guarded("on_frame", [] { HapticsManager::PlayHaptics(static_cast<HapticsType>(3), 35); });
    EXPECT_TRUE(h->log().contains("hapticsType"));
}

TEST_F(HapticsTest, ApiLevelDecidesBetweenOneShotEffectsAndThePlainCall) {
    // Level 26 is where Android gained VibrationEffect, so 26 and 25 stand on either side of the
    // split. A -1 marks the plain call, which takes no amplitude.
    const std::pair<int, std::vector<Pulse>> table[] = {
        {33, {{35, 255}}}, {26, {{35, 255}}}, {25, {{35, -1}}}, {19, {{35, -1}}}};
    for (auto& [api, expected] : table) {
        SCOPED_TRACE(api);
        boot({.api_level = api});
        shortPulse();
        EXPECT_EQ(pulses(), expected);
        EXPECT_EQ(bridge().count("createOneShot"), api >= 26 ? 1 : 0);
        // Each effect object made for a pulse has to be released after use; a count above zero
        // would mean one was leaked.
        EXPECT_EQ(bridge().unreleased_effects(), 0);
        // The predefined effect ids are read from API level 29 on.
        EXPECT_EQ(bridge().count("EFFECT_HEAVY_CLICK"), api >= 29 ? 1 : 0);
    }
}

TEST_F(HapticsTest, AmplitudeRule) {
    boot();
    bridge().set_vibrator(true, true);
    // DEFAULT_AMPLITUDE (-1) is clamped to 1 at initialisation.
    const std::pair<int, int> table[] = {{-1, 255}, {255, 255}, {300, 255}, {-7, 255}, {0, 1}, {1, 1}, {128, 128}};
    // Anything negative or above 255 is sent as full strength, 0 is raised to 1, and values from 1
    // to 255 pass unchanged. The -1 is covered by the negative case, so it is not sent on as it
    // stands.
    for (auto [asked, sent] : table) {
        AndroidHapticManagerNew::Vibrate(20, asked, false);
        EXPECT_EQ(pulses().back(), (Pulse{20, sent})) << asked;
    }
    // The second argument takes amplitude control away, after which the 128 asked for below goes
    // out as 255.
    bridge().set_vibrator(true, false);
    AndroidHapticManagerNew::Vibrate(20, 128, true);
    EXPECT_EQ(pulses().back(), (Pulse{20, 255}));
    auto& calls = bridge().calls();
    auto cancel = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.name == "cancel"; });
    ASSERT_NE(cancel, calls.end());
    // One vibration after the first cancel means that the cancel came just before the last pulse,
    // and that the earlier requests, which passed false, made no cancel at all.
    EXPECT_EQ(std::count_if(cancel, calls.end(), [](auto& c) { return c.name == "vibrate"; }), 1);
}

TEST_F(HapticsTest, NoVibratorNoActivityOrNotAndroidMeansNothingAndNoLine) {
    struct Case {
        const char* what;
        std::function<void(plat::Engine&)> arrange;
    };
    const Case cases[] = {
        {"no vibrator", [](plat::Engine& e) { e.service<plat::AndroidBridge>().set_vibrator(false); }},
        {"no activity", [](plat::Engine& e) { e.service<plat::AndroidBridge>().set_activity(false); }},
        {"not android", [](plat::Engine& e) { e.service<plat::Device>().set_android(false); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        boot();
        c.arrange(h->engine());
        shortPulse();
        // Waits past the 0.25 s window so that the second request cannot be silent merely because
        // it was throttled.
        h->advance_game(0.3);
        shortPulse();
        EXPECT_TRUE(pulses().empty());
        EXPECT_TRUE(h->log().lines().empty());
    }
}

TEST_F(HapticsTest, PlatformErrorGoesToTheInformationLogAndTheNextRequestRetries) {
    boot();
    // Breaks the first step of setting up the vibrator. The request is lost, and because the
    // bridge stays uninitialised the next request goes through the setup again.
    bridge().fail_next("getSystemService", "java.lang.SecurityException: vibrator");
    shortPulse();
    EXPECT_TRUE(pulses().empty());
    EXPECT_TRUE(h->log().has_info("java.lang.SecurityException: vibrator"));
    EXPECT_FALSE(AndroidHapticManagerNew::isInitialized.get());
    // The window has to be over before each retry; otherwise the throttle could swallow the
    // request and hide the failure being tested.
    h->advance_game(0.25);
    bridge().fail_next("createOneShot", "java.lang.RuntimeException: effect");
    shortPulse();
    EXPECT_TRUE(pulses().empty());
    EXPECT_TRUE(h->log().has_info("java.lang.RuntimeException: effect"));
    h->advance_game(0.25);
    shortPulse();
    EXPECT_EQ(pulses(), (std::vector<Pulse>{{35, 255}}));
    EXPECT_EQ(h->log().texts(plat::LogLevel::Error).size(), 0u);
}

TEST_F(HapticsTest, BridgeLinesOnlyAtItsOwnLogLevel) {
    boot();
    shortPulse();
    EXPECT_FALSE(h->log().contains("Vibration component initialized"));
    // Boots again because the line is tied to initialisation, which the pulse above has already
    // done. The log level is changed after the boot and before the first pulse.
    boot();
    AndroidHapticManagerNew::LogLevel = AndroidHapticManagerNew::logLevel::Info;
    shortPulse();
    EXPECT_TRUE(h->log().has_info("Vibration component initialized"));
}

}  // namespace
