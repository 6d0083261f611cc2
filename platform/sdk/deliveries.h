#pragma once
// The main-thread side of every simulated SDK: a callback an SDK "delivers" is
// posted here with a delay in real seconds and runs on the engine's main thread in
// the services phase of the first frame at or after its due time (due order, then
// posting order). Something posted while the queue drains waits for the next frame,
// so no callback ever runs inside the call that asked for it.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/service.h"

namespace plat {
class Engine;
}

namespace plat::sdk {

class Deliveries : public Service {
public:
    explicit Deliveries(Engine& engine);

    void post(double delay_real_seconds, std::function<void()> fn, const char* what = "SDK callback");
    std::size_t pending() const { return queue_.size(); }

private:
    struct Entry {
        double due;
        std::uint64_t seq;
        std::function<void()> fn;
        const char* what;
    };
    void drain();
    Engine& engine_;
    std::vector<Entry> queue_;
    std::uint64_t seq_ = 0;
};

}  // namespace plat::sdk
