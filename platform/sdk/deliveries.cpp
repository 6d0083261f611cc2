/*
 * Holds callbacks in one mutex-guarded queue and runs the due ones from a services phase hook.
 * Each drain splits the queue under the lock, then sorts and runs its share.
 */
#include "platform/sdk/deliveries.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace plat::sdk {

Deliveries::Deliveries(Engine& engine) : engine_(engine) {
    engine.add_phase_hook(Phase::Services, [this] { drain(); });
}

void Deliveries::post(double delay_real_seconds, std::function<void()> fn, const char* what) {
    std::lock_guard lock(mutex_);
    // A negative delay counts as zero.
    queue_.push_back({engine_.time().real_time() + std::max(0.0, delay_real_seconds), seq_++, std::move(fn), what});
}

void Deliveries::post_from_any_thread(std::function<void()> fn, const char* what) {
    std::lock_guard lock(mutex_);
    // Due time 0.0 needs no clock reading off the main thread and counts as due at the next drain.
    queue_.push_back({0.0, seq_++, std::move(fn), what});
}

std::size_t Deliveries::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void Deliveries::drain() {
    // The tiny margin keeps rounding from pushing a callback one frame later.
    const double now = engine_.time().real_time() + 1e-9;
    auto is_due = [now](const Entry& e) { return e.due <= now; };
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        if (std::none_of(queue_.begin(), queue_.end(), is_due)) return;  // most frames: leave the queue be
        // The queue is replaced before anything runs, so what the callbacks post waits for the next frame.
        std::vector<Entry> waiting;
        for (auto& e : queue_) (is_due(e) ? due : waiting).push_back(std::move(e));
        queue_ = std::move(waiting);
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    // The lock is released by now, so a callback may post again without deadlock.
    for (auto& e : due) engine_.guarded(e.what, e.fn);
}

}  // namespace plat::sdk
