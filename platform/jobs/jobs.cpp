/*
 * Splits an index range into batches that worker threads and the waiting caller run side by side.
 * A job's state is shared by its handle, the queue and the workers running it, so it lives until
 * the last of them lets go. Waiting on a handle also runs unclaimed batches, so a job finishes
 * even with no workers.
 */
#include "platform/jobs/jobs.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace plat {
namespace detail {

struct JobState {
    std::function<void(int)> step;
    int n = 0, batch = 1, batches = 0;
    std::atomic<int> next{0};
    std::atomic<int> remaining{0};
    std::mutex m;
    std::condition_variable finished;
    std::exception_ptr error;
    bool rethrown = false;

    // Claimed is not finished: the last batches may still be running, which only `remaining`
    // tells.
    bool all_claimed() const { return next.load() >= batches; }

    // Claims and runs batches until none is left.
    void run_batches() {
        for (;;) {
            int b = next.fetch_add(1);
            if (b >= batches) return;
            int begin = b * batch, end = std::min(n, begin + batch);
            try {
                // A throw skips the rest of its own batch only; the other batches still run, and
                // the first error stored is kept.
                for (int i = begin; i < end; ++i) step(i);
            } catch (...) {
                std::lock_guard lock(m);
                if (!error) error = std::current_exception();
            }
            // fetch_sub returns the old value, so 1 marks the last batch. Notifying under the lock
            // keeps a waiter from missing it between its test and its sleep.
            if (remaining.fetch_sub(1) == 1) {
                std::lock_guard lock(m);
                finished.notify_all();
            }
        }
    }
    void wait() {
        run_batches();
        std::unique_lock lock(m);
        finished.wait(lock, [this] { return remaining.load() == 0; });
    }
};

}  // namespace detail

// ---------------------------------------------------------------- handle
JobHandle& JobHandle::operator=(JobHandle&& o) noexcept {
    if (this != &o) {
        if (state_) state_->wait();
        state_ = std::move(o.state_);
    }
    return *this;
}

// Waits but does not throw: an error surfaces only through complete().
JobHandle::~JobHandle() {
    if (state_) state_->wait();
}

void JobHandle::complete() {
    if (!state_) return;
    state_->wait();
    // Read without the lock, since no batch is running after wait(). A second complete() does not
    // throw again.
    if (state_->error && !state_->rethrown) {
        state_->rethrown = true;
        std::rethrow_exception(state_->error);
    }
}

bool JobHandle::is_completed() const { return !state_ || state_->remaining.load() == 0; }

// ---------------------------------------------------------------- service
Jobs::Jobs(Engine&) {}

Jobs::~Jobs() { stop_workers(); }

void Jobs::set_worker_count(int n) {
    stop_workers();
    std::lock_guard lock(mutex_);
    stopping_ = false;
    for (int i = 0; i < std::max(0, n); ++i) workers_.emplace_back([this] { worker_loop(); });
}

void Jobs::stop_workers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();  // what was queued is finished by the waiting callers
    }
    wake_.notify_all();
    // A worker inside run_batches() leaves only when its job has no batch left to claim, so this
    // join can take that long.
    for (auto& t : workers_) t.join();
    workers_.clear();
}

void Jobs::worker_loop() {
    for (;;) {
        std::shared_ptr<detail::JobState> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = queue_.front();
            // A job stays at the front while it has unclaimed batches, so several workers can
            // share it.
            if (job->all_claimed()) {
                queue_.pop_front();
                continue;
            }
        }
        job->run_batches();
    }
}

JobHandle Jobs::parallel_for(int n, int batch, std::function<void(int)> step) {
    auto s = std::make_shared<detail::JobState>();
    s->step = std::move(step);
    s->n = std::max(0, n);
    s->batch = std::max(1, batch);
    // Rounds up: n = 10 with batch = 4 gives 13 / 4 = 3 batches, covering 0-3, 4-7 and 8-9.
    s->batches = (s->n + s->batch - 1) / s->batch;
    s->remaining = s->batches;
    if (s->batches > 0 && !workers_.empty()) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(s);
        }
        wake_.notify_all();
    }
    return JobHandle(std::move(s));
}

JobHandle parallel_for(int n, int batch, std::function<void(int)> step) {
    return Engine::current().service<Jobs>().parallel_for(n, batch, std::move(step));
}

}  // namespace plat
