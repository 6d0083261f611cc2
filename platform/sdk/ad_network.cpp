/*
 * Simulates an ad network whose outcomes come from a script kept in the outside world. A load
 * takes its outcome from the script and delivers it after a delay; a fill creates a
 * SimFullScreenAd, whose show takes a timeline and posts its steps as timed deliveries. The
 * network and its ads share one Internals block, through which they write to the journal and reach
 * the ad screen. Actions posted for the main thread wait in a locked queue, drained in the
 * services phase and after a forced reward or close.
 */
#include "platform/sdk/ad_network.h"

#include <algorithm>
#include <cmath>

#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_network_internals.h"
#include "platform/sdk/app_preferences.h"

namespace plat::sdk {

// A list of key/value objects keeps the request's order and any repeated key, which a JSON object
// would sort and merge.
nlohmann::json extras_json(const AdRequest& request) {
    nlohmann::json list = nlohmann::json::array();
    for (auto& [k, v] : request.extras) list.push_back({{"key", k}, {"value", v}});
    return list;
}

namespace {

// An interstitial, rewarded or app-open ad the simulated network has filled.
class SimFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<SimFullScreenAd> {
public:
    SimFullScreenAd(std::shared_ptr<SimAdNetwork::Internals> in, AdFormat f, std::string unit)
        : in_(std::move(in)), format_(f), unit_(std::move(unit)) {}

    AdFormat format() const override { return format_; }
    const std::string& unit() const override { return unit_; }
    // None of these flags is ever cleared, so an ad that cannot be shown stays that way.
    bool can_show() const override { return !shown_ && !destroyed_ && !expired_; }
    void show() override { show(nullptr); }
    void show(std::function<void()> on_reward) override;
    void destroy() override;
    std::string response_info() const override {
        return std::string("{network: ") + SimAdNetwork::kBackend + ", unit: " + unit_ + "}";
    }

    bool on_screen() const { return on_screen_; }
    // An ad already on screen counts as shown and is left alone; a second expiry records nothing.
    void expire() {
        if (!can_show()) return;
        expired_ = true;
        in_->journal.record(SimAdNetwork::kBackend, "expired", args());
    }
    void reward_now();
    void close_now();

private:
    // Runs `step` after `delay` real seconds unless this ad has been destroyed by then.
    void after(double delay, void (SimFullScreenAd::*step)());
    void open_now();
    void pay_now();
    void fail_now();
    nlohmann::json args() const { return {{"format", ad_format_name(format_)}, {"unit", unit_}}; }

