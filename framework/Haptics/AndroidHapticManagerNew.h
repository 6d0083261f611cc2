#pragma once
// The game's bridge to the Android system vibrator: one-shot pulses of a given
// length. It initialises on the first pulse and keeps its references for the
// life of the process; any error of a platform call goes to the information log
// and skips that pulse (the next one tries again). Off Android, or on a device
// without a vibrator, it does nothing and says nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/process.h"
#include "platform/device/android_bridge.h"

class AndroidHapticManagerNew {
public:
    enum class logLevel { Disabled = 0, Info = 1, Warning = 2 };

    // Threshold of the bridge's own log lines; with the default nothing is written.
    static inline plat::ProcessStatic<logLevel> LogLevel{logLevel::Disabled};
    static inline plat::ProcessStatic<std::shared_ptr<plat::AndroidVibrator>> vibrator{};
    static inline plat::ProcessStatic<std::shared_ptr<plat::VibrationEffectClass>> vibrationEffectClass{};
    static inline plat::ProcessStatic<int> defaultAmplitude{255};
    static inline plat::ProcessStatic<int> ApiLevel{1};
    static inline plat::ProcessStatic<bool> isInitialized{false};

    // The platform's predefined effect ids, read on API level 29 and above.
    struct PredefinedEffect {
        static inline plat::ProcessStatic<int> EFFECT_CLICK{0};
        static inline plat::ProcessStatic<int> EFFECT_DOUBLE_CLICK{0};
        static inline plat::ProcessStatic<int> EFFECT_HEAVY_CLICK{0};
        static inline plat::ProcessStatic<int> EFFECT_TICK{0};
    };

    // A one-shot pulse. Amplitude -1, 255 or anything outside -1..255 gives 255,
    // 0 the platform default, 1..254 stays; without amplitude control, 255.
    static void Vibrate(std::int64_t milliseconds, int amplitude, bool cancel);
    static void Initialize();
    static bool HasVibrator();
    static bool HasAmplitudeControl();
    static void Cancel();

private:
    static void logAuto(const std::string& text, logLevel level);
};
