/*
 * Simulates Android calls on one state object that the bridge creates and shares with every
 * activity, vibrator, effect class and effect it leads to. Handles can therefore outlive the
 * bridge, whose destructor clears the engine pointer so that later calls through them throw. Each
 * simulated call first passes through one function that records it and applies scripted failures,
 * and only then answers from the scripted device settings. UI work is queued with its frame number
 * and run by an engine hook in a later frame.
 */
#include "platform/device/android_bridge.h"

#include <algorithm>
#include <map>

#include "platform/scene/engine.h"

namespace plat {

namespace detail {
struct AndroidState {
    Engine* engine = nullptr;  // none once the process is gone
    bool activity = true;
    int api_level = 33;
    bool has_vibrator = true;
    bool amplitude_control = true;
    // Call name to the message to throw and the number of failures still to come.
    std::map<std::string, std::pair<std::string, int>, std::less<>> failures;
    std::vector<AndroidCall> calls;
    std::vector<Toast> toasts;
    // Raised when an effect is constructed and lowered when its handle is released; moves leave it
    // unchanged.
    int live_effects = 0;
    struct Task {
        std::int64_t frame;
        std::function<void()> fn;
    };
    std::vector<Task> ui_tasks;

    std::int64_t frame() const { return engine ? engine->frame_count() : 0; }

