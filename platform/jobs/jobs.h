#pragma once
// Parallel-for jobs. A job splits indices 0..n-1 into batches; the caller waits for
// it with complete(), which also runs batches on the calling thread. With no
// worker threads (the default) every batch runs inside complete(), in index order,
// so runs repeat exactly; with workers, steps must write only their own index.
// An error raised by a step is raised again by complete() on the calling thread.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/scene/service.h"

namespace plat {

class Engine;

namespace detail {
struct JobState;
}

class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<detail::JobState> s) : state_(std::move(s)) {}
    JobHandle(JobHandle&&) noexcept = default;
    JobHandle& operator=(JobHandle&& o) noexcept;
    JobHandle(const JobHandle&) = delete;
    JobHandle& operator=(const JobHandle&) = delete;
    ~JobHandle();  // a job is never left running: waits (errors are dropped here)

    void complete();
    bool is_completed() const;

private:
    std::shared_ptr<detail::JobState> state_;
};

class Jobs : public Service {
public:
    explicit Jobs(Engine& engine);
    ~Jobs() override;

    // 0 = inline. Jobs already scheduled still finish through complete().
    void set_worker_count(int n);
    int worker_count() const { return static_cast<int>(workers_.size()); }

    JobHandle parallel_for(int n, int batch, std::function<void(int)> step);

private:
    void worker_loop();
    void stop_workers();

    std::vector<std::thread> workers_;
    std::deque<std::shared_ptr<detail::JobState>> queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

// A job on the running engine's job service.
JobHandle parallel_for(int n, int batch, std::function<void(int)> step);

}  // namespace plat
