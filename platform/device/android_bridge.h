#pragma once
// The bridge to the Android runtime, simulated: the current activity, the API
// level, the system vibrator and toasts shown on the UI thread. Every call the
// game makes is recorded under the name it has on the device ("vibrate",
// "createOneShot", "SDK_INT", ...) with the frame it was made in; tests script
// what the device answers, including a call that throws.
//
// The game reaches it through engine.service<plat::AndroidBridge>(). Objects the
// bridge hands out (the activity, the vibrator, the effect class) stay usable for
// the life of the process, as Java references kept by the game would.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/service.h"

namespace plat {

class Engine;

// What a failing platform call throws (a Java exception crossing the bridge).
class AndroidException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AndroidCall {
    std::int64_t frame = 0;
    std::string name;             // the device's name of the call or field
    std::vector<long long> args;  // numeric arguments, in order
    std::string text;             // the text argument, if any ("vibrator", a toast's text)
    bool failed = false;          // the call threw
};

struct Toast {
    std::int64_t frame = 0;  // frame in which the UI thread showed it
    std::string text;
};

// The static constants of "android.os.VibrationEffect" that the game reads.
enum class VibrationConstant { DefaultAmplitude, EffectClick, EffectDoubleClick, EffectTick, EffectHeavyClick };
const char* vibration_constant_name(VibrationConstant c);  // "DEFAULT_AMPLITUDE", ...

namespace detail {
struct AndroidState;
}

// A one-shot effect made by "createOneShot". Releasing the handle releases the
// Java object; the bridge counts effects not yet released.
class VibrationEffect {
public:
    VibrationEffect(VibrationEffect&& o) noexcept;
    VibrationEffect& operator=(VibrationEffect&& o) noexcept;
    VibrationEffect(const VibrationEffect&) = delete;
    VibrationEffect& operator=(const VibrationEffect&) = delete;
    ~VibrationEffect();

    long long milliseconds() const { return ms_; }
    int amplitude() const { return amplitude_; }

private:
    friend class VibrationEffectClass;
    VibrationEffect(std::shared_ptr<detail::AndroidState> s, long long ms, int amplitude);
    void release();
    std::shared_ptr<detail::AndroidState> state_;
    long long ms_ = 0;
    int amplitude_ = 0;
};

// The system vibrator service.
class AndroidVibrator {
public:
    explicit AndroidVibrator(std::shared_ptr<detail::AndroidState> s) : state_(std::move(s)) {}
    bool has_vibrator();                          // "hasVibrator"
    bool has_amplitude_control();                 // "hasAmplitudeControl"
    void cancel();                                // "cancel"
    void vibrate(long long milliseconds);         // "vibrate"(ms): the form before effects existed
    void vibrate(const VibrationEffect& effect);  // "vibrate"(effect)

private:
    std::shared_ptr<detail::AndroidState> state_;
};

// The class "android.os.VibrationEffect" (API level 26 and above).
class VibrationEffectClass {
public:
    explicit VibrationEffectClass(std::shared_ptr<detail::AndroidState> s) : state_(std::move(s)) {}
    VibrationEffect create_one_shot(long long milliseconds, int amplitude);  // static "createOneShot"
    int constant(VibrationConstant c);                                       // static constants

private:
    std::shared_ptr<detail::AndroidState> state_;
};

class AndroidActivity {
public:
    explicit AndroidActivity(std::shared_ptr<detail::AndroidState> s) : state_(std::move(s)) {}
    // "getSystemService"("vibrator"); none when the device has no such service.
    std::shared_ptr<AndroidVibrator> vibrator_service();

private:
    std::shared_ptr<detail::AndroidState> state_;
};

class AndroidBridge : public Service {
public:
    explicit AndroidBridge(Engine& engine);
    ~AndroidBridge() override;

    // ---- what the game calls ----
    // The player class's static "currentActivity"; none while there is no activity.
    std::shared_ptr<AndroidActivity> current_activity();
    int sdk_int();  // "SDK_INT" of "android.os.Build$VERSION"
    // The class "android.os.VibrationEffect"; the device has it from API level 26.
    std::shared_ptr<VibrationEffectClass> vibration_effect_class();
    // Runs the task on the UI thread after the caller returns: at the services
    // phase of the next frame, in posting order ("runOnUiThread").
    void run_on_ui_thread(std::function<void()> task);
    // A short toast ("makeText"(activity, text, 0), "show") on the UI thread, also
    // written to the information log as "Toast: <text>". Nothing without an
    // activity; returns whether a toast was posted.
    bool show_toast(std::string text);

    // ---- scripted by tests and the player ----
    void set_activity(bool present);
    void set_api_level(int level);  // default 33
    // present: whether the device has a vibrator ("hasVibrator" answers).
    void set_vibrator(bool present, bool amplitude_control = true);
    // The next `times` calls of that name throw an AndroidException with `message`.
    void fail_next(std::string call, std::string message, int times = 1);

    // ---- recorded ----
    const std::vector<AndroidCall>& calls() const;
    std::vector<AndroidCall> calls_named(std::string_view name) const;
    int count(std::string_view name) const;
    const std::vector<Toast>& toasts() const;
    int unreleased_effects() const;
    std::size_t pending_ui_tasks() const;
    void clear_record();

private:
    void drain_ui_thread();
    Engine& engine_;
    std::shared_ptr<detail::AndroidState> state_;
};

}  // namespace plat
