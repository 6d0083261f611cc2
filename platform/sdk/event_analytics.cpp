/*
 * Simulates the analytics back end by writing each request to the journal. Only the dependency
 * check answers later, through the delivery queue; the other calls finish at once. The check's
 * outcome and delay come from a script in the engine's world, which the chained setters at the end
 * change.
 */
#include "platform/sdk/event_analytics.h"

#include "platform/scene/engine.h"
#include "platform/sdk/deliveries.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/value_json.h"

namespace plat::sdk {

const char* dependency_status_name(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::Missing: return "Missing";
        case DependencyStatus::Disabled: return "Disabled";
        case DependencyStatus::Invalid: return "Invalid";
        case DependencyStatus::PermissionDenied: return "PermissionDenied";
        case DependencyStatus::Updating: return "Updating";
        case DependencyStatus::UpdateRequired: return "UpdateRequired";
        case DependencyStatus::Other: return "Other";
    }
    return "?";
}

const char* consent_type_name(ConsentType t) {
    switch (t) {
        case ConsentType::AnalyticsStorage: return "AnalyticsStorage";
        case ConsentType::AdStorage: return "AdStorage";
        case ConsentType::AdUserData: return "AdUserData";
        case ConsentType::AdPersonalization: return "AdPersonalization";
    }
    return "?";
}

// Any status other than Granted reads as "Denied"; there is no "?" fallback as in the names above.
const char* consent_status_name(ConsentStatus s) { return s == ConsentStatus::Granted ? "Granted" : "Denied"; }

SimEventAnalytics::SimEventAnalytics(Engine& engine)
    : script_(engine.world().get<EventAnalyticsScript>()),
      journal_(engine.service<Journal>()),
      deliveries_(engine.service<Deliveries>()) {}

void SimEventAnalytics::check_and_fix_dependencies(std::function<void(DependencyStatus)> continuation) {
    journal_.record(kBackend, "check_dependencies");
    // The outcome is copied now, so a script changed while the check is pending affects only later
    // checks. For example, a check requested under Available still reports Available if the script
    // turns to Missing before the delay ends.
    DependencyStatus result = script_.dependency_result;
    deliveries_.post(
        script_.check_after,
        [this, result, continuation = std::move(continuation)] {
            // Recorded ahead of the continuation, so entries the continuation makes follow the
            // outcome in the journal.
            journal_.record(kBackend, "dependencies_checked", {{"result", dependency_status_name(result)}});
            if (continuation) continuation(result);
        },
        "dependency check continuation");
}

void SimEventAnalytics::default_app() {
    // Repeated calls do nothing, so the journal shows one creation per service instance however
    // often the game touches the application.
    if (app_created_) return;
    app_created_ = true;
    journal_.record(kBackend, "default_app");
}

void SimEventAnalytics::set_analytics_collection_enabled(bool enabled) {
    // The flag is kept for collection_enabled() to report; it does not filter events, and
    // log_event records with it on or off.
    collection_enabled_ = enabled;
    journal_.record(kBackend, "analytics_collection", {{"enabled", enabled}});
}

void SimEventAnalytics::log_event(const std::string& name) { journal_.record(kBackend, "log_event", {{"name", name}}); }

void SimEventAnalytics::log_event(const std::string& name, const std::vector<Parameter>& parameters) {
    // The "parameters" key is written even for an empty list, unlike the overload that takes only
    // a name.
    journal_.record(kBackend, "log_event", {{"name", name}, {"parameters", to_json(parameters)}});
}

void SimEventAnalytics::set_user_property(const std::string& name, const std::string& value) {
    journal_.record(kBackend, "user_property", {{"name", name}, {"value", value}});
}

void SimEventAnalytics::set_consent(const ConsentSettings& consent) {
    // An array keeps the caller's order and any repeated type, which an object keyed by type would
    // lose.
    nlohmann::json list = nlohmann::json::array();
    for (auto& [type, status] : consent)
        list.push_back({{"type", consent_type_name(type)}, {"status", consent_status_name(status)}});
    journal_.record(kBackend, "consent", {{"settings", list}});
}

SimEventAnalytics& SimEventAnalytics::dependency_result(DependencyStatus s) {
    script_.dependency_result = s;
    return *this;
}
SimEventAnalytics& SimEventAnalytics::after(double real_seconds) {
    // The delay is read when a check is requested, so set it beforehand; one already queued keeps
    // its due time.
    script_.check_after = real_seconds;
    return *this;
}

EventAnalytics& event_analytics(Engine& engine) { return engine.service<SimEventAnalytics>(); }

}  // namespace plat::sdk