    // Records the call; throws when the script says this call fails.
    void call(std::string name, std::vector<long long> args = {}, std::string text = {}) {
        // Comes first, so a call after the bridge is gone is neither recorded nor counted against
        // a scripted failure.
        if (!engine) throw AndroidException("The Android runtime is no longer attached");
        // The lookup has to precede the record, which moves the name away. With record keeping
        // off, scripted failures still apply.
        auto it = failures.find(name);
        const bool fails = it != failures.end();
        if (engine->config().keep_records)
            calls.push_back({frame(), std::move(name), std::move(args), std::move(text), fails});
        if (!fails) return;
        // The message is copied because erasing the entry destroys it. With a count of 2, the
        // first call leaves 1, the second reaches 0 and erases the entry, and the third succeeds.
        std::string message = it->second.first;
        if (--it->second.second <= 0) failures.erase(it);
        throw AndroidException(message);
    }
};
}  // namespace detail

const char* vibration_constant_name(VibrationConstant c) {
    switch (c) {
        case VibrationConstant::DefaultAmplitude: return "DEFAULT_AMPLITUDE";
        case VibrationConstant::EffectClick: return "EFFECT_CLICK";
        case VibrationConstant::EffectDoubleClick: return "EFFECT_DOUBLE_CLICK";
        case VibrationConstant::EffectTick: return "EFFECT_TICK";
        case VibrationConstant::EffectHeavyClick: return "EFFECT_HEAVY_CLICK";
    }
    return "?";
}

namespace {
// The values the platform defines for these constants.
int vibration_constant_value(VibrationConstant c) {
    switch (c) {
        case VibrationConstant::DefaultAmplitude: return -1;
        case VibrationConstant::EffectClick: return 0;
        case VibrationConstant::EffectDoubleClick: return 1;
        case VibrationConstant::EffectTick: return 2;
        case VibrationConstant::EffectHeavyClick: return 5;
    }
    return 0;
}
}  // namespace

// ---------------------------------------------------------------- handles
VibrationEffect::VibrationEffect(std::shared_ptr<detail::AndroidState> s, long long ms, int amplitude)
    : state_(std::move(s)), ms_(ms), amplitude_(amplitude) {
    ++state_->live_effects;
}
// Moving empties the source's state pointer, so its destructor does not lower the count a second
// time.
VibrationEffect::VibrationEffect(VibrationEffect&& o) noexcept
    : state_(std::move(o.state_)), ms_(o.ms_), amplitude_(o.amplitude_) {}
VibrationEffect& VibrationEffect::operator=(VibrationEffect&& o) noexcept {
    if (this != &o) {
        // The effect held so far must be given back before its state pointer is overwritten, or it
        // would stay counted for good. The self-check keeps a self-move from releasing the effect
        // it should keep.
        release();
        state_ = std::move(o.state_);
        ms_ = o.ms_;
        amplitude_ = o.amplitude_;
    }
    return *this;
}
VibrationEffect::~VibrationEffect() { release(); }
void VibrationEffect::release() {
    // The pointer doubles as the "still held" flag: it is null after a move or an earlier release,
    // and then nothing is counted.
    if (state_) --state_->live_effects;
    state_.reset();
}

bool AndroidVibrator::has_vibrator() {
    state_->call("hasVibrator");
    return state_->has_vibrator;
}
bool AndroidVibrator::has_amplitude_control() {
    state_->call("hasAmplitudeControl");
    // Amplitude control needs the vibrator, the scripted flag and API level 26 together, so
    // turning the vibrator off also makes this false.
    return state_->has_vibrator && state_->amplitude_control && state_->api_level >= 26;
}
void AndroidVibrator::cancel() { state_->call("cancel"); }
void AndroidVibrator::vibrate(long long milliseconds) { state_->call("vibrate", {milliseconds}); }
void AndroidVibrator::vibrate(const VibrationEffect& effect) {
    // Recorded under the same name as the plain form, with two arguments instead of one, so a
    // failure scripted for "vibrate" hits whichever form is called next.
    state_->call("vibrate", {effect.milliseconds(), effect.amplitude()}, "effect");
}

VibrationEffect VibrationEffectClass::create_one_shot(long long milliseconds, int amplitude) {
    state_->call("createOneShot", {milliseconds, amplitude});
    // Argument errors are thrown after the call was recorded, so the record shows it as not
    // failed.
    if (milliseconds <= 0) throw AndroidException("java.lang.IllegalArgumentException: timings must be positive");
    // -1 is the default-amplitude constant and passes; 0 and 256 are rejected.
    if (amplitude != -1 && (amplitude < 1 || amplitude > 255))
        throw AndroidException(
            "java.lang.IllegalArgumentException: amplitude must either be DEFAULT_AMPLITUDE, "
            "or between 1 and 255 inclusive");
    return VibrationEffect(state_, milliseconds, amplitude);
}

int VibrationEffectClass::constant(VibrationConstant c) {
    // Each constant is recorded, and can be made to fail, under its own name, such as
    // "EFFECT_CLICK".
    state_->call(vibration_constant_name(c));
    return vibration_constant_value(c);
}

std::shared_ptr<AndroidVibrator> AndroidActivity::vibrator_service() {
    state_->call("getSystemService", {}, "vibrator");
    return std::make_shared<AndroidVibrator>(state_);
}

// ---------------------------------------------------------------- the bridge
AndroidBridge::AndroidBridge(Engine& engine) : engine_(engine), state_(std::make_shared<detail::AndroidState>()) {
    state_->engine = &engine;
    // The hook holds a plain pointer to the bridge, so it must not run once the bridge is
    // destroyed.
    engine.add_phase_hook(Phase::Services, [this] { drain_ui_thread(); });
}

AndroidBridge::~AndroidBridge() {
    state_->engine = nullptr;
    // Tasks still queued hold the state: drop them, or state and tasks keep each other alive.
    state_->ui_tasks.clear();
}

std::shared_ptr<AndroidActivity> AndroidBridge::current_activity() {
    state_->call("currentActivity");
    // The query is recorded even when the answer is that there is no activity.
    if (!state_->activity) return nullptr;
    return std::make_shared<AndroidActivity>(state_);
}

int AndroidBridge::sdk_int() {
    state_->call("SDK_INT");
    return state_->api_level;
}

std::shared_ptr<VibrationEffectClass> AndroidBridge::vibration_effect_class() {
    state_->call("class", {}, "android.os.VibrationEffect");
    if (state_->api_level < 26) throw AndroidException("java.lang.ClassNotFoundException: android.os.VibrationEffect");
    return std::make_shared<VibrationEffectClass>(state_);
}

void AndroidBridge::run_on_ui_thread(std::function<void()> task) {
    // A scripted failure throws here, before the task is queued, so the task never runs.
    state_->call("runOnUiThread");
    state_->ui_tasks.push_back({engine_.frame_count(), std::move(task)});
}

bool AndroidBridge::show_toast(std::string text) {
    // This check is itself a recorded call and can throw. A successful post records
    // "currentActivity" and "runOnUiThread" now, then "makeText" and "show" when the task runs.
    if (!current_activity()) return false;
    run_on_ui_thread([state = state_, this, text = std::move(text)] {
        // If either call throws, the task ends there and no toast is stored or logged.
        state->call("makeText", {0}, text);
        state->call("show");
        state->toasts.push_back({state->frame(), text});
        engine_.log().info("Toast: " + text);
    });
    return true;
}

void AndroidBridge::drain_ui_thread() {
    // Only what was posted before this frame: a task posted now runs next frame.
    std::int64_t now = engine_.frame_count();
    auto& q = state_->ui_tasks;
    // The stable partition keeps posting order. In frame 5, tasks stamped 4, 4, 5 split after the
    // second, and the third stays queued.
    auto split = std::stable_partition(q.begin(), q.end(), [now](const auto& t) { return t.frame < now; });
    // Due tasks are moved out and erased from the queue before any of them runs, because a running
    // task may post another and so reallocate the queue.
    std::vector<detail::AndroidState::Task> due(std::make_move_iterator(q.begin()), std::make_move_iterator(split));
    q.erase(q.begin(), split);
    for (auto& t : due) engine_.guarded("UI thread task", t.fn);
}

// The scripted settings live in the shared state, so a change also affects handles already given
// out. Setting them is not recorded.
void AndroidBridge::set_activity(bool present) { state_->activity = present; }
void AndroidBridge::set_api_level(int level) { state_->api_level = level; }
void AndroidBridge::set_vibrator(bool present, bool amplitude_control) {
    state_->has_vibrator = present;
    state_->amplitude_control = amplitude_control;
}
void AndroidBridge::fail_next(std::string call, std::string message, int times) {
    // A count of zero or less leaves an earlier script for that name in place; a positive one
    // replaces it rather than adding to it.
    if (times <= 0) return;
    state_->failures[std::move(call)] = {std::move(message), times};
}

// Refers to the live list, so a later call may invalidate iterators and element references;
// calls_named returns copies instead.
const std::vector<AndroidCall>& AndroidBridge::calls() const { return state_->calls; }
std::vector<AndroidCall> AndroidBridge::calls_named(std::string_view name) const {
    std::vector<AndroidCall> out;
    for (auto& c : state_->calls)
        if (c.name == name) out.push_back(c);
    return out;
}
int AndroidBridge::count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(state_->calls.begin(), state_->calls.end(), [&](auto& c) { return c.name == name; }));
}
const std::vector<Toast>& AndroidBridge::toasts() const { return state_->toasts; }
int AndroidBridge::unreleased_effects() const { return state_->live_effects; }
std::size_t AndroidBridge::pending_ui_tasks() const { return state_->ui_tasks.size(); }
void AndroidBridge::clear_record() {
    // Only the history goes: scripted failures, queued tasks and the count of live effects stay.
    state_->calls.clear();
    state_->toasts.clear();
}

}  // namespace plat
