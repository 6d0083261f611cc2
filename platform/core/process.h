#pragma once
// Process-wide state of the simulated app process: which log is current and the
// registry of the game's static fields, which a relaunch resets to their initial values.
#include <functional>

namespace plat {

class Log;

Log* current_process_log();
void set_current_process_log(Log* log);

// Called by every ProcessStatic on first use; reset_process_statics() runs all resets.
void register_process_static(std::function<void()> reset);
void reset_process_statics();

// A static field of game code. It survives scene reloads but a new (simulated)
// process starts it again from its initial value, as a real relaunch would.
template <class T>
class ProcessStatic {
public:
    ProcessStatic() = default;
    ProcessStatic(T initial) : initial_(initial), value_(initial) {}

    T& get() {
        enrol();
        return value_;
    }
    const T& get() const {
        const_cast<ProcessStatic*>(this)->enrol();
        return value_;
    }
    operator const T&() const { return get(); }
    ProcessStatic& operator=(const T& v) {
        get() = v;
        return *this;
    }
    T* operator->() { return &get(); }

private:
    void enrol() {
        if (enrolled_) return;
        enrolled_ = true;
        register_process_static([this] { value_ = initial_; });
    }
    T initial_{};
    T value_{};
    bool enrolled_ = false;
};

}  // namespace plat
