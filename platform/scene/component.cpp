/*
 * Forwards a component's routines, delayed calls and enable changes to the engine, reached through
 * the owning object, so none of these work in a constructor, where object_ is still null. Names
 * are looked up in a table that describe() fills on first use.
 */
#include "platform/scene/component.h"

#include "platform/scene/engine.h"

namespace plat {

std::uint32_t detail::new_component_class() {
    static std::atomic<std::uint32_t> next{0};
    // Returns the value before the add: the first class gets 0, the next 1.
    return next.fetch_add(1, std::memory_order_relaxed);
}

Component::Component() = default;
Component::~Component() { die(); }

void Component::die() {
    alive_ = false;
    // With no token yet there is nothing to mark; life_token() copies alive_ if one is made later.
    if (life_) life_->alive = false;
}

Engine& Component::engine() const { return object_->engine(); }

void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Inside an open build scope only the flag changes; the scope's end acts on it.
    if (alive() && !pending_build_) engine().run_enable_state(*this);
}

RoutineId Component::start_routine(std::string_view name) {
    Routine r;
    if (!methods().make_routine(name, r)) {
        engine().log().error("No routine named '" + std::string(name) + "' on " + object_->name());
        return 0;
    }
    return engine().start_routine(*this, std::move(r), std::string(name));
}

RoutineId Component::start_routine(Routine routine, std::string_view name) {
    return engine().start_routine(*this, std::move(routine), std::string(name));
}

void Component::stop_routine(std::string_view name) { engine().stop_routines(*this, name); }
void Component::stop_routine(RoutineId id) { engine().stop_routine(id); }
void Component::stop_all_routines() { engine().stop_all_routines(*this); }

// The period of -1 means once: the engine repeats a call only when its period is above 0.
void Component::call_later(std::string_view method, double delay) { engine().schedule_call(*this, method, delay, -1); }
void Component::call_repeating(std::string_view method, double first_delay, double period) {
    engine().schedule_call(*this, method, first_delay, period);
}
void Component::cancel_call(std::string_view method) { engine().cancel_calls(*this, method); }
void Component::cancel_all_calls() { engine().cancel_all_calls(*this); }
bool Component::is_call_pending(std::string_view method) const { return engine().call_pending(*this, method); }

Methods& Component::methods() {
    if (!methods_) {
        methods_ = std::make_unique<Methods>(*this);
        describe(*methods_);
    }
    return *methods_;
}

void Component::invoke(std::string_view name, const MethodArg& arg) {
    Methods& m = methods();
    // Routines are checked first, and starting one drops `arg`.
    if (m.is_routine(name)) {
        start_routine(name);
        return;
    }
    if (!m.call(name, arg)) engine().log().error("No method named '" + std::string(name) + "' on " + object_->name());
}

}  // namespace plat
