/*
 * Simulates an analytics and remote configuration SDK: events are only written to the journal,
 * while configuration values are fetched and then read by key. A fetch merges the data folder's
 * file with the scripted values after a delay and keeps the result as a snapshot. Reads use that
 * snapshot, or the caller's fallback before the first delivery. Start-up sets two independent
 * flags after their scripted delays, and neither events nor fetches wait for them.
 */
#include "platform/sdk/remote_config_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/core/utf8.h"
#include "platform/scene/engine.h"
#include "platform/sdk/deliveries.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/remote_config_file.h"
#include "platform/sdk/value_json.h"

namespace plat::sdk {

// The switch has no default, so a value outside the enum falls through to "?", and the journal
// line is still written.
const char* progression_type_name(ProgressionType t) {
    switch (t) {
        case ProgressionType::Started: return "Started";
        case ProgressionType::Completed: return "Completed";
        case ProgressionType::Failed: return "Failed";
        case ProgressionType::Retry: return "Retry";
    }
    return "?";
}

SimRemoteConfigAnalytics::SimRemoteConfigAnalytics(Engine& engine)
    : engine_(engine),
      script_(engine.world().get<RemoteConfigScript>()),
      journal_(engine.service<Journal>()),
      deliveries_(engine.service<Deliveries>()) {}

void SimRemoteConfigAnalytics::start() {
    journal_.record(kBackend, "start");
    // Later calls are journaled but post no second pair of timers.
    if (started_) return;
    started_ = true;
    // Each delay is optional on its own: without one the matching flag stays false for this
    // instance. The order in which the two flags are set depends only on the delays.
    if (script_.ready_after)
        deliveries_.post(*script_.ready_after, [this] {
            initialized_ = true;
            journal_.record(kBackend, "initialized");
        });
    if (script_.library_ready_after)
        deliveries_.post(*script_.library_ready_after, [this] {
            library_initialized_ = true;
            journal_.record(kBackend, "library_initialized");
        });
}

void SimRemoteConfigAnalytics::custom_event(const std::string& name) {
    journal_.record(kBackend, "custom_event", {{"name", name}});
}

// Writes a "parameters" key even when the attributes are empty, whereas the overload without
// attributes leaves the key out.
void SimRemoteConfigAnalytics::custom_event(const std::string& name, const Attributes& parameters) {
    journal_.record(kBackend, "custom_event", {{"name", name}, {"parameters", to_json(parameters)}});
}

void SimRemoteConfigAnalytics::progression_event(ProgressionType type, const std::string& environment,
                                                 const std::string& stage, const std::string& level) {
    journal_.record(
        kBackend, "progression_event",
        {{"type", progression_type_name(type)}, {"environment", environment}, {"stage", stage}, {"level", level}});
}

void SimRemoteConfigAnalytics::custom_user_attribute(const std::string& key, const std::string& value) {
    journal_.record(kBackend, "user_attribute", {{"key", key}, {"value", value}});
}

// The float price is widened to double in the JSON, so 4.5 is written exactly while 0.99 appears
// as about 0.99000001.
void SimRemoteConfigAnalytics::in_app_purchase(const std::string& store, const std::string& currency, float price,
                                               const std::string& item_id, const std::string& category) {
    journal_.record(
        kBackend, "in_app_purchase",
        {{"store", store}, {"currency", currency}, {"price", price}, {"item_id", item_id}, {"category", category}});
}

// Builds the full set of values for one delivery. Without a data folder only the scripted values
// are served.
std::map<std::string, std::string> SimRemoteConfigAnalytics::server_values() {
    std::map<std::string, std::string> values;
    const auto& dir = engine_.config().data_dir;
    if (!dir.empty()) {
        const auto path = dir / kRemoteFile;
        RemoteConfigFile file = read_remote_config(path);
        for (auto& [key, why] : file.dropped)
            engine_.log().warning("Remote configuration: the value \"" + printable(key) + "\" of " + path.string() +
                                  " is dropped: " + why);
        if (!file.problems.empty() || !file.dropped.empty()) {
            std::string problems;
            // Joins the messages with "; " and puts none before the first. The count of dropped
            // values follows as one more entry, since each was already named in its own warning.
            for (auto& p : file.problems) problems += (problems.empty() ? "" : "; ") + p;
            if (!file.dropped.empty())
                problems += (problems.empty() ? "" : "; ") + std::to_string(file.dropped.size()) +
                            (file.dropped.size() == 1 ? " value dropped" : " values dropped");
            const std::size_t kept = file.values.size();
            // A file that read, less some values, is not a file that cannot be read.
            const bool unread = !file.problems.empty() && kept == 0;
            // With 2 values dropped and 3 kept, the line ends "2 values dropped; serving the 3
            // values that read". If all are dropped but the file had no other problem, it still
            // says "file" and not "cannot read", and ends "serving no values".
            engine_.log().error((unread ? "Remote configuration: cannot read " + path.string()
                                        : "Remote configuration file " + path.string()) +
                                ": " + problems +
                                (kept == 0   ? "; serving no values"
                                 : kept == 1 ? "; serving the 1 value that reads"
                                             : "; serving the " + std::to_string(kept) + " values that read"));
        }
        // Moved only after the count of kept values was taken for the message above.
        values = std::move(file.values);
    }
    // Scripted values go in last and win: a file with a=1 and b=2 and a script with b=5 serve a=1
    // and b=5.
    for (auto& [k, v] : script_.remote) values[k] = v;
    return values;
}

void SimRemoteConfigAnalytics::request_remote_config_update(std::function<void()> done) {
    journal_.record(kBackend, "remote_config_request");
    deliveries_.post(
        script_.deliver_after,
        [this, done = std::move(done)] {
            // Read at delivery, so changes to the file or script made after the request still
            // count. The whole snapshot is replaced, so a key no longer served goes back to its
            // fallback. It is set before done runs, so the callback can read the new values.
            fetched_ = server_values();
            // Parentheses matter: with braces the JSON library may wrap the map in an array
            // instead of making an object.
            nlohmann::json values(*fetched_);
            journal_.record(kBackend, "remote_config_delivered", {{"values", values}});
            if (done) done();
        },
        "remote configuration callback");
}

std::string SimRemoteConfigAnalytics::remote_value(const std::string& key, const std::string& fallback) {
    std::string value = fallback;
    if (fetched_) {
        auto it = fetched_->find(key);
        // A key served with an empty text returns that empty text; the fallback is only for a
        // missing key or when nothing has been delivered yet.
        if (it != fetched_->end()) value = it->second;
    }
    journal_.record(kBackend, "remote_value", {{"key", key}, {"default", fallback}, {"value", value}});
    return value;
}

// Read when start is first called; a change after that does not affect timers already posted.
SimRemoteConfigAnalytics& SimRemoteConfigAnalytics::ready_after(std::optional<double> s) {
    script_.ready_after = s;
    return *this;
}
SimRemoteConfigAnalytics& SimRemoteConfigAnalytics::library_ready_after(std::optional<double> s) {
    script_.library_ready_after = s;
    return *this;
}
// Applies to requests made from now on; one already posted keeps its delay.
SimRemoteConfigAnalytics& SimRemoteConfigAnalytics::deliver_after(double s) {
    script_.deliver_after = s;
    return *this;
}
// Replaces the whole scripted map instead of adding to it. The game sees the change only after the
// next delivery, since reads use the last snapshot.
SimRemoteConfigAnalytics& SimRemoteConfigAnalytics::remote(std::map<std::string, std::string> values) {
    script_.remote = std::move(values);
    return *this;
}

RemoteConfigAnalytics& remote_config_analytics(Engine& engine) { return engine.service<SimRemoteConfigAnalytics>(); }

}  // namespace plat::sdk
