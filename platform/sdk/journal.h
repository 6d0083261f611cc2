#pragma once
// The readable record of everything the game hands to the simulated SDK services.
// Each call is one JSON object per line in <data dir>/sdk_events.jsonl:
//   {"launch":2,"time":1.25,"frame":75,"backend":"Firebase","call":"log_event","args":{...}}
// "launch" counts the launches of the install (one more than the last the file
// holds), "time" is real seconds since that launch started. The same calls are
// kept in the outside world, so what a back end has received survives a relaunch.
//
// The file stays one JSON object per line whatever happens to it: a line cut
// short by a killed process is followed by a fresh line, texts that are not
// UTF-8 are written replaced, long texts clipped, and a write that fails (a full
// device) is warned about once without stopping the call that made it. Past
// kMaxFileBytes the older lines move to sdk_events.jsonl.1; where they cannot (a
// directory in its place, say) that is said once and the file grows on. Anything other than a
// regular file in its place (a FIFO, a link) is left alone and nothing is written.
#include <cstddef>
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

// The launch number of the last whole line near the end of a journal's file that
// says one (only its last 64 KiB are read); 0 when none does or the file cannot be
// read. The file is outside text: fragments, edits and garbage are passed over.
int last_launch_of(const std::filesystem::path& file);

class Journal : public Service {
public:
    static constexpr const char* kFileName = "sdk_events.jsonl";
    static constexpr std::size_t kMaxFileBytes = 8 << 20;
    static constexpr std::size_t kMaxTextBytes = 1024;  // per text in a line

    explicit Journal(Engine& engine);
    ~Journal() override;
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void record(std::string_view backend, std::string_view call, nlohmann::json args = nlohmann::json::object());

    // Every call received, all launches of the install, in order.
    const std::vector<ReceivedCall>& calls() const { return world_.calls; }
    std::vector<ReceivedCall> calls_of(std::string_view backend) const;
    int launch() const { return launch_; }
    // Empty when the engine has no data folder (then nothing is written).
    const std::filesystem::path& file() const { return file_; }

private:
    void open_file();
    void rotate();
    void write_line(const std::string& line);
    Engine& engine_;
    JournalWorld& world_;
    int launch_ = 0;
    std::filesystem::path file_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
    bool needs_newline_ = false;  // the file ends in a fragment
    bool warned_ = false;
    bool rotation_failed_ = false;  // the older lines could not be moved: the file grows on
};

}  // namespace plat::sdk
