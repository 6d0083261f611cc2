/*
 * Simulates full-screen ads for the mediation SDK: start-up, loading, showing, rewarding, closing
 * and expiry, all driven by a script instead of a network. A load or show takes its scripted
 * result at once, but what follows is posted to the deliveries and handled later. Each format and
 * unit has one slot whose flags go from loading to ready to on screen. A generation number in the
 * slot ties posted work to the load or show that posted it. State changes before the matching
 * event is sent, so a subscriber already sees the new state.
 */
#include "platform/sdk/mediation.h"

#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/deliveries.h"
#include "platform/sdk/journal.h"

namespace plat::sdk {

namespace {
// Each inner pair starts with a string, so the JSON library builds an object from the list, and
// callers can add further keys to it.
nlohmann::json args(AdFormat f, const std::string& unit) { return {{"format", ad_format_name(f)}, {"unit", unit}}; }
// The impression's revenue in US dollars, as the paid event of the show script says.
double revenue_of(const ShowTimeline& t) { return t.paid ? static_cast<double>(t.paid->value_micros) / 1e6 : 0.0; }
}  // namespace

// The script belongs to the engine's world and is held by reference, while the start-up flags and
// ad slots are members and begin empty with each new instance.
SimMediation::SimMediation(Engine& engine)
    : engine_(engine),
      script_(engine.world().get<MediationScript>()),
      journal_(engine.service<Journal>()),
      deliveries_(engine.service<Deliveries>()),
      screen_(engine.service<AdScreen>()) {}

void SimMediation::set_test_device_advertising_ids(const std::vector<std::string>& ids) {
    journal_.record(kBackend, "test_devices", {{"ids", ids}});
}

void SimMediation::set_sdk_key(const std::string& key) {
    // The key itself stays out of the journal: only whether one was given.
    journal_.record(kBackend, "sdk_key", {{"length", key.size()}});
}

void SimMediation::initialize() {
    journal_.record(kBackend, "initialize");
    // A repeated call is journaled but posts nothing. Without a start delay, starting_ stays
    // false, so a later call can still start the SDK once the script has a delay.
    if (starting_ || initialized_ || !script_.start_after) return;
    starting_ = true;
    deliveries_.post(
        *script_.start_after,
        [this] {
            // Set before the signal, so a subscriber that asks is_initialized or is_ready gets the
            // new answer.
            initialized_ = true;
            journal_.record(kBackend, "initialized");
            sdk_initialized();
        },
        "mediation started event");
}

void SimMediation::load(AdFormat f, const std::string& unit) {
    journal_.record(kBackend, "request", args(f, unit));
    FullScreen& s = slot(f, unit);
    // One load at a time per slot, and none while an ad waits to be shown. The extra request is
    // journaled but takes no outcome from the script.
    if (s.loading || s.ready) return;
    s.loading = true;
    const int generation = ++s.generation;
    LoadOutcome outcome = script_.book.take_load(f, unit);
    deliveries_.post(
        outcome.latency,
        [this, f, unit, outcome, generation] {
            FullScreen& s = slot(f, unit);
            if (s.generation != generation) return;
            // Cleared before either event, so a load_failed subscriber can call load again
            // directly without being turned away as still loading.
            s.loading = false;
            if (!outcome.fills) {
                auto a = args(f, unit);
                a["error"] = outcome.error;
                journal_.record(kBackend, "no_fill", a);
                events(f).load_failed(unit, MediationError{204, outcome.error});
                return;
            }
            s.ready = true;
            // Revenue stays 0 until show reads the paid amount from the script.
            s.info = MediationAdInfo{outcome.network, 0.0, unit};
            auto a = args(f, unit);
            a["network"] = outcome.network;
            journal_.record(kBackend, "filled", a);
            events(f).loaded(unit, s.info);
        },
        "mediation load callback");
}

bool SimMediation::is_ready(AdFormat f, const std::string& unit) const {
    // Uses find because slot would insert an entry for an unknown unit. An ad that fills at 0.2 s
    // with start-up done at 0.5 s counts as ready only from 0.5 s.
    auto it = full_screen_.find({static_cast<int>(f), unit});
    return initialized_ && it != full_screen_.end() && it->second.ready;
}

void SimMediation::show(AdFormat f, const std::string& unit) {
    journal_.record(kBackend, "show", args(f, unit));
    FullScreen& s = slot(f, unit);
    const bool ready = is_ready(f, unit);
    // The script is asked for a show only when the ad is ready; otherwise an empty timeline
    // carries just the failure text.
    s.timeline = ready ? script_.book.take_show(f, unit) : ShowTimeline{};
    if (!ready) s.timeline.fails = "The ad is not ready";
    if (s.timeline.fails) {
        // The failure is delivered like every other event, never inside the call.
        s.ready = false;
        // Copied now, so the event reports the slot as it was at the call even if a load changes
        // it before delivery.
        MediationAdInfo info = s.info;
        std::string why = *s.timeline.fails;
        deliveries_.post(
            0,
            [this, f, unit, info, why] {
                auto a = args(f, unit);
                a["error"] = why;
                journal_.record(kBackend, "show_failed", a);
                events(f).display_failed(unit, MediationError{-23, why}, info);
            },
            "mediation display failed");
        return;
    }
    s.ready = false;
    s.on_screen = true;
    s.rewarded = false;
    // Set before any step runs, so the displayed event already carries the amount that the later
    // paid event reports: 2500 micros gives 0.0025 dollars.
    s.info.revenue = revenue_of(s.timeline);
    // If the load made this 1, the show makes it 2 and its steps carry 2. After the close the next
    // load makes it 3, and leftover steps no longer match.
    const int generation = ++s.generation;
    screen_.put_up(kBackend, f, unit, s.timeline.length());
    // Posted in this order, so a reward due with the close comes first.
    if (s.timeline.opened) while_showing(*s.timeline.opened, f, unit, generation, &SimMediation::open_now);
    if (s.timeline.paid) while_showing(s.timeline.paid->after, f, unit, generation, &SimMediation::pay_now);
    if (s.timeline.reward) while_showing(*s.timeline.reward, f, unit, generation, &SimMediation::reward_now);
    // Without a close time nothing is posted here, and the ad stays up until close_showing.
    if (s.timeline.closed) while_showing(*s.timeline.closed, f, unit, generation, &SimMediation::close_now);
}

void SimMediation::while_showing(double delay, AdFormat f, const std::string& unit, int generation,
                                 void (SimMediation::*step)(AdFormat, const std::string&)) {
    deliveries_.post(
        delay,
        [this, f, unit, generation, step] {
            FullScreen& s = slot(f, unit);
            // Both conditions are tested when the step falls due, so after an early close_showing
            // the scripted reward and close do nothing.
            if (s.generation == generation && s.on_screen) (this->*step)(f, unit);
        },
        "mediation ad event");
}

void SimMediation::open_now(AdFormat f, const std::string& unit) {
    journal_.record(kBackend, "impression", args(f, unit));
    if (script_.pause_app_around_full_screen) engine_.post_app_pause(true);
    events(f).displayed(unit, slot(f, unit).info);
}

void SimMediation::pay_now(AdFormat f, const std::string& unit) {
    FullScreen& s = slot(f, unit);
    auto a = args(f, unit);
    a["revenue"] = s.info.revenue;
    a["network"] = s.info.network_name;
    journal_.record(kBackend, "paid", a);
    events(f).revenue_paid(unit, s.info);
}

void SimMediation::reward_now(AdFormat f, const std::string& unit) {
    FullScreen& s = slot(f, unit);
    // One reward per show: after reward_showing the scripted reward finds the flag set and is
    // dropped. The next successful show clears it.
    if (s.rewarded) return;
    s.rewarded = true;
    journal_.record(kBackend, "reward", args(f, unit));
    events(f).reward_received(unit, s.info);
}

void SimMediation::close_now(AdFormat f, const std::string& unit) {
    FullScreen& s = slot(f, unit);
    // Cleared first, so later steps of this show are ignored and close_showing no longer finds the
    // ad.
    s.on_screen = false;
    screen_.take_down(kBackend, f, unit);
    journal_.record(kBackend, "closed", args(f, unit));
    if (script_.pause_app_around_full_screen) engine_.post_app_pause(false);
    events(f).hidden(unit, s.info);
}

float SimMediation::screen_density() const { return engine_.service<Device>().screen().density; }

AdScriptBook::LoadScript SimMediation::on_load(AdFormat f, std::optional<std::string> unit) {
    return script_.book.on_load(f, std::move(unit));
}
AdScriptBook::ShowScript SimMediation::on_show(AdFormat f, std::optional<std::string> unit) {
    return script_.book.on_show(f, std::move(unit));
}
// Read when initialize is called, so a change does not move a start already posted.
SimMediation& SimMediation::start_after(std::optional<double> real_seconds) {
    script_.start_after = real_seconds;
    return *this;
}
SimMediation& SimMediation::pause_app_around_full_screen(bool on) {
    script_.pause_app_around_full_screen = on;
    return *this;
}

bool SimMediation::reward_showing(AdFormat f) {
    // Keys sort by format and then unit, so with several ads of the format up, the one whose unit
    // sorts first is rewarded and the others are left alone.
    for (auto& [key, s] : full_screen_) {
        if (key.first != static_cast<int>(f) || !s.on_screen) continue;
        const std::string unit = key.second;
        reward_now(f, unit);
        return true;
    }
    return false;
}

bool SimMediation::close_showing(AdFormat f) {
    for (auto& [key, s] : full_screen_) {
        if (key.first != static_cast<int>(f) || !s.on_screen) continue;
        const std::string unit = key.second;
        close_now(f, unit);
        return true;
    }
    return false;
}

// Sends no event: the game finds out through is_ready or a failed show, and may load again. Ads on
// screen are untouched because show has already cleared their ready flag.
void SimMediation::expire_loaded(AdFormat f) {
    for (auto& [key, s] : full_screen_) {
        if (key.first != static_cast<int>(f) || !s.ready) continue;
        s.ready = false;
        journal_.record(kBackend, "expired", args(f, key.second));
    }
}

MediationSdk& mediation(Engine& engine) { return engine.service<SimMediation>(); }

}  // namespace plat::sdk
