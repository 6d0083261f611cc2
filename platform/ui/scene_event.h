#pragma once
// An event wired in the scene. Listeners authored with the scene name a target
// component, one of its named methods (see Component::describe) and optionally an
// argument: none, a bound value, or the event's own argument. Code adds run-time
// listeners on top. Raising the event runs the scene listeners first, in the
// order they were authored, then the run-time ones in the order they were added.
// Each listener is its own callback: an error in one is logged and the rest run.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/methods.h"
#include "platform/scene/object.h"

namespace plat {

struct SceneListener {
    enum class Pass { Nothing, Bound, EventArgument };
    Ref<Component> target;
    std::string method;
    Pass pass = Pass::Nothing;
    MethodArg bound;
};

namespace detail {
inline MethodArg to_method_arg(int v) { return v; }
inline MethodArg to_method_arg(float v) { return v; }
inline MethodArg to_method_arg(bool v) { return v; }
inline MethodArg to_method_arg(const std::string& v) { return v; }
inline MethodArg to_method_arg(Object* v) { return Ref<Object>(v); }
inline MethodArg to_method_arg(const Ref<Object>& v) { return v; }
inline MethodArg to_method_arg(Component* v) { return Ref<Component>(v); }
inline MethodArg to_method_arg(const Ref<Component>& v) { return v; }
void run_scene_listener(const SceneListener& l, const MethodArg& event_arg);
}  // namespace detail

template <class... Args>
class SceneEvent {
public:
    // ---- authored with the scene ----
    void bind(Component& target, std::string method) {
        scene_.push_back({Ref<Component>(target), std::move(method), SceneListener::Pass::Nothing, {}});
    }
    void bind(Component& target, std::string method, MethodArg bound) {
        scene_.push_back({Ref<Component>(target), std::move(method), SceneListener::Pass::Bound, std::move(bound)});
    }
    // Passes the event's own argument on (events with one argument).
    void bind_forwarding(Component& target, std::string method) requires(sizeof...(Args) == 1) {
        scene_.push_back({Ref<Component>(target), std::move(method), SceneListener::Pass::EventArgument, {}});
    }
    const std::vector<SceneListener>& scene_listeners() const { return scene_; }

    // ---- run-time listeners ----
    void add_listener(std::function<void(Args...)> fn, const void* owner = nullptr) {
        runtime_.add(std::move(fn), owner);
    }
    template <class C>
    void add_listener(C* obj, void (C::*method)(Args...)) {
        runtime_.add(obj, method);
    }
    template <class C>
    void remove_listener(C* obj, void (C::*method)(Args...)) {
        runtime_.remove(obj, method);
    }
    void remove_listeners_of(const void* owner) { runtime_.remove_owner(owner); }
    // Removes the run-time listeners; the scene's stay.
    void remove_all_listeners() { runtime_.clear(); }
    std::size_t runtime_listener_count() const { return runtime_.size(); }

    void invoke(Args... args) {
        MethodArg event_arg;
        if constexpr (sizeof...(Args) == 1) event_arg = (detail::to_method_arg(args), ...);
        auto scene = scene_;  // a listener may rewire the event
        for (auto& l : scene) detail::run_scene_listener(l, event_arg);
        runtime_(args...);
    }
    void operator()(Args... args) { invoke(args...); }

private:
    std::vector<SceneListener> scene_;
    Signal<Args...> runtime_;
};

}  // namespace plat
