/*
 * Turns a pulse request into a call on the system vibrator. Vibrate is the entry point: it
 * initialises on demand, leaves quietly without a vibrator, then sends a plain timed call or an
 * effect with a strength, depending on the API level. The other methods read the process-wide
 * fields that Initialize fills. Only Vibrate catches errors, so a direct call to another method
 * lets them through.
 */
#include "framework/Haptics/AndroidHapticManagerNew.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/scene/engine.h"

namespace {
plat::AndroidBridge& bridge() { return plat::Engine::current().service<plat::AndroidBridge>(); }
bool running_on_android() { return plat::Engine::current().service<plat::Device>().is_android(); }
}  // namespace

void AndroidHapticManagerNew::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
    try {
        Initialize();
        // Off Android, Initialize leaves the flag false, so the call ends here before the vibrator
        // is touched.
        if (!isInitialized.get()) return;
        if (!HasVibrator()) return;
        if (cancel) Cancel();
        if (ApiLevel.get() < 26) {
            vibrator.get()->vibrate(milliseconds);
            return;
        }
        int a = amplitude;
        if (a < -1 || a > 255 || a == -1 || a == 255)
            a = 255;
        else if (a == 0)
            a = defaultAmplitude.get();
        // Comes last so that it overrides a chosen strength too: 120 becomes 255 on a device
        // without amplitude control.
        if (!HasAmplitudeControl()) a = 255;
        // The effect object is released when it goes out of scope.
        auto effect = vibrationEffectClass.get()->create_one_shot(milliseconds, a);
        vibrator.get()->vibrate(effect);
    } catch (const std::exception& e) {
        plat::log().info(e.what());
    }
}

void AndroidHapticManagerNew::Initialize() {
    if (isInitialized.get() || !running_on_android()) return;
    auto& b = bridge();
    ApiLevel = b.sdk_int();
    // The activity is used here only and released with this scope.
    if (auto activity = b.current_activity()) {
        vibrator = activity->vibrator_service();
        if (ApiLevel.get() >= 26) {
            vibrationEffectClass = b.vibration_effect_class();
            int amp = vibrationEffectClass.get()->constant(plat::VibrationConstant::DefaultAmplitude);
            defaultAmplitude = std::clamp(amp, 1, 255);
        }
        if (ApiLevel.get() >= 29) {
            // The class was fetched in the branch above, since a level of 29 also passes the test
            // for 26.
            auto& c = *vibrationEffectClass.get();
            PredefinedEffect::EFFECT_CLICK = c.constant(plat::VibrationConstant::EffectClick);
            PredefinedEffect::EFFECT_DOUBLE_CLICK = c.constant(plat::VibrationConstant::EffectDoubleClick);
            PredefinedEffect::EFFECT_HEAVY_CLICK = c.constant(plat::VibrationConstant::EffectHeavyClick);
            PredefinedEffect::EFFECT_TICK = c.constant(plat::VibrationConstant::EffectTick);
        }
    }
    logAuto("Vibration component initialized", logLevel::Info);
    // Set last, so an exception above leaves it false and the next pulse runs the whole setup
    // again.
    isInitialized = true;
}

bool AndroidHapticManagerNew::HasVibrator() {
    auto& v = vibrator.get();
    return v && v->has_vibrator();
}

bool AndroidHapticManagerNew::HasAmplitudeControl() {
    // The order matters: HasVibrator rules out a null pointer before the last call dereferences
    // it.
    return HasVibrator() && ApiLevel.get() >= 26 && vibrator.get()->has_amplitude_control();
}

void AndroidHapticManagerNew::Cancel() {
    if (HasVibrator()) vibrator.get()->cancel();
}

void AndroidHapticManagerNew::logAuto(const std::string& text, logLevel level) {
    if (text.empty()) return;
    if (level == logLevel::Disabled) level = logLevel::Info;
    // The threshold works as verbosity: Info lets information lines through, Warning lets both
    // kinds through, Disabled neither.
    logLevel threshold = LogLevel.get();
    if (level == logLevel::Info && (threshold == logLevel::Info || threshold == logLevel::Warning))
        plat::log().info(text);
    else if (level == logLevel::Warning && threshold == logLevel::Warning)
        plat::log().warning(text);
}