    std::shared_ptr<SimAdNetwork::Internals> in_;
    AdFormat format_;
    std::string unit_;
    // Kept for the whole show, because the later steps read the paid amount or the error from it.
    ShowTimeline timeline_;
    std::function<void()> on_reward_;
    bool shown_ = false, destroyed_ = false, expired_ = false, on_screen_ = false, rewarded_ = false;
};

void SimFullScreenAd::after(double delay, void (SimFullScreenAd::*step)()) {
    // A pending step does not keep the ad alive: once the last owner lets go, its remaining steps
    // do nothing. While a step runs, the locked pointer holds the ad, so a callback may drop its
    // own reference. The ad must be owned by a shared_ptr, as load makes it.
    std::weak_ptr<SimFullScreenAd> self = shared_from_this();
    in_->deliveries.post(
        delay,
        [self, step] {
            if (auto ad = self.lock(); ad && !ad->destroyed_) (ad.get()->*step)();
        },
        "ad event");
}

void SimFullScreenAd::show(std::function<void()> on_reward) {
    in_->journal.record(SimAdNetwork::kBackend, "show", args());
    if (!can_show()) {
        timeline_ = ShowTimeline{};
        timeline_.fails = destroyed_ ? "The ad has been destroyed"
                          : expired_ ? "The ad has expired"
                                     : "The ad has already been shown";
        after(0, &SimFullScreenAd::fail_now);
        return;
    }
    // Set before the script is asked, so a show that the script fails uses up the ad too.
    shown_ = true;
    timeline_ = in_->script.book.take_show(format_, unit_);
    if (timeline_.fails) {
        after(0, &SimFullScreenAd::fail_now);
        return;
    }
    on_reward_ = std::move(on_reward);
    on_screen_ = true;
    in_->screen.put_up(SimAdNetwork::kBackend, format_, unit_, timeline_.length());
    in_->showing.push_back(weak_from_this());
    // Posted in this order, so a reward due with the close comes first.
    if (timeline_.opened) after(*timeline_.opened, &SimFullScreenAd::open_now);
    // Delays all count from show, not from the step before: opened at 0.5 and closed at 5 means
    // closing 5 seconds after show. A step missing from the timeline is not posted; without a
    // close, the ad stays up until close_showing or destroy.
    if (timeline_.paid) after(timeline_.paid->after, &SimFullScreenAd::pay_now);
    if (timeline_.reward) after(*timeline_.reward, &SimFullScreenAd::reward_now);
    if (timeline_.closed) after(*timeline_.closed, &SimFullScreenAd::close_now);
}

void SimFullScreenAd::open_now() {
    in_->journal.record(SimAdNetwork::kBackend, "impression", args());
    // The pause is delivered at the start of the next frame, so the opened handler runs before the
    // game is told of it.
    if (in_->script.pause_app_around_full_screen) in_->engine.post_app_pause(true);
    opened();
}

void SimFullScreenAd::pay_now() {
    AdValue value{timeline_.paid->value_micros, timeline_.paid->currency};
    auto a = args();
    a["value_micros"] = value.value_micros;
    a["currency"] = value.currency_code;
    in_->journal.record(SimAdNetwork::kBackend, "paid", a);
    paid(value);
}

void SimFullScreenAd::reward_now() {
    // Both the timeline and reward_showing lead here. If a reward is forced at 2 seconds, the one
    // due at 5 does nothing; one due after the close is dropped.
    if (!on_screen_ || rewarded_) return;
    rewarded_ = true;
    in_->journal.record(SimAdNetwork::kBackend, "reward", args());
    if (on_reward_) on_reward_();
}

void SimFullScreenAd::close_now() {
    if (!on_screen_) return;
    // Cleared first, so a timed close after a forced one does nothing. The closed handler comes
    // last, when the ad is already off the screen.
    on_screen_ = false;
    in_->screen.take_down(SimAdNetwork::kBackend, format_, unit_);
    in_->journal.record(SimAdNetwork::kBackend, "closed", args());
    if (in_->script.pause_app_around_full_screen) in_->engine.post_app_pause(false);
    closed();
}

// Needs timeline_.fails to be set; show sets or checks it before posting this step.
void SimFullScreenAd::fail_now() {
    auto a = args();
    a["error"] = *timeline_.fails;
    in_->journal.record(SimAdNetwork::kBackend, "show_failed", a);
    failed_to_show(LoadError{*timeline_.fails});
}

void SimFullScreenAd::destroy() {
    if (destroyed_) return;
    // Steps still waiting in the deliveries check this flag and do nothing. The closed handler is
    // not called.
    destroyed_ = true;
    if (on_screen_) in_->screen.take_down(SimAdNetwork::kBackend, format_, unit_);
    on_screen_ = false;
    in_->journal.record(SimAdNetwork::kBackend, "destroy", args());
}

// The full-screen ad of `format` now on screen, if any.
std::shared_ptr<SimFullScreenAd> showing_of(SimAdNetwork::Internals& in, AdFormat format) {
    // Each lookup drops the entries of freed ads. Closed ads that the game still holds stay
    // listed, hence the on_screen test below.
    std::erase_if(in.showing, [](const std::weak_ptr<FullScreenAd>& w) { return w.expired(); });
    for (auto& w : in.showing) {
        auto ad = std::static_pointer_cast<SimFullScreenAd>(w.lock());
        if (ad && ad->format() == format && ad->on_screen()) return ad;
    }
    return nullptr;
}

}  // namespace

// Fetching the services here creates those not yet in use. The script belongs to the outside
// world, so its settings survive a relaunch of the simulated process.
SimAdNetwork::SimAdNetwork(Engine& engine)
    : in_(std::make_shared<Internals>(Internals{engine,
                                                engine.world().get<AdNetworkScript>(),
                                                engine.service<Journal>(),
                                                engine.service<Deliveries>(),
                                                engine.service<AdScreen>(),
                                                {},
                                                {}})) {
    // After the deliveries (order 0): what their callbacks post runs in the same phase.
    engine.add_phase_hook(
        Phase::Services, [this] { drain_executor(); }, 1);
}

SimAdNetwork::~SimAdNetwork() = default;

void SimAdNetwork::set_request_configuration(const RequestConfiguration& config) {
    in_->journal.record(kBackend, "request_configuration",
                        {{"test_device_ids", config.test_device_ids}, {"content_tags", config.content_tags}});
}

void SimAdNetwork::initialize(std::function<void()> on_complete) {
    in_->journal.record(kBackend, "initialize");
    // Without a delay in the script, start-up never completes and on_complete is not called.
    if (!in_->script.init_after) return;
    in_->deliveries.post(
        *in_->script.init_after,
        [this, on_complete = std::move(on_complete)] {
            initialized_ = true;
            in_->journal.record(kBackend, "initialized");
            if (on_complete) on_complete();
        },
        "ad network start-up");
}

void SimAdNetwork::load(AdFormat format, const std::string& unit, const AdRequest& request, LoadCallback done) {
    in_->journal.record(kBackend, "request",
                        {{"format", ad_format_name(format)}, {"unit", unit}, {"extras", extras_json(request)}});
    // The outcome is fixed at the time of the request; only its delivery waits for the latency.
    LoadOutcome outcome = in_->script.book.take_load(format, unit);
    std::shared_ptr<Internals> in = in_;
    in_->deliveries.post(
        outcome.latency,
        [in, format, unit, outcome, done = std::move(done)] {
            nlohmann::json a{{"format", ad_format_name(format)}, {"unit", unit}};
            if (outcome.fills) {
                in->journal.record(kBackend, "filled", a);
                auto ad = std::make_shared<SimFullScreenAd>(in, format, unit);
                std::erase_if(in->filled, [](const std::weak_ptr<FullScreenAd>& w) { return w.expired(); });
                // Held weakly, for expire_loaded to find. The ad lives only as long as the
                // receiver of the callback keeps it.
                in->filled.push_back(ad);
                if (done) done(ad, std::nullopt);
            } else {
                a["error"] = outcome.error;
                in->journal.record(kBackend, "no_fill", a);
                if (done) done(nullptr, LoadError{outcome.error});
            }
        },
        "ad load callback");
}

AdSize SimAdNetwork::anchored_adaptive_banner_size(int width) const {
    if (width == AdSize::kFullWidth) {
        const auto& screen = in_->engine.service<Device>().screen();
        // Turns pixels into density-independent units: 1080 pixels at density 3 give 360. The
        // floor of 0.1 avoids a division by zero.
        width = static_cast<int>(std::lround(screen.width / std::max(0.1f, screen.density)));
    }
    // 15% of the width, kept within 50 to 90: width 360 gives 54, width 320 gives 50 (from 48),
    // width 800 gives 90 (from 120).
    const int height = std::clamp(static_cast<int>(std::lround(width * 0.15)), 50, 90);
    return {width, height};
}

void SimAdNetwork::post_to_main_thread(std::function<void()> action) {
    std::lock_guard lock(executor_mutex_);
    executor_.push_back(std::move(action));
}

void SimAdNetwork::drain_executor() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(executor_mutex_);
        if (executor_.empty()) return;
        // The queue is emptied under the lock but run outside it, so an action may post another
        // without blocking on the mutex; that one waits for the next drain. An action that throws
        // a standard exception is logged and the rest still run.
        actions.swap(executor_);
    }
    for (auto& a : actions) in_->engine.guarded("ad network action", a);
}

