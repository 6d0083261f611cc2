#pragma once
// Resumable routines as C++20 coroutines. A routine's first step runs inside the
// call that starts it; every wait, even for zero seconds or for something already
// done, resumes no earlier than the routine pass of the next frame.
//
//   plat::Routine LevelManagement::LoadFromDisk() {
//       auto op = assets.load_async<Level>(address);
//       co_await op;
//       ...
//   }
//
// GCC 12 destroys a capturing lambda written inside a co_await expression twice
// (`co_await wait_until([op] {...})` frees op's state early). Name the condition
// first (`auto ready = [op] {...}; co_await wait_until(ready);`), or await the
// operation itself.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace plat {

struct RoutineWait {
    enum class Kind { None, Frame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::None;
    double due = 0;               // GameSeconds / RealSeconds: clock value to reach
    std::function<bool()> until;  // Until: tested once per frame
    std::int64_t suspended_frame = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();  // logs the error; the routine ends
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !h_ || h_.done(); }
    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
std::int64_t current_frame();
double current_game_time();
double current_real_time();

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        wait.suspended_frame = current_frame();
        h.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// One frame.
inline detail::WaitAwaiter next_frame() { return {{RoutineWait::Kind::Frame, 0, {}, 0}}; }
// Seconds of game time (stand still at time scale 0).
inline detail::WaitAwaiter wait_seconds(double s) {
    return {{RoutineWait::Kind::GameSeconds, detail::current_game_time() + s, {}, 0}};
}
// Seconds of real time (unaffected by the time scale).
inline detail::WaitAwaiter wait_real_seconds(double s) {
    return {{RoutineWait::Kind::RealSeconds, detail::current_real_time() + s, {}, 0}};
}
// Until the condition holds, tested once per frame from the next frame on.
inline detail::WaitAwaiter wait_until(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0, std::move(condition), 0}};
}

}  // namespace plat
