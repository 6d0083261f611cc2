#include "platform/sdk/journal.h"

#include <fstream>

#include "platform/scene/engine.h"

namespace plat::sdk {

Journal::Journal(Engine& engine)
    : engine_(engine), world_(engine.world().get<JournalWorld>()), launch_(++world_.launches) {
    if (!engine.config().data_dir.empty()) file_ = engine.config().data_dir / kFileName;
}

void Journal::record(std::string_view backend, std::string_view call, nlohmann::json args) {
    ReceivedCall c{
        launch_,        engine_.time().real_time(), engine_.frame_count(), std::string(backend), std::string(call),
        std::move(args)};
    if (!file_.empty() && !write_failed_) {
        nlohmann::ordered_json line;
        line["launch"] = c.launch;
        line["time"] = c.time;
        line["frame"] = c.frame;
        line["backend"] = c.backend;
        line["call"] = c.call;
        line["args"] = nlohmann::ordered_json::parse(c.args.dump());
        std::ofstream out(file_, std::ios::app);
        out << line.dump() << '\n';
        if (!out) {
            // Keep playing without the log; say so once.
            write_failed_ = true;
            engine_.log().warning("SDK journal: cannot write " + file_.string());
        }
    }
    world_.calls.push_back(std::move(c));
}

std::vector<ReceivedCall> Journal::calls_of(std::string_view backend) const {
    std::vector<ReceivedCall> out;
    for (auto& c : world_.calls)
        if (c.backend == backend) out.push_back(c);
    return out;
}

}  // namespace plat::sdk
