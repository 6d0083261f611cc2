#pragma once
// The tween service: values of scene objects and components moved towards a goal
// over time, stepped once a frame in the tween phase.
//
//   auto& tw = engine.service<plat::Tweens>();
//   tw.scale(panel, {1.2f, 1.2f, 1.2f}, 0.5).delay(0.1).on_complete([&] { ... });
//
// Rules every tween follows:
// - It is bound to a target (an object or a component). When the target dies (it
//   is destroyed, or a scene reload removes it) the tween is dropped silently:
//   no completion callback.
// - Game time by default (it stands still at time scale 0); real_time() opts out.
// - A tween made during a frame first advances in the next frame's tween step;
//   its delay starts counting there.
// - The start value is read when the tween starts, i.e. when its delay ends, so a
//   value set after the call (or changed by another tween meanwhile) is the start.
// - Tweens on one property may overlap: each step applies them in creation order,
//   so the newest one wins where they meet.
// - Duration 0 (or less) reaches the end at the first step after the delay.
// - Loops restart from the start value; -1 loops for ever (no completion).
// - Killing without completing leaves the value where it is and fires nothing;
//   killing with completing jumps to the end and fires the start (if it has not
//   started yet) and completion callbacks.
// - Callbacks run on the main thread inside the engine's error guard; they may
//   start tweens (which advance from the next frame), kill tweens, destroy the
//   target or reload the scene.
// Options set on a handle after the tween has started have no effect on the run
// in progress except the callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/axis.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/service.h"
#include "platform/tween/ease.h"

namespace plat {

class Engine;
class Object;
class Component;
class Tweens;

enum class RotateMode {
    // Quaternion interpolation along the shorter arc; never turns more than 180°.
    Shortest,
    // Each Euler angle runs from its current reading (0..360) to the given value,
    // so (0,0,0) to (0,360,0) makes a full turn.
    Euler,
};

namespace detail {
struct TweenEntry;
}

// A weak handle to one tween; the setters return the handle so calls chain.
// A handle whose tween has ended (completed, killed or dropped) does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& delay(double seconds);
    TweenHandle& ease(Ease e);
    TweenHandle& ease(Curve curve) { return ease(Ease(std::move(curve))); }
    TweenHandle& linear() { return ease(Ease::linear()); }
    // How many times the tween runs; -1 for ever. Each run restarts from the start value.
    TweenHandle& loops(int count);
    TweenHandle& on_start(std::function<void()> fn);
    TweenHandle& on_complete(std::function<void()> fn);
    // Steps by real (unscaled) time instead of game time.
    TweenHandle& real_time(bool on = true);

    void kill(bool complete = false);
    // Not yet completed, killed or dropped.
    bool active() const;
    // Its delay has ended and its start value has been read.
    bool started() const;

private:
    friend class Tweens;
    explicit TweenHandle(std::weak_ptr<detail::TweenEntry> e) : entry_(std::move(e)) {}
    std::weak_ptr<detail::TweenEntry> entry_;
};

class Tweens : public Service {
public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;

    // ---- transforms of an object ----
    TweenHandle scale(Object& target, Vec3 end, double duration);
    TweenHandle scale(Object& target, float uniform_end, double duration);
    TweenHandle scale_axis(Object& target, Axis axis, float end, double duration);
    TweenHandle move(Object& target, Vec3 world_end, double duration);
    TweenHandle move_axis(Object& target, Axis axis, float world_end, double duration);
    TweenHandle local_move(Object& target, Vec3 end, double duration);
    TweenHandle local_move_axis(Object& target, Axis axis, float end, double duration);
    TweenHandle local_rotate(Object& target, Vec3 euler_end, double duration, RotateMode mode = RotateMode::Shortest);
    TweenHandle rotate(Object& target, Vec3 world_euler_end, double duration, RotateMode mode = RotateMode::Shortest);
    // To a world rotation, e.g. another object's rotation read now.
    TweenHandle rotate(Object& target, Quat world_end, double duration);

    // ---- any value, through a getter and a setter, bound to a target's life ----
    TweenHandle value(Object& target, std::function<float()> get, std::function<void(float)> set, float end,
                      double duration);
    TweenHandle value(Component& target, std::function<float()> get, std::function<void(float)> set, float end,
                      double duration);
    TweenHandle value(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                      double duration);
    TweenHandle value(Component& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                      double duration);
    TweenHandle value(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                      double duration);
    TweenHandle value(Component& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                      double duration);
    TweenHandle value(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                      double duration);
    TweenHandle value(Component& target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                      double duration);

    // ---- killing ----
    // Every live tween whose target is exactly this object (or component); returns how many.
    int kill(const Object& target, bool complete = false);
    int kill(const Component& target, bool complete = false);
    int kill_all(bool complete = false);

    bool is_tweening(const Object& target) const { return count(&target) > 0; }
    bool is_tweening(const Component& target) const { return count(&target) > 0; }
    // Live tweens (waiting or running) over every target.
    std::size_t active_count() const;

    // The tween phase; the engine calls it once a frame.
    void step();

private:
    friend class TweenHandle;
    using Entry = detail::TweenEntry;

    template <class T>
    TweenHandle make_value(LifeToken life, const void* key, std::function<T()> get, std::function<void(T)> set, T end,
                           double duration);
    TweenHandle add(std::shared_ptr<Entry> e);
    void advance(Entry& e, double dt);
    bool begin(Entry& e);  // reads the start value, fires on_start; false if it ended meanwhile
    bool apply(Entry& e, float progress);
    void finish(Entry& e);  // marks it done and fires on_complete
    void end_now(Entry& e, bool complete);
    int kill_matching(const void* key, bool complete);
    std::size_t count(const void* key) const;

    Engine& engine_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t next_seq_ = 1;
};

}  // namespace plat
