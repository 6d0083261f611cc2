/*
 * Moves values towards goals frame by frame. A factory call builds an entry that can read and
 * write one property, add() appends it to the service's list, and the caller gets a weak handle.
 * step() passes the live entries to advance() in creation order: it counts the delay, has begin()
 * read the start, writes through apply() and closes with finish(); a completing kill reaches the
 * same three through end_now(). Entries leave the list only at the end of step(), so callbacks may
 * add or kill tweens while it runs.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"

namespace plat {

namespace detail {

// One tween: its timing and callbacks here, what it moves in the kind below, in
// one allocation. The per-frame write calls the property's setter directly.
struct TweenEntry {
    // Moves forward only. Done can follow either of the others directly, as when a waiting tween
    // is killed.
    enum class State { Waiting, Running, Done };

    virtual ~TweenEntry() = default;
    virtual void read_start() = 0;        // captures the start value
    // The eased progress may lie outside 0..1, so a write can overshoot the end value.
    virtual void write(float eased) = 0;  // sets the value for an eased progress

    Tweens* service = nullptr;
    std::uint64_t seq = 0;
    std::int64_t created_frame = 0;
    LifeToken life;
    // Compared by address only, never dereferenced, so it may dangle once the target is gone.
    const void* target = nullptr;

    double delay = 0;
    double duration = 0;
    Ease ease;
    // Either -1 for endless or at least 1; TweenHandle::loops() keeps it so.
    int loops = 1;
    bool real_time = false;

    std::function<void()> on_start, on_complete;

    State state = State::Waiting;
    double waited = 0;
    // Time within the current loop, not since the tween started; advance() takes a duration off it
    // at each restart.
    double elapsed = 0;
    int loops_done = 0;

    // A missing life token counts as dead. The target's death shows here at once, while state only
    // becomes Done when the next step() notices.
    bool live() const { return state != State::Done && life && life->alive; }
};

}  // namespace detail

namespace {

// Absorbs rounding in summed frame times: ten steps of 0.1 add up to 0.9999999999999999, and
// without the tolerance a 1 s tween would need an eleventh.
constexpr double kTimeEpsilon = 1e-9;

// Interpolation that lands exactly on the end value at 1.
inline float mix(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
// Going through the float version gives every component the exact landing. The plain formula can
// miss: from 1e8 to 1, the float difference rounds to -1e8 and the result would be 0.
inline Vec2 mix(Vec2 a, Vec2 b, float t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t)}; }
inline Vec3 mix(Vec3 a, Vec3 b, float t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.z, b.z, t)}; }
inline Color mix(Color a, Color b, float t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

// Returns a reference so that the same lookup serves reading and writing an axis.
float& axis_of(Vec3& v, Axis a) { return a == Axis::X ? v.x : a == Axis::Y ? v.y : v.z; }

// From the start value to the end, through an access that gets and sets it.
template <class T, class Access>
struct ValueTween final : detail::TweenEntry {
    ValueTween(Access a, T e) : access(std::move(a)), end(e) {}
    void read_start() override { start = access.get(); }
    void write(float t) override { access.set(mix(start, end, t)); }
    Access access;
    T start{}, end;
};

// Any value, through a getter and a setter given by the caller.
template <class T>
struct ByFunctions {
    std::function<T()> get_fn;
    std::function<void(T)> set_fn;
    T get() const { return get_fn(); }
    void set(T v) const { set_fn(v); }
};

// A vector property of an object.
template <Vec3 (Object::*Get)() const, void (Object::*Set)(Vec3)>
struct ObjectVector {
    // A raw pointer that does not keep the object alive; the service checks live() before it calls
    // read_start() or write().
    Object* p;
    Vec3 get() const { return (p->*Get)(); }
    void set(Vec3 v) const { (p->*Set)(v); }
};

// One axis of a vector property: every write reads the whole vector first, so the
// other axes keep whatever else moves them.
template <Vec3 (Object::*Get)() const, void (Object::*Set)(Vec3)>
struct ObjectAxis {
    Object* p;
    Axis axis;
    float get() const {
        Vec3 v = (p->*Get)();
        return axis_of(v, axis);
    }
    void set(float x) const {
        Vec3 v = (p->*Get)();
        axis_of(v, axis) = x;
        (p->*Set)(v);
    }
};

// An object's rotation, in world space or its parent's.
struct ObjectRotation {
    Object* p;
    bool world;
    Quat get() const { return world ? p->rotation() : p->local_rotation(); }
    void set(Quat q) const {
        if (world)
            p->set_rotation(q);
        else
            p->set_local_rotation(q);
    }
};

// The shortest way round to `end`, landing on it exactly.
struct SlerpTween final : detail::TweenEntry {
    SlerpTween(ObjectRotation a, Quat e) : access(a), end(e) {}
    void read_start() override { start = access.get(); }
    void write(float t) override { access.set(t == 1.0f ? end : slerp(start, end, t)); }
    ObjectRotation access;
    Quat start{}, end;
};

// Each Euler angle from its reading at the start to the end.
struct EulerTween final : detail::TweenEntry {
    // Angles are mixed as plain numbers, so the path may be the long way: from 350 to 10 it turns
    // back through 180, where SlerpTween would cross 20 degrees. From 0 to 360, an eased progress
    // of 0.5 gives 180.
    EulerTween(ObjectRotation a, Vec3 e) : access(a), end(e) {}
    void read_start() override { start = access.get().to_euler(); }
    void write(float t) override { access.set(Quat::euler(mix(start, end, t))); }
    ObjectRotation access;
    Vec3 start{}, end;
};

// Fills in what depends on the target and the kind of tween; service, sequence number and creation
// frame stay unset until add(), which an entry must pass through before it can step.
template <class Entry, class... A>
std::shared_ptr<detail::TweenEntry> entry_for(LifeToken life, const void* key, double duration, A&&... args) {
    auto e = std::make_shared<Entry>(std::forward<A>(args)...);
    e->life = std::move(life);
    e->target = key;
    e->duration = duration;
    return e;
}

template <class T, class Access>
std::shared_ptr<detail::TweenEntry> value_entry(Object& o, double duration, Access access, T end) {
    return entry_for<ValueTween<T, Access>>(o.life_token(), &o, duration, std::move(access), end);
}

}  // namespace

// ---------------------------------------------------------------- handle
TweenHandle& TweenHandle::delay(double seconds) {
    // The order of the arguments matters: with 0.0 first, a NaN delay compares false and becomes
    // 0, just as a negative one does.
    if (auto e = entry_.lock()) e->delay = std::max(0.0, seconds);
    return *this;
}
TweenHandle& TweenHandle::ease(Ease ease) {
    // The ease is looked up again at each write, so a change while the tween runs shows from the
    // next write on.
    if (auto e = entry_.lock()) e->ease = std::move(ease);
    return *this;
}
TweenHandle& TweenHandle::loops(int count) {
    // Any negative count means endless and 0 means one run: -5 gives -1, 0 gives 1, 3 gives 3.
    if (auto e = entry_.lock()) e->loops = count < 0 ? -1 : std::max(1, count);
    return *this;
}
TweenHandle& TweenHandle::on_start(std::function<void()> fn) {
    if (auto e = entry_.lock()) e->on_start = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::on_complete(std::function<void()> fn) {
    if (auto e = entry_.lock()) e->on_complete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::real_time(bool on) {
    if (auto e = entry_.lock()) e->real_time = on;
    return *this;
}
void TweenHandle::kill(bool complete) {
    // A live entry implies a live service: only the service owns entries.
    if (auto e = entry_.lock())
        if (e->live()) e->service->end_now(*e, complete);
}
// Turns false as soon as the tween is done or its target dies, even while the entry still sits in
// the list.
bool TweenHandle::active() const {
    auto e = entry_.lock();
    return e && e->live();
}
bool TweenHandle::started() const {
    auto e = entry_.lock();
    return e && e->state != detail::TweenEntry::State::Waiting;
}

// ---------------------------------------------------------------- service
Tweens::Tweens(Engine& engine) : engine_(engine) { engine_.add_phase_hook<&Tweens::step>(Phase::Tweens, *this); }

Tweens::~Tweens() = default;

// Takes ownership of the entry and hands back only a weak handle, so dropping the handle does not
// stop the tween. Appending keeps the list in creation order, which decides who wins on a shared
// property.
TweenHandle Tweens::add(std::shared_ptr<Entry> e) {
    e->service = this;
    // A NaN duration would fail every comparison in advance() and the tween would never end; as 0
    // it ends at its first step after the delay.
    if (std::isnan(e->duration)) e->duration = 0;
    e->seq = next_seq_++;
    e->created_frame = engine_.frame_count();
    TweenHandle h{e};
    entries_.push_back(std::move(e));
    return h;
}

template <class T>
TweenHandle Tweens::make_value(LifeToken life, const void* key, std::function<T()> get, std::function<void(T)> set,
                               T end, double duration) {
    return add(entry_for<ValueTween<T, ByFunctions<T>>>(life, key, duration,
                                                        ByFunctions<T>{std::move(get), std::move(set)}, end));
}

TweenHandle Tweens::scale(Object& o, Vec3 end, double d) {
    using Access = ObjectVector<&Object::local_scale, &Object::set_local_scale>;
    return add(value_entry(o, d, Access{&o}, end));
}
TweenHandle Tweens::scale(Object& o, float end, double d) { return scale(o, Vec3{end, end, end}, d); }

TweenHandle Tweens::scale_axis(Object& o, Axis axis, float end, double d) {
    using Access = ObjectAxis<&Object::local_scale, &Object::set_local_scale>;
    return add(value_entry(o, d, Access{&o, axis}, end));
}

TweenHandle Tweens::move(Object& o, Vec3 end, double d) {
    using Access = ObjectVector<&Object::position, &Object::set_position>;
    return add(value_entry(o, d, Access{&o}, end));
}

TweenHandle Tweens::move_axis(Object& o, Axis axis, float end, double d) {
    using Access = ObjectAxis<&Object::position, &Object::set_position>;
    return add(value_entry(o, d, Access{&o, axis}, end));
}

TweenHandle Tweens::local_move(Object& o, Vec3 end, double d) {
    using Access = ObjectVector<&Object::local_position, &Object::set_local_position>;
    return add(value_entry(o, d, Access{&o}, end));
}

TweenHandle Tweens::local_move_axis(Object& o, Axis axis, float end, double d) {
    using Access = ObjectAxis<&Object::local_position, &Object::set_local_position>;
    return add(value_entry(o, d, Access{&o, axis}, end));
}

namespace {

std::shared_ptr<detail::TweenEntry> rotation_entry(Object& o, bool world, Vec3 euler_end, RotateMode mode, double d) {
    const ObjectRotation access{&o, world};
    if (mode == RotateMode::Shortest)
        return entry_for<SlerpTween>(o.life_token(), &o, d, access, Quat::euler(euler_end));
    return entry_for<EulerTween>(o.life_token(), &o, d, access, euler_end);
}

}  // namespace

TweenHandle Tweens::local_rotate(Object& o, Vec3 euler_end, double d, RotateMode mode) {
    return add(rotation_entry(o, false, euler_end, mode, d));
}

TweenHandle Tweens::rotate(Object& o, Vec3 euler_end, double d, RotateMode mode) {
    return add(rotation_entry(o, true, euler_end, mode, d));
}

// The given rotation is normalised because slerp works on unit quaternions and the end is written
// as it stands at progress 1.
TweenHandle Tweens::rotate(Object& o, Quat end, double d) {
    return add(entry_for<SlerpTween>(o.life_token(), &o, d, ObjectRotation{&o, true}, end.normalized()));
}

// Defines one overload per value type and target type. Being plain overloads, they accept lambdas,
// from which a template could not deduce T.
#define PLAT_VALUE_TWEEN(T, TARGET)                                                                        \
    TweenHandle Tweens::value(TARGET& target, std::function<T()> get, std::function<void(T)> set, T end,   \
                              double duration) {                                                           \
        return make_value<T>(target.life_token(), &target, std::move(get), std::move(set), end, duration); \
    }
PLAT_VALUE_TWEEN(float, Object)
PLAT_VALUE_TWEEN(float, Component)
PLAT_VALUE_TWEEN(Vec2, Object)
PLAT_VALUE_TWEEN(Vec2, Component)
PLAT_VALUE_TWEEN(Vec3, Object)
PLAT_VALUE_TWEEN(Vec3, Component)
PLAT_VALUE_TWEEN(Color, Object)
PLAT_VALUE_TWEEN(Color, Component)
#undef PLAT_VALUE_TWEEN

// ---------------------------------------------------------------- stepping
void Tweens::step() {
    const std::int64_t frame = engine_.frame_count();
    const double game_dt = engine_.time().delta();
    const double real_dt = engine_.time().real_delta();
    // Tweens made by callbacks during this step are appended past `n`: they wait for the next frame.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Callbacks may grow the list, but only this step's end takes entries out of
        // it: the entry itself stays where it is meanwhile.
        Entry* e = entries_[i].get();
        // Catches tweens killed since the last step, by an earlier callback in this one, or by the
        // death of their target.
        if (!e->live()) {
            e->state = Entry::State::Done;  // a dead target drops it silently
            continue;
        }
        // Covers tweens made earlier in this same frame, which already lie within `n`.
        if (e->created_frame >= frame) continue;
        advance(*e, e->real_time ? real_dt : game_dt);
    }
    // Must wait until the loop is over, since the loop relies on indices and raw entry pointers.
    // The erase keeps the order of the survivors, so newer tweens still write last.
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->live(); });
}

// Carries one entry through a step of dt seconds, possibly across the end of its delay and several
// loops.
void Tweens::advance(Entry& e, double dt) {
    if (e.state == Entry::State::Waiting) {
        e.waited += dt;
        if (e.waited + kTimeEpsilon < e.delay) return;
        // With a delay of 0.05 and steps of 0.02, the third step brings waited to 0.06 and the
        // tween starts with 0.01 already to run. The clamp is for the tolerance above, which can
        // let the delay end a hair early.
        dt = std::max(0.0, e.waited - e.delay);  // what is left of this step after the delay
        if (!begin(e)) return;
    }
    if (e.duration <= 0) {
        // Nothing to interpolate: the end at once. Endless loops simply stay there.
        if (!apply(e, e.ease(1.0f))) return;
        // A finite loop count is used up at once, whatever its size. An endless tween writes the
        // end again at each step until it is killed or its target dies.
        if (e.loops > 0) finish(e);
        return;
    }
    e.elapsed += dt;
    // One long step may close several loops: with a duration of 0.5 and three loops, elapsed 1.2
    // drops to 0.7, then 0.2, and the write below uses progress 0.4. Loop ends passed on the way
    // are neither written nor reported.
    while (e.elapsed + kTimeEpsilon >= e.duration) {
        ++e.loops_done;
        if (e.loops > 0 && e.loops_done >= e.loops) {
            if (apply(e, e.ease(1.0f))) finish(e);
            return;
        }
        e.elapsed = std::max(0.0, e.elapsed - e.duration);  // restart, carrying the overshoot
    }
    apply(e, e.ease(static_cast<float>(e.elapsed / e.duration)));
}

bool Tweens::begin(Entry& e) {
    e.state = Entry::State::Running;
    // The start is read before on_start fires, so a value set by that callback does not become the
    // start. A getter that fails ends the tween without any callback.
    if (!engine_.guarded("tween start value", [&e] { e.read_start(); })) {
        e.state = Entry::State::Done;
        return false;
    }
    if (e.on_start) {
        auto fn = e.on_start;  // the callback may replace it
        // The result is ignored: a failing start callback does not stop the tween.
        engine_.guarded("tween start callback", fn);
    }
    // The start callback may have killed or completed this tween or destroyed its target; the
    // caller must then leave the entry alone.
    return e.live();
}

// True only if the value was written; callers fire the completion on that condition.
bool Tweens::apply(Entry& e, float progress) {
    if (!e.live()) return false;
    if (!engine_.guarded("tween", [&e, progress] { e.write(progress); })) {
        e.state = Entry::State::Done;  // a broken setter ends its tween, not the step
        return false;
    }
    return true;
}

void Tweens::finish(Entry& e) {
    // Marked done before the callback runs, so a kill from inside it finds nothing live and cannot
    // complete the tween twice.
    e.state = Entry::State::Done;
    if (e.on_complete) {
        // Moved out so that the callback and what it captured are released when this returns, not
        // when the entry is erased.
        auto fn = std::move(e.on_complete);
        e.on_complete = nullptr;
        engine_.guarded("tween completion callback", fn);
    }
}

void Tweens::end_now(Entry& e, bool complete) {
    if (!e.live()) return;
    if (!complete) {
        e.state = Entry::State::Done;
        return;
    }
    // A waiting tween has no start value yet, so it begins first, which also fires on_start.
    if (e.state == Entry::State::Waiting && !begin(e)) return;
    // Skips any loops left, so an endless tween completes here too.
    if (apply(e, e.ease(1.0f))) finish(e);
}

// A null key matches every live tween. Only tweens ended directly here are counted, not those that
// a callback kills in passing.
int Tweens::kill_matching(const void* key, bool complete) {
    int killed = 0;
    const std::size_t n = entries_.size();  // completions may add tweens: those stay
    for (std::size_t i = 0; i < n; ++i) {
        // The shared copy keeps the entry valid while its callbacks run, even if they grow the
        // list and move its slots.
        std::shared_ptr<Entry> e = entries_[i];
        if (!e->live() || (key && e->target != key)) continue;
        end_now(*e, complete);
        ++killed;
    }
    return killed;
}

// Matching is by exact address, so tweens bound to one of the object's components are left
// running.
int Tweens::kill(const Object& target, bool complete) { return kill_matching(&target, complete); }
int Tweens::kill(const Component& target, bool complete) { return kill_matching(&target, complete); }
int Tweens::kill_all(bool complete) { return kill_matching(nullptr, complete); }

// Unlike in kill_matching(), a null key is no wildcard here.
std::size_t Tweens::count(const void* key) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [key](const auto& e) { return e->live() && e->target == key; }));
}

std::size_t Tweens::active_count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->live(); }));
}

}  // namespace plat