std::string SimAdNetwork::preference_string(const std::string& key) const {
    return app_preferences(in_->engine).get_string(key);
}
int SimAdNetwork::preference_int(const std::string& key) const { return app_preferences(in_->engine).get_int(key); }

AdScriptBook::LoadScript SimAdNetwork::on_load(AdFormat f, std::optional<std::string> unit) {
    return in_->script.book.on_load(f, std::move(unit));
}
AdScriptBook::ShowScript SimAdNetwork::on_show(AdFormat f, std::optional<std::string> unit) {
    return in_->script.book.on_show(f, std::move(unit));
}
// Affects later initialize calls, not a completion already posted; nullopt means start-up never
// completes.
SimAdNetwork& SimAdNetwork::init_after(std::optional<double> real_seconds) {
    in_->script.init_after = real_seconds;
    return *this;
}
SimAdNetwork& SimAdNetwork::pause_app_around_full_screen(bool on) {
    // Read when an ad opens and again when it closes, so a change also reaches an ad already on
    // screen.
    in_->script.pause_app_around_full_screen = on;
    return *this;
}

// Pays at once instead of waiting for the timeline. True means an ad of this format was on screen,
// even if it had already paid.
bool SimAdNetwork::reward_showing(AdFormat format) {
    auto ad = showing_of(*in_, format);
    if (!ad) return false;
    ad->reward_now();
    // Runs what the reward handler posted for the main thread before returning, without waiting
    // for the next frame.
    drain_executor();
    return true;
}

bool SimAdNetwork::close_showing(AdFormat format) {
    auto ad = showing_of(*in_, format);
    if (!ad) return false;
    ad->close_now();
    drain_executor();
    return true;
}

// Reaches only ads already delivered; a load still on its way is not in the list and arrives
// unexpired.
void SimAdNetwork::expire_loaded(AdFormat format) {
    for (auto& w : in_->filled)
        if (auto ad = std::static_pointer_cast<SimFullScreenAd>(w.lock()); ad && ad->format() == format) ad->expire();
}

AdNetworkSdk& ad_network(Engine& engine) { return engine.service<SimAdNetwork>(); }

}  // namespace plat::sdk
