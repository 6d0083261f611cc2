#pragma once
// A process with the monetisation managers in its scene: the events tracker, the
// ad manager (holding a fresh copy of the test's settings at every launch) with its
// two network adapters, and the A/B tester, plus readers of what the simulated back
// ends received.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "monetisation/ABTester.h"
#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdNetworkAppLovin.h"
#include "monetisation/AdsManager.h"
#include "monetisation/EventsTracker.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/sdk_services.h"
#include "platform/testing/harness.h"

namespace monetest {

using VeldrinMonetization::AdsManagement::AdsManager;
using VeldrinMonetization::AdsManagement::AdsSetting;
using VeldrinMonetization::EventsTracking::EventsTracker;

struct SceneOptions {
    bool tracker = true;
    bool manager = true;
    bool tester = true;
    bool adapters = true;  // both network adapters on the ad manager's object
};

// Settings every test starts from: both back ends, logs on, both revenue targets.
inline AdsSetting TestSettings() {
    AdsSetting s;
    s.eventsSdkType = EventsTracker::SDKType(3);
    s.paidEventsSDKs = VeldrinMonetization::AdsManagement::PaidEventsSDKs(5);
    s.showLogsOnDevice = true;
    s.debugLogs = true;
    s.userCashPref = "USER_CASH";
    s.userLevPref = "GAME_LEVEL_CAL";
    return s;
}

class Monetisation {
public:
    explicit Monetisation(AdsSetting settings = TestSettings(), SceneOptions scene = {})
        : Monetisation(std::move(settings), scene, {}) {}
    Monetisation(AdsSetting settings, SceneOptions scene, plat::testing::HarnessOptions options)
        : settings_(std::make_shared<AdsSetting>(std::move(settings))),
          scene_(scene),
          h_([this](plat::Engine& e) { install(e); }, std::move(options)) {}

    plat::testing::Harness& h() { return h_; }
    plat::Engine& engine() { return h_.engine(); }
    AdsSetting& settings() { return *settings_; }  // takes effect at the next launch
    EventsTracker& tracker() { return *EventsTracker::Instance(); }
    AdsManager& manager() { return *AdsManager::Instance(); }

    // Boots and runs until both back ends have started and the user properties are set.
    void boot_ready() {
        h_.boot();
        h_.advance_real(3.0);
    }

    std::vector<plat::sdk::ReceivedCall> calls(const std::string& backend, const std::string& call) {
        std::vector<plat::sdk::ReceivedCall> out;
        for (auto& c : engine().service<plat::sdk::Journal>().calls())
            if (c.backend == backend && c.call == call) out.push_back(c);
        return out;
    }
    // The last event of that name the second back end received (parameters as JSON list).
    std::optional<nlohmann::json> firebase_event(const std::string& name) {
        std::optional<nlohmann::json> found;
        for (auto& c : calls("Firebase", "log_event"))
            if (c.args["name"] == name) found = c.args;
        return found;
    }
    std::optional<nlohmann::json> bytebrew_event(const std::string& name) {
        std::optional<nlohmann::json> found;
        for (auto& c : calls("ByteBrew", "custom_event"))
            if (c.args["name"] == name) found = c.args;
        return found;
    }
    int count_firebase(const std::string& name) {
        int n = 0;
        for (auto& c : calls("Firebase", "log_event")) n += c.args["name"] == name;
        return n;
    }

private:
    void install(plat::Engine& e) {
        plat::sdk::install_services(e);
        e.register_scene(0, [this](plat::Engine& engine) {
            plat::Ref<EventsTracker> tracker;
            if (scene_.tracker) tracker = engine.create_object("EventsTracker").add<EventsTracker>();
            if (scene_.manager) {
                plat::Object& o = engine.create_object("AdsManager");
                auto& m = o.add<AdsManager>();
                // A fresh copy per launch: run-time writes to the settings are never saved.
                if (settings_) m.adsSettings = std::make_shared<AdsSetting>(*settings_);
                m.eventsTracker = tracker;
                if (scene_.adapters) {
                    m.admob = &o.add<VeldrinMonetization::AdsManagement::AdNetworkAdmob>();
                    m.applovin = &o.add<VeldrinMonetization::AdsManagement::AdNetworkAppLovin>();
                }
            }
            if (scene_.tester) engine.create_object("ABTester").add<ABTester>();
        });
    }
    std::shared_ptr<AdsSetting> settings_;
    SceneOptions scene_;
    plat::testing::Harness h_;
};

// Parameters of a journal event as (name, value, type) for table comparisons.
struct Param {
    std::string name;
    nlohmann::json value;
    std::string type;
    bool operator==(const Param&) const = default;
};
inline std::vector<Param> params_of(const nlohmann::json& event) {
    std::vector<Param> out;
    for (auto& p : event["parameters"]) out.push_back({p["name"], p["value"], p["type"]});
    return out;
}
inline std::ostream& operator<<(std::ostream& os, const Param& p) {
    return os << p.name << "=" << p.value.dump() << ":" << p.type;
}

}  // namespace monetest
