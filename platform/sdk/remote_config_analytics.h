#pragma once
// The first analytics back end (code label ByteBrew): custom events, progression
// events, user attributes, purchases, and the remote configuration the game's A/B
// values come from. The game reaches it through remote_config_analytics(engine);
// on this machine the implementation is SimRemoteConfigAnalytics below.
//
// Remote configuration: the server's values are the JSON object in
// <data dir>/remote_config.json (key -> text; numbers and booleans are taken as
// their JSON text), which a person may edit between launches, overlaid by values a
// test scripts. A missing file means the server has no values. The file is read
// when the game asks for an update; the fetched values answer remote_value()
// from the moment the update callback has been delivered.
#include <functional>
#include <map>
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

enum class ProgressionType { Started = 0, Completed = 1, Failed = 2, Retry = 3 };
const char* progression_type_name(ProgressionType t);

using AttributeValue = std::variant<int, float, double, std::string>;
using Attributes = std::vector<std::pair<std::string, AttributeValue>>;

class RemoteConfigAnalytics {
public:
    virtual ~RemoteConfigAnalytics() = default;

    virtual void start() = 0;
    // The back end "reports itself initialised".
    virtual bool is_initialized() const = 0;
    // The library has finished its own initialising (may come later than the above).
    virtual bool library_initialized() const = 0;

    virtual void custom_event(const std::string& name) = 0;
    virtual void custom_event(const std::string& name, const Attributes& parameters) = 0;
    virtual void progression_event(ProgressionType type, const std::string& environment, const std::string& stage,
                                   const std::string& level) = 0;
    virtual void custom_user_attribute(const std::string& key, const std::string& value) = 0;
    virtual void in_app_purchase(const std::string& store, const std::string& currency, float price,
                                 const std::string& item_id, const std::string& category) = 0;

    // The callback runs on the main thread once the update has been fetched.
    virtual void request_remote_config_update(std::function<void()> done) = 0;
    // The fetched value of `key`, or `fallback` when there is none.
    virtual std::string remote_value(const std::string& key, const std::string& fallback) = 0;
};

// What the remote side does (kept in the outside world, so it holds across relaunches).
struct RemoteConfigScript {
    std::optional<double> ready_after = 0.2;          // real s from start(); none: never
    std::optional<double> library_ready_after = 0.2;  // real s from start(); none: never
    double deliver_after = 0.1;                       // real s from an update request to its callback
    std::map<std::string, std::string> remote;        // scripted server values (over the file's)
};

class SimRemoteConfigAnalytics : public Service, public RemoteConfigAnalytics {
public:
    static constexpr const char* kBackend = "ByteBrew";
    static constexpr const char* kRemoteFile = "remote_config.json";

    explicit SimRemoteConfigAnalytics(Engine& engine);

    void start() override;
    bool is_initialized() const override { return initialized_; }
    bool library_initialized() const override { return library_initialized_; }
    void custom_event(const std::string& name) override;
    void custom_event(const std::string& name, const Attributes& parameters) override;
    void progression_event(ProgressionType type, const std::string& environment, const std::string& stage,
                           const std::string& level) override;
    void custom_user_attribute(const std::string& key, const std::string& value) override;
    void in_app_purchase(const std::string& store, const std::string& currency, float price, const std::string& item_id,
                         const std::string& category) override;
    void request_remote_config_update(std::function<void()> done) override;
    std::string remote_value(const std::string& key, const std::string& fallback) override;

    // ---- scripting (tests, the player) ----
    SimRemoteConfigAnalytics& ready_after(std::optional<double> s);
    SimRemoteConfigAnalytics& library_ready_after(std::optional<double> s);
    SimRemoteConfigAnalytics& never_ready() { return ready_after(std::nullopt).library_ready_after(std::nullopt); }
    SimRemoteConfigAnalytics& deliver_after(double s);
    SimRemoteConfigAnalytics& remote(std::map<std::string, std::string> values);
    const RemoteConfigScript& script() const { return script_; }
    bool started() const { return started_; }

private:
    std::map<std::string, std::string> server_values();
    Engine& engine_;
    RemoteConfigScript& script_;
    Journal& journal_;
    Deliveries& deliveries_;
    bool started_ = false, initialized_ = false, library_initialized_ = false;
    std::optional<std::map<std::string, std::string>> fetched_;
};

RemoteConfigAnalytics& remote_config_analytics(Engine& engine);

}  // namespace plat::sdk
