#pragma once
// The main-thread side of every simulated SDK: a callback an SDK "delivers" is
// posted here with a delay in real seconds and runs on the engine's main thread in
// the services phase of the first frame at or after its due time (due order, then
// posting order). Something posted while the queue drains waits for the next frame,
// so no callback ever runs inside the call that asked for it.
//
// An SDK that calls back on a thread of its own hands its callbacks in through
// post_from_any_thread: they run on the main thread at the next drain, so game
// code only ever runs on the main thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/scene/service.h"

namespace plat {
class Engine;
}

namespace plat::sdk {

class Deliveries : public Service {
public:
    explicit Deliveries(Engine& engine);

    // Main thread only (it reads the engine's clock).
    void post(double delay_real_seconds, std::function<void()> fn, const char* what = "SDK callback");
    // Any thread: due at once, run in the next services phase.
    void post_from_any_thread(std::function<void()> fn, const char* what = "SDK callback");
    std::size_t pending() const;

private:
    struct Entry {
        double due;
        std::uint64_t seq;
        std::function<void()> fn;
        const char* what;
    };
    void drain();
    Engine& engine_;
    mutable std::mutex mutex_;
    std::vector<Entry> queue_;
    std::uint64_t seq_ = 0;
};

}  // namespace plat::sdk
