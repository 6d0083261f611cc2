#pragma once
// The second analytics back end (code labels Firebase / GoogleAnalytics): events
// with typed parameters, user properties, consent settings, and the dependency
// check that must pass before the back end may be used. The game reaches it
// through event_analytics(engine); on this machine it is SimEventAnalytics.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/scene/service.h"

namespace plat {
class Engine;
}

namespace plat::sdk {

class Journal;
class Deliveries;

// Outcome of the dependency check; only Available lets the back end be used.
enum class DependencyStatus {
    Available,
    Missing,
    Disabled,
    Invalid,
    PermissionDenied,
    Updating,
    UpdateRequired,
    Other
};
const char* dependency_status_name(DependencyStatus s);

struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
const char* consent_type_name(ConsentType t);
const char* consent_status_name(ConsentStatus s);
using ConsentSettings = std::vector<std::pair<ConsentType, ConsentStatus>>;

class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    // Asynchronous; the continuation runs on the main thread with the outcome.
    virtual void check_and_fix_dependencies(std::function<void(DependencyStatus)> continuation) = 0;
    // Touches the default application instance (creates it on first use).
    virtual void default_app() = 0;
    virtual void set_analytics_collection_enabled(bool enabled) = 0;
    virtual void log_event(const std::string& name) = 0;
    virtual void log_event(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void set_user_property(const std::string& name, const std::string& value) = 0;
    // One call with all types, in the order given.
    virtual void set_consent(const ConsentSettings& consent) = 0;
};

struct EventAnalyticsScript {
    DependencyStatus dependency_result = DependencyStatus::Available;
    double check_after = 0.1;  // real s from the request to the continuation
};

class SimEventAnalytics : public Service, public EventAnalytics {
public:
    static constexpr const char* kBackend = "Firebase";

    explicit SimEventAnalytics(Engine& engine);

    void check_and_fix_dependencies(std::function<void(DependencyStatus)> continuation) override;
    void default_app() override;
    void set_analytics_collection_enabled(bool enabled) override;
    void log_event(const std::string& name) override;
    void log_event(const std::string& name, const std::vector<Parameter>& parameters) override;
    void set_user_property(const std::string& name, const std::string& value) override;
    void set_consent(const ConsentSettings& consent) override;

    // ---- scripting ----
    SimEventAnalytics& dependency_result(DependencyStatus s);
    SimEventAnalytics& after(double real_seconds);
    const EventAnalyticsScript& script() const { return script_; }
    bool collection_enabled() const { return collection_enabled_; }

private:
    EventAnalyticsScript& script_;
    Journal& journal_;
    Deliveries& deliveries_;
    bool app_created_ = false;
    bool collection_enabled_ = false;
};

EventAnalytics& event_analytics(Engine& engine);

}  // namespace plat::sdk
