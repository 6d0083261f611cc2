#pragma once
// The readable record of everything the game hands to the simulated SDK services.
// Each call is one JSON object per line in <data dir>/sdk_events.jsonl:
//   {"launch":2,"time":1.25,"frame":75,"backend":"Firebase","call":"log_event","args":{...}}
// "time" is real seconds since that launch started. The same calls are kept in the
// outside world, so what a back end has received survives a relaunch of the app.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/service.h"

namespace plat {
class Engine;
}

namespace plat::sdk {

struct ReceivedCall {
    int launch = 0;
    double time = 0;
    std::int64_t frame = 0;
    std::string backend;
    std::string call;
    nlohmann::json args;
};

// The server side of all back ends: survives relaunches, gone with a fresh install.
struct JournalWorld {
    std::vector<ReceivedCall> calls;
    int launches = 0;
};

class Journal : public Service {
public:
    static constexpr const char* kFileName = "sdk_events.jsonl";

    explicit Journal(Engine& engine);

    void record(std::string_view backend, std::string_view call, nlohmann::json args = nlohmann::json::object());

    // Every call received, all launches of the install, in order.
    const std::vector<ReceivedCall>& calls() const { return world_.calls; }
    std::vector<ReceivedCall> calls_of(std::string_view backend) const;
    int launch() const { return launch_; }
    // Empty when the engine has no data folder (then nothing is written).
    const std::filesystem::path& file() const { return file_; }

private:
    Engine& engine_;
    JournalWorld& world_;
    int launch_;
    std::filesystem::path file_;
    bool write_failed_ = false;
};

}  // namespace plat::sdk
