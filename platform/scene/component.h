#pragma once
// The base of every game component. The engine calls the hooks below; a component
// overrides the ones it needs. Routines and delayed calls belong to the component
// that started them and die with it.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/ref.h"
#include "platform/core/small_blocks.h"
#include "platform/scene/component_cast.h"
#include "platform/scene/methods.h"
#include "platform/sched/routine.h"

namespace plat {

class Engine;
class Object;
class Collider;

using RoutineId = std::uint64_t;

// The per-frame passes a component takes part in. A pass visits only the
// components whose class overrides its hook, so the many components with none
// (renderers, colliders, widgets) cost the frame nothing.
enum PassHook : std::uint8_t {
    kFirstFrameHook = 1,
    kFrameHook = 2,
    kPhysicsStepHook = 4,
    kAfterFrameHook = 8,
    kAppPauseHook = 16,
    kTriggerHook = 32,  // on_trigger_contact or on_trigger_exit: told of contacts
    kAllPassHooks = 63,
};

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // ---- hooks, in the order they first run ----
    virtual void on_create() {}        // once, when the object is first active
    virtual void on_enable() {}        // every time it becomes enabled and active
    virtual void on_first_frame() {}   // once, in the frame after it was enabled
    virtual void on_frame() {}         // every frame (game-time delta: engine().time().delta())
    virtual void on_physics_step() {}  // every fixed step
    virtual void on_after_frame() {}   // after every frame's updates
    virtual void on_ik_pass(int /*layer*/) {}
    virtual void on_trigger_contact(Object& /*other*/) {}
    virtual void on_trigger_exit(Object& /*other*/) {}
    virtual void on_app_pause(bool /*paused*/) {}
    virtual void on_disable() {}
    virtual void on_destroy() {}  // only if on_create ran
    // Names for delayed calls, routines started by name, buttons and animation events.
    virtual void describe(Methods&) {}
    // Lower runs first in every pass (creation, enable, first frame, frame). Ties: creation order.
    virtual int execution_order() const { return 0; }

    Object& object() const { return *object_; }
    // Components come from the small-block pool (see small_blocks.h); one aligned
    // beyond what the pool promises comes from the general allocator.
    static void* operator new(std::size_t size) { return SmallBlocks::allocate(size); }
    static void operator delete(void* p, std::size_t size) { SmallBlocks::deallocate(p, size); }
    static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
    static void operator delete(void* p, std::size_t, std::align_val_t a) { ::operator delete(p, a); }

    Engine& engine() const;
    bool alive() const { return alive_; }
    // The component's life, which references share; made when first asked for.
    LifeToken life_token() const {
        if (!life_) {
            life_ = LifeToken::make();
            life_->alive = alive_;
        }
        return life_;
    }

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool is_active_and_enabled() const { return hook_enabled_; }
    bool created() const { return created_; }
    std::uint64_t creation_index() const { return index_; }
    // The execution order the engine's passes go by: the class's, asked once the
    // component is added (nearly every class keeps the default, and asks nothing).
    int pass_order() const { return ordered_ ? execution_order() : 0; }

    // ---- routines ----
    RoutineId start_routine(std::string_view name);  // by name, from describe()
    RoutineId start_routine(Routine routine, std::string_view name = {});
    void stop_routine(std::string_view name);
    void stop_routine(RoutineId id);
    void stop_all_routines();

    // ---- delayed calls by method name, in game time ----
    void call_later(std::string_view method, double delay);
    void call_repeating(std::string_view method, double first_delay, double period);
    void cancel_call(std::string_view method);
    void cancel_all_calls();
    bool is_call_pending(std::string_view method) const;

    // Runs a named method (or starts a named routine) as a button or animation event would.
    // Unknown names write an error line.
    void invoke(std::string_view name, const MethodArg& arg = {});
    Methods& methods();

    // Which pass hooks this component's class overrides (see PassHook).
    std::uint8_t pass_hooks() const { return pass_hooks_; }

protected:
    // For engine parts that keep something derived from where their object is (a
    // collider's world shape). Set in the constructor: from then on the engine
    // calls on_placement_changed when a transform write reaches the object or an
    // ancestor, and with `hierarchy` set when its chain of parents, or a body on
    // it, may have changed. Objects with no such component below them pay nothing.
    void watch_placement() { watches_placement_ = true; }
    virtual void on_placement_changed(bool /*hierarchy*/) {}
    // For components whose presence decides what the watchers below belong to (a
    // physics body): adding or destroying one tells the watchers below.
    void mark_as_body() { is_body_ = true; }

private:
    friend class Engine;
    friend class Object;
    template <class T>
    friend T* component_cast(Component* c);
    void die();  // reads as destroyed from now on, to itself and to every reference
    Object* object_ = nullptr;
    mutable LifeToken life_;
    std::unique_ptr<Methods> methods_;
    std::uint64_t index_ = 0;                  // creation order
    std::int64_t enabled_frame_ = -1;          // frame in which it first became enabled and active
    std::uint32_t class_ = detail::kNoClass;   // set from the type by Object::add (see component_cast.h)
    std::uint8_t pass_hooks_ = kAllPassHooks;  // set from the type by Object::add
    bool alive_ = true;
    bool enabled_ = true;
    bool created_ = false;  // creation hook started
    bool awake_ = false;    // creation hook finished: destroy hook will run
    bool hook_enabled_ = false;
    bool started_ = false;
    bool pending_build_ = false;   // added inside an open build scope
    bool awaiting_start_ = false;  // in the engine's list for the first-frame pass
    bool watches_placement_ = false;
    bool is_body_ = false;
    bool ordered_ = false;  // its class runs at an execution order other than 0
};

namespace detail {
// A hook counts as T's own unless T plainly inherits Component's empty one. A hook
// that cannot be named here (an overload, or an override that is not public)
// counts as its own: visiting a component for nothing is harmless, skipping one
// is not.
template <class T>
constexpr std::uint8_t pass_hooks_of() {
    using Plain = void (Component::*)();
    std::uint8_t h = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_first_frame), Plain>; }) h |= kFirstFrameHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_frame), Plain>; }) h |= kFrameHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_physics_step), Plain>; }) h |= kPhysicsStepHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_after_frame), Plain>; }) h |= kAfterFrameHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_app_pause), void (Component::*)(bool)>; })
        h |= kAppPauseHook;
    using Contact = void (Component::*)(Object&);
    if constexpr (
        !requires { requires std::is_same_v<decltype(&T::on_trigger_contact), Contact>; } ||
        !requires { requires std::is_same_v<decltype(&T::on_trigger_exit), Contact>; })
        h |= kTriggerHook;
    return h;
}
}  // namespace detail

template <class T>
T* component_cast(Component* c) {
    const std::uint32_t cls = c->class_;
    if (cls < detail::kCastSlots) {
        const std::int32_t e = detail::cast_table<std::remove_cv_t<T>>[cls].load(std::memory_order_relaxed);
        if (e == 2) return nullptr;
        if (e & 1) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + (e - 1) / 2);
    }
    return detail::slow_cast<T>(c, cls);
}

}  // namespace plat
