/*
 * Stores load and show rules in the order they were made and answers each request from the newest
 * one that matches and still has uses. The builders write straight into the stored rule, so a rule
 * is live with its defaults from on_load() or on_show() on, and each chained call changes it in
 * place. Taking an outcome copies it, so later edits do not reach requests already answered.
 */
#include "platform/sdk/ad_script.h"

namespace plat::sdk {

std::optional<double> ShowTimeline::length() const {
    // A failed show has no time on screen, whatever close time the timeline still holds.
    if (fails) return 0.0;
    return closed;
}

ShowTimeline default_timeline(AdFormat f) {
    ShowTimeline t;
    if (f == AdFormat::Rewarded) {
        // The reward notice comes just before the close, as it does when a person
        // watches to the end.
        t.reward = 5.0;
        t.closed = 5.0;
    }
    return t;
}

namespace {
// Finds the newest usable rule; one without a unit matches every unit of its format. Spent rules
// are skipped, so older ones apply again: after a filling rule and then a failing one with
// times(2), two loads fail and the third fills.
template <class Rules>
auto* latest_match(Rules& rules, AdFormat f, const std::string& unit) {
    for (auto it = rules.rbegin(); it != rules.rend(); ++it) {
        if (it->format != f || (it->unit && *it->unit != unit)) continue;
        if (it->uses && *it->uses <= 0) continue;
        return &*it;
    }
    return static_cast<decltype(&rules.front())>(nullptr);
}
}  // namespace

AdScriptBook::LoadScript& AdScriptBook::LoadScript::fills(double latency) {
    r_.outcome.fills = true;
    r_.outcome.latency = latency;
    return *this;
}
AdScriptBook::LoadScript& AdScriptBook::LoadScript::fails(std::string error, double latency) {
    r_.outcome.fills = false;
    r_.outcome.error = std::move(error);
    r_.outcome.latency = latency;
    return *this;
}
AdScriptBook::LoadScript& AdScriptBook::LoadScript::network(std::string name) {
    r_.outcome.network = std::move(name);
    return *this;
}
// Zero or less switches the rule off at once; without this call it never runs out.
AdScriptBook::LoadScript& AdScriptBook::LoadScript::times(int n) {
    r_.uses = n;
    return *this;
}

AdScriptBook::ShowScript& AdScriptBook::ShowScript::opened(double t) {
    r_.timeline.opened = t;
    return *this;
}
AdScriptBook::ShowScript& AdScriptBook::ShowScript::reward(double t) {
    r_.timeline.reward = t;
    return *this;
}
AdScriptBook::ShowScript& AdScriptBook::ShowScript::no_reward() {
    r_.timeline.reward.reset();
    return *this;
}
// Leaves the reward time alone: closed(2.0) on a rewarded ad still has its reward at 5.0 unless
// that is set too.
AdScriptBook::ShowScript& AdScriptBook::ShowScript::closed(double t) {
    r_.timeline.closed = t;
    return *this;
}
AdScriptBook::ShowScript& AdScriptBook::ShowScript::stays_open() {
    r_.timeline.closed.reset();
    return *this;
}
AdScriptBook::ShowScript& AdScriptBook::ShowScript::paid(std::int64_t micros, std::string currency, double t) {
    r_.timeline.paid = PaidEvent{t, micros, std::move(currency)};
    return *this;
}
AdScriptBook::ShowScript& AdScriptBook::ShowScript::unpaid() {
    r_.timeline.paid.reset();
    return *this;
}
AdScriptBook::ShowScript& AdScriptBook::ShowScript::fails(std::string error) {
    r_.timeline.fails = std::move(error);
    return *this;
}
AdScriptBook::ShowScript& AdScriptBook::ShowScript::times(int n) {
    r_.uses = n;
    return *this;
}

AdScriptBook::LoadScript AdScriptBook::on_load(AdFormat f, std::optional<std::string> unit) {
    loads_.push_back({f, std::move(unit), {}, std::nullopt});
    return LoadScript(loads_.back());
}

AdScriptBook::ShowScript AdScriptBook::on_show(AdFormat f, std::optional<std::string> unit) {
    // Starting from the format's defaults means a script names only what differs: a Rewarded rule
    // that sets just paid() still rewards and closes at 5.0.
    shows_.push_back({f, std::move(unit), default_timeline(f), std::nullopt});
    return ShowScript(shows_.back());
}

LoadOutcome AdScriptBook::take_load(AdFormat f, const std::string& unit) {
    auto* rule = latest_match(loads_, f, unit);
    if (!rule) return {};
    // The match had at least one use left, so the count stops at zero.
    if (rule->uses) --*rule->uses;
    return rule->outcome;
}

ShowTimeline AdScriptBook::take_show(AdFormat f, const std::string& unit) {
    auto* rule = latest_match(shows_, f, unit);
    if (!rule) return default_timeline(f);
    if (rule->uses) --*rule->uses;
    return rule->timeline;
}

}  // namespace plat::sdk
