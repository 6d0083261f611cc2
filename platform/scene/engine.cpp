#include "platform/scene/engine.h"

#include <algorithm>

#include "platform/core/process.h"

namespace plat {
namespace {
Engine* g_current = nullptr;
// Slack for comparing due times with the clocks. Ten additions of 0.1 give 0.9999999999999999, so
// without it a wait of 1.0 could last one frame longer than asked.
constexpr double kTimeEpsilon = 1e-9;

// A function object rather than a function, so that the sorts and searches by it
// inline it.
constexpr struct {
    bool operator()(const Component* a, const Component* b) const {
        int oa = a->pass_order(), ob = b->pass_order();
        if (oa != ob) return oa < ob;
        return a->creation_index() < b->creation_index();
    }
} pass_order;

// `root` and everything below it, each object before its children.
std::vector<Object*> subtree_of(Object& root) {
    // Walks with its own stack rather than recursion. The last child pushed is popped first, so
    // siblings come out reversed: a root with children A and B gives root, B, A.
    std::vector<Object*> out;
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        out.push_back(o);
        for (auto* c : o->children()) stack.push_back(c);
    }
    return out;
}
}  // namespace

// ---------------------------------------------------------------- detail hooks for awaiters
namespace detail {
// With no engine alive these give 0 instead of throwing, so an awaiter can ask for the time at any
// moment.
std::int64_t current_frame() { return g_current ? g_current->frame_count() : 0; }
double current_game_time() { return g_current ? g_current->time().game_time() : 0; }
double current_real_time() { return g_current ? g_current->time().real_time() : 0; }
}  // namespace detail

// Rethrows to learn the type of the exception, reports it and swallows it. Control then passes to
// the routine's final suspend point, so one failing routine does not take down the pass that
// resumed it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        report_callback_error("routine", e);
    } catch (...) {
        log().error("routine: unknown error");
    }
}

// ---------------------------------------------------------------- construction
Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    log_.set_capture(config_.capture_log);
    // Before anything else: a second instance must stop before it touches the folder.
    if (!config_.data_dir.empty()) data_lock_ = std::make_unique<DataFolderLock>(config_.data_dir);
    previous_current_ = g_current;
    g_current = this;
    set_current_process_log(&log_);
    log_.set_frame_source([this] { return clock_.frame(); });
    clock_.configure(config_.fixed_dt, config_.max_dt);
}

Engine::~Engine() {
    // A killed process: nothing more runs, but every reference must read as none.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    calls_.clear();
    for (auto& o : objects_) {
        o->die();
        for (auto& c : o->components_) c->die();
    }
    services_.clear();
    objects_.clear();
    dead_components_.clear();
    if (g_current == this) g_current = previous_current_;
    if (current_process_log() == &log_) set_current_process_log(previous_current_ ? &previous_current_->log_ : nullptr);
}

PrefStore& Engine::prefs() {
    if (!prefs_) {
        prefs_ = std::make_unique<PrefStore>(config_.data_dir.empty() ? std::filesystem::path()
                                                                      : config_.data_dir / "prefs.json");
        // Holding the folder's lock, leftovers of killed writers are nobody's.
        if (data_lock_) {
            prefs_->sweep_temporaries();
            // A folder removed under the game is made again, under its lock, before the next save goes in.
            prefs_->guard_writes([this] { return hold_data_folder(); });
        }
        // Inside a frame, writes wait for its end (see PrefWritesOfOneFrame).
        prefs_->defer_writes(frame_depth_ > 0);
    }
    return *prefs_;
}

// For callers that cannot go on without an engine; current_or_null() serves those that can.
Engine& Engine::current() {
    if (!g_current) throw MissingReference("the engine");
    return *g_current;
}
Engine* Engine::current_or_null() { return g_current; }

void Engine::add_phase_hook(Phase phase, std::function<void()> fn, int order) {
    auto held = std::make_unique<std::function<void()>>(std::move(fn));
    void* target = held.get();
    add_hook(
        phase, order, target, [](void* f) { (*static_cast<std::function<void()>*>(f))(); }, std::move(held));
}

void Engine::add_hook(Phase phase, int order, void* target, void (*call)(void*),
                      std::unique_ptr<std::function<void()>> fn) {
    PhaseHook hook{order, target, call, std::move(fn)};
    // A phase that is running keeps the hooks it began with.
    if (phase_running_[static_cast<std::size_t>(phase)] > 0)
        hooks_waiting_.emplace_back(phase, std::move(hook));
    else
        insert_hook(phase, std::move(hook));
}

void Engine::insert_hook(Phase phase, PhaseHook hook) {
    auto& list = phase_hooks_[static_cast<std::size_t>(phase)];
    auto at = std::upper_bound(list.begin(), list.end(), hook.order,
                               [](int order, const PhaseHook& h) { return order < h.order; });
    list.insert(at, std::move(hook));
}

// ---------------------------------------------------------------- scenes
void Engine::register_scene(int build_index, SceneBuilder builder) { scenes_[build_index] = std::move(builder); }

// Preference writes made while the engine runs a frame (or boots, or quits)
// wait for its end and go through as one; writes from outside go through at once.
class Engine::PrefWritesOfOneFrame {
public:
    explicit PrefWritesOfOneFrame(Engine& e, bool last = false) : e_(e), last_(last) {
        if (e_.frame_depth_++ == 0 && e_.prefs_) e_.prefs_->defer_writes(true);
    }
    ~PrefWritesOfOneFrame() {
        if (--e_.frame_depth_ != 0 || !e_.prefs_) return;
        e_.write_prefs(last_);
        e_.prefs_->defer_writes(false);
    }
    PrefWritesOfOneFrame(const PrefWritesOfOneFrame&) = delete;
    PrefWritesOfOneFrame& operator=(const PrefWritesOfOneFrame&) = delete;

private:
    Engine& e_;
    bool last_;  // the quit: everything goes to the disk
};

// Builds at once instead of going through pending_scene_. Creation and enable hooks have run when
// this returns; first-frame hooks wait for a later frame().
void Engine::boot(int build_index) {
    PrefWritesOfOneFrame writes(*this);  // frame 0
    reset_process_statics();
    build_scene(build_index);
}

// A frame's writes are kept: the file is replaced at once, which a killed process
// cannot undo, and the system writes it to the disk in its own time. Flushing it
// there is what a write costs (two flushes, which a busy disk makes the player
// wait for), so the store is flushed only once a change has waited
// prefs_flush_seconds of real time for it, and on quit: a level or two's saves pay
// for one flush, and a power cut loses no more than those last seconds.
void Engine::write_prefs(bool to_disk) {
    if (!prefs_) return;
    if (!prefs_->has_unsaved_changes() && !prefs_->has_unflushed_writes()) {
        prefs_unflushed_since_.reset();
        return;
    }
    const double now = clock_.real_time();
    if (!prefs_unflushed_since_) prefs_unflushed_since_ = now;
    const bool flush = to_disk || now - *prefs_unflushed_since_ >= config_.prefs_flush_seconds;
    prefs_->flush(flush ? PrefStore::Durability::Flushed : PrefStore::Durability::Kept);
    if (flush) prefs_unflushed_since_.reset();
}

// Only notes the request; the swap happens in end_of_frame(), and the last request of a frame
// wins. An unknown index is refused here, before the running scene would be torn down for nothing.
void Engine::load_scene(int build_index) {
    if (!scenes_.count(build_index)) {
        log_.error("Scene with build index " + std::to_string(build_index) + " is not registered");
        return;
    }
    pending_scene_ = build_index;
}

void Engine::build_scene(int index) {
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        log_.error("Scene with build index " + std::to_string(index) + " is not registered");
        return;
    }
    // Set before the builder runs, so hooks called during the build already find the new index.
    scene_index_ = index;
    {
        // Holds back the creation hooks until the builder has set everything up. The inner braces
        // matter: closing the scope runs those hooks before the scene is marked as loaded and
        // scene_loaded() is called.
        BuildScope scope(*this);
        guarded("scene builder", [&] { it->second(*this); });
    }
    clock_.mark_scene_loaded();
    scene_loaded(index);
}

// ---------------------------------------------------------------- objects
Object& Engine::create_object(std::string name, Object* parent) {
    auto o = std::make_unique<Object>(*this, std::move(name));
    Object& ref = *o;
    // The list owns objects through pointers, so the reference returned stays good when the list
    // grows.
    objects_.push_back(std::move(o));
    roots_.push_back(&ref);
    if (parent) ref.set_parent(parent, false);
    return ref;
}

Object& Engine::instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent) {
    // The scope spans the placement as well as the build, so on_create and on_enable find the
    // object already under its parent and in position. Inside an outer scope, they wait for that
    // one to close.
    BuildScope scope(*this);
    Object& o = t.build(*this);
    o.set_parent(parent, false);
    // Set after the parent, so that position and rotation have the last word on where the object
    // stands.
    o.set_position(position);
    o.set_rotation(rotation);
    return o;
}

Object& Engine::instantiate(const Template& t, Object* parent, bool world_position_stays) {
    BuildScope scope(*this);
    Object& o = t.build(*this);
    o.set_parent(parent, world_position_stays);
    return o;
}

// The scene change reads this flag on roots alone, and a kept root keeps everything below it. On a
// child the flag would do nothing, hence the refusal.
void Engine::keep_across_reloads(Object& obj) {
    if (obj.parent_) {
        log_.warning("Only root objects can be kept across scene loads: " + obj.name());
        return;
    }
    obj.kept_ = true;
}

Object* Engine::find_with_tag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->alive() && o->active_in_hierarchy() && *o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<Object*> Engine::find_all_with_tag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (o->alive() && o->active_in_hierarchy() && *o->tag_ == tag) out.push_back(o.get());
    return out;
}

Object* Engine::find_by_name(std::string_view name) const {
    for (auto& o : objects_)
        if (o->alive() && o->name_ == name) return o.get();
    return nullptr;
}

std::vector<Object*> Engine::roots() const { return roots_; }

std::size_t Engine::object_count() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o->alive(); }));
}

void Engine::destroy(Object& obj) {
    if (!obj.alive()) return;
    kill(obj);
}

void Engine::kill(Object& obj) {
    // Disable hooks first (while the whole subtree still exists), then destroy hooks.
    std::vector<Object*> subtree = subtree_of(obj);
    obj.detach_from_parent();
    for (auto* o : subtree)
        for (auto& c : o->components_)
            if (c->alive() && c->hook_enabled_) {
                c->hook_enabled_ = false;
                guarded("on_disable", [&] { c->on_disable(); });
            }
    for (auto* o : subtree) o->die();
    for (auto* o : subtree)
        for (auto& c : o->components_) {
            if (!c->alive()) continue;
            c->die();
            if (c->awake_) guarded("on_destroy", [&] { c->on_destroy(); });
        }
    has_dead_ = true;
}

void Engine::destroy(Component& c) {
    if (!c.alive()) return;
    if (c.hook_enabled_) {
        c.hook_enabled_ = false;
        guarded("on_disable", [&] { c.on_disable(); });
    }
    c.die();
    if (c.watches_placement_) c.object_->count_watchers(-1);
    if (c.is_body_) c.object_->placement_changed(true);  // the watchers below belong elsewhere now
    if (c.awake_) guarded("on_destroy", [&] { c.on_destroy(); });
    auto& list = c.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        dead_components_.push_back(std::move(*it));
        list.erase(it);
    }
    has_dead_ = true;
}

// ---------------------------------------------------------------- lifecycle
Engine::BuildScope::BuildScope(Engine& e) : e_(e) { ++e_.build_depth_; }

Engine::BuildScope::~BuildScope() {
    // Only the outermost scope delivers, so a template built inside a scene builder waits for the
    // entire scene.
    if (--e_.build_depth_ > 0) return;
    // Taken out before hooks run. The depth is 0 by now, so components those hooks add are
    // refreshed at once, and scopes they open fill a list of their own.
    auto list = std::move(e_.pending_build_);
    e_.pending_build_.clear();
    // Cleared for the whole batch first, since refresh() skips flagged components and a hook in
    // the batch may activate an object that holds later ones.
    for (auto* c : list) c->pending_build_ = false;
    e_.refresh_components(std::move(list));
}

void Engine::component_added(Component& c) {
    c.index_ = next_component_index_++;
    c.ordered_ = c.execution_order() != 0;
    auto enter = [&c](std::vector<Component*>& list) {
        list.insert(std::upper_bound(list.begin(), list.end(), &c, pass_order), &c);
    };
    enter(components_);
    if (c.pass_hooks_ & kFrameHook) enter(frame_list_);
    if (c.pass_hooks_ & kPhysicsStepHook) enter(physics_step_list_);
    if (c.pass_hooks_ & kAfterFrameHook) enter(after_frame_list_);
    if (c.pass_hooks_ & kAppPauseHook) enter(app_pause_list_);
    if (build_depth_ > 0) {
        c.pending_build_ = true;
        pending_build_.push_back(&c);
    } else {
        refresh_components({&c});
    }
}

// Brings a subtree's components in line with its active state. Those still in an open build scope
// are left out, as the scope will deliver them when it closes.
void Engine::refresh(Object& root) {
    std::vector<Component*> list;
    for (auto* o : subtree_of(root))
        for (auto& c : o->components_)
            if (!c->pending_build_) list.push_back(c.get());
    refresh_components(std::move(list));
}

void Engine::refresh_components(std::vector<Component*> list) {
    // A build's list comes in creation order, which is pass order but for the few
    // classes that run earlier or later.
    if (!std::is_sorted(list.begin(), list.end(), pass_order)) std::sort(list.begin(), list.end(), pass_order);
    // Keep life tokens: a hook may destroy later entries.
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c || c->created_ || !c->object_->active_in_hierarchy()) continue;
        c->created_ = true;
        guarded("on_create", [&] { c->on_create(); });
        c->awake_ = true;
    }
    for (auto& r : refs)
        if (Component* c = r.get()) run_enable_state(*c);
}

// Compares what the hooks were last told with what holds now and calls on_enable or on_disable
// only on a difference, so repeated calls are harmless. Being enabled counts only while the object
// is active in the hierarchy.
void Engine::run_enable_state(Component& c) {
    if (!c.alive() || !c.created_) {
        // An enabled flag flipped on an object activated for the first time: create first.
        if (c.alive() && !c.created_ && c.object_->active_in_hierarchy()) {
            c.created_ = true;
            guarded("on_create", [&] { c.on_create(); });
            c.awake_ = true;
            if (!c.alive()) return;
        } else {
            return;
        }
    }
    bool should = c.enabled_ && c.object_->active_in_hierarchy();
    if (should == c.hook_enabled_) return;
    // Recorded before the hook, so a hook that flips the flag again compares against the new
    // state.
    c.hook_enabled_ = should;
    if (should) {
        // Kept from the first time only. Enabled in frame 7, a component can have its first frame
        // in frame 8; disabling and enabling it later does not start the wait again.
        if (c.enabled_frame_ < 0) c.enabled_frame_ = clock_.frame();
        if (!c.started_) await_start(c);
        guarded("on_enable", [&] { c.on_enable(); });
    } else {
        guarded("on_disable", [&] { c.on_disable(); });
    }
}

// Runs `fn` on the components of `pass_list` alive when the pass begins, in pass
// order, skipping those a hook destroys on the way. The list's storage is kept for
// the next pass (a pass started from inside a hook simply makes its own).
template <class Fn>
void Engine::for_each_live_in(const std::vector<Component*>& pass_list, Fn fn) {
    // Walks a copy because a hook that adds a component inserts into pass_list and would break
    // iteration over it. Pointers to components destroyed on the way stay readable, since nothing
    // is freed during a pass.
    std::vector<Component*> list = std::move(spare_pass_list_);
    list.clear();
    for (auto* c : pass_list)
        if (c->alive()) list.push_back(c);
    for (auto* c : list)
        if (c->alive()) fn(*c);
    spare_pass_list_ = std::move(list);
}

template <class Fn>
void Engine::for_each_live_component(Fn fn) {
    for_each_live_in(components_, fn);
}

void Engine::started_pass(const char* where, const std::vector<Component*>& pass_list, void (Component::*hook)()) {
    // The list is walked as it stands, with no copy. A hook may destroy components
    // (they stay in the list, dead, until the end of the frame) or add some (they
    // take their place in it, not started yet, so this pass goes by them); an
    // entry added before the one that ran moves that one on, so after a hook that
    // grew the list the pass finds its place again.
    for (std::size_t i = 0; i < pass_list.size(); ++i) {
        Component* c = pass_list[i];
        if (!c->alive() || !c->hook_enabled_ || !c->started_) continue;
        const std::size_t size = pass_list.size();
        guarded_every_frame(where, [c, hook] { (c->*hook)(); });
        if (pass_list.size() != size)
            while (i < pass_list.size() && pass_list[i] != c) ++i;
    }
}

void Engine::report_repeating_error(const char* where, const std::exception& e) {
    std::string line = std::string(where) + ": " + e.what();
    if (repeating_errors_said_.count(line)) return;
    // Past a thousand causes, something fails in a new way every frame: each is said and none kept.
    if (repeating_errors_said_.size() < 1000) repeating_errors_said_.insert(line);
    log_.error(line);
}

void Engine::await_start(Component& c) {
    // Only passes that wait for the first frame care when it comes.
    constexpr std::uint8_t started_hooks = kFirstFrameHook | kFrameHook | kPhysicsStepHook | kAfterFrameHook;
    // The flag keeps a component from being listed twice when it is disabled and enabled again
    // while waiting. One that overrides only on_app_pause has mask 16, shares no bit with the 15
    // here, and is never marked started; the pause pass does not ask for that.
    if (c.awaiting_start_ || !(c.pass_hooks_ & started_hooks)) return;
    c.awaiting_start_ = true;
    awaiting_start_.insert(std::upper_bound(awaiting_start_.begin(), awaiting_start_.end(), &c, pass_order), &c);
}

// ---------------------------------------------------------------- routines
RoutineId Engine::start_routine(Component& owner, Routine r, std::string name) {
    if (r.done()) return 0;  // finished inside its first step
    if (!owner.alive()) return 0;
    // Ids only grow and entries are appended, so the list stays sorted by id; run_routines()
    // relies on this to stop early.
    RoutineId id = next_routine_++;
    // release() hands the coroutine frame to the entry. From here on the engine must destroy it,
    // in run_routines(), free_destroyed() or its destructor.
    routines_.push_back({id, r.release(), &owner, owner.life_token(), std::move(name)});
    return id;
}

// Stopping only marks. A routine may stop itself while it runs, and its frame must not be
// destroyed under it; run_routines() cleans up after its loop.
void Engine::stop_routines(Component& owner, std::string_view name) {
    for (auto& r : routines_)
        if (r.owner == &owner && r.name == name) r.stopped = true;
}
void Engine::stop_routine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.stopped = true;
}
void Engine::stop_all_routines(Component& owner) {
    for (auto& r : routines_)
        if (r.owner == &owner) r.stopped = true;
}
std::size_t Engine::routine_count() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r.stopped && r.owner_life->alive; }));
}

void Engine::run_routines() {
    // Routines started during this pass wait for the next frame; iterate by id.
    RoutineId last = next_routine_;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].id >= last) break;
        auto& e = routines_[i];
        if (e.stopped || !e.owner_life->alive) continue;
        auto& w = e.handle.promise().wait;
        // A routine that suspended in frame 7 is looked at again in frame 8 at the earliest,
        // whatever it waits for.
        if (w.suspended_frame >= clock_.frame()) continue;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::Frame: ready = true; break;
            case RoutineWait::Kind::GameSeconds: ready = clock_.game_time() + kTimeEpsilon >= w.due; break;
            case RoutineWait::Kind::RealSeconds: ready = clock_.real_time() + kTimeEpsilon >= w.due; break;
            case RoutineWait::Kind::Until: {
                const auto& cond = w.until;  // lives in the suspended routine's frame: no copy needed
                try {
                    // An empty condition counts as met. One that throws is reported and ends its
                    // routine, rather than being asked again every frame.
                    ready = cond ? cond() : true;
                } catch (const std::exception& ex) {
                    report_callback_error("routine condition", ex);
                    routines_[i].stopped = true;
                }
                break;
            }
        }
        // Asked again by index, because the condition itself may have stopped this routine or
        // moved the list by starting another.
        if (!ready || routines_[i].stopped) continue;
        // Tells free_destroyed() which frame is executing, so it leaves that one alone.
        running_routine_ = routines_[i].id;
        routines_[i].handle.resume();  // may push to routines_: re-index afterwards
        running_routine_ = 0;
        if (routines_[i].handle.done()) routines_[i].stopped = true;
    }
    // Drop what has ended: stopped, finished, or owned by a dead component.
    for (auto& r : routines_)
        if ((r.stopped || !r.owner_life->alive) && r.handle) {
            // Runs after the loop, when no routine is executing. The emptied handle then marks the
            // entry for removal.
            r.handle.destroy();
            r.handle = {};
        }
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

// ---------------------------------------------------------------- delayed calls
void Engine::schedule_call(Component& owner, std::string_view method, double delay, double period) {
    // A negative delay counts as zero, and a period of zero means once. The pass number keeps a
    // call from running in the pass that scheduled it: made during pass 4, it carries 4, fails 4 <
    // 4 and runs in pass 5 at the earliest. One made in on_frame carries 3 and can still run in
    // pass 4.
    calls_.push_back({call_seq_++, &owner, owner.life_token(), std::string(method),
                      clock_.game_time() + std::max(0.0, delay), period, call_pass_});
}

void Engine::cancel_calls(Component& owner, std::string_view method) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.method == method) c.cancelled = true;
}
void Engine::cancel_all_calls(Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}
// A single call is marked cancelled before its method runs, so it no longer counts as pending
// inside that method.
bool Engine::call_pending(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const CallEntry& c) {
        return c.owner == &owner && c.method == method && !c.cancelled && c.owner_life->alive;
    });
}

void Engine::run_delayed_calls() {
    std::uint64_t this_pass = ++call_pass_;
    std::erase_if(calls_, [](const CallEntry& c) { return c.cancelled || !c.owner_life->alive; });
    // Earliest due first, then in scheduling order. Calls are found again by seq:
    // a call may schedule others and move the list.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (auto& c : calls_)
        if (c.pass < this_pass && c.due <= clock_.game_time() + kTimeEpsilon) due.emplace_back(c.due, c.seq);
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        const std::uint64_t seq = entry.second;
        auto it = std::find_if(calls_.begin(), calls_.end(), [seq](auto& c) { return c.seq == seq; });
        // Earlier calls of this pass may have cancelled this one or destroyed its owner.
        if (it == calls_.end() || it->cancelled || !it->owner_life->alive) continue;
        Component* owner = it->owner;
        // A copy, because the method may schedule calls and move the entry that holds the name.
        std::string method = it->method;
        if (it->period > 0) {
            // Counts from the old due time, not from now, so the rhythm does not drift. It fires
            // once per pass: with period 0.1, first due at 0.1 and the clock at 0.35, one call
            // runs now and the ones due at 0.2 and 0.3 follow in the next two passes.
            it->due += it->period;
        } else {
            // Marked before the call, so the method can schedule itself again and the new entry is
            // untouched.
            it->cancelled = true;
        }
        guarded("delayed call", [&] { owner->invoke(method); });
    }
    std::erase_if(calls_, [](const CallEntry& c) { return c.cancelled || !c.owner_life->alive; });
}

// ---------------------------------------------------------------- the frame
void Engine::run_phase(Phase p) {
    const auto index = static_cast<std::size_t>(p);
    const auto& hooks = phase_hooks_[index];
    if (hooks.empty()) return;
    // While it runs the list stands still: hooks added for this phase wait.
    ++phase_running_[index];
    for (const PhaseHook& h : hooks) guarded_every_frame("engine service", [&h] { h.call(h.target); });
    if (--phase_running_[index] > 0 || hooks_waiting_.empty()) return;
    auto waiting = std::move(hooks_waiting_);
    hooks_waiting_.clear();
    for (auto& [phase, hook] : waiting) {
        if (phase == p)
            insert_hook(phase, std::move(hook));
        else
            hooks_waiting_.emplace_back(phase, std::move(hook));  // its own phase is running further out
    }
}

void Engine::first_frame_pass() {
    if (awaiting_start_.empty()) return;
    // The components waiting when the pass begins. A hook may enable others (they
    // join the list for a later frame) or destroy some; those that are disabled
    // now leave the list and join it again when next enabled.
    std::vector<Component*> list = std::move(awaiting_start_);
    awaiting_start_.clear();
    std::vector<Component*> later;
    for (auto* c : list) {
        if (!c->alive()) continue;
        if (c->started_ || !c->hook_enabled_) {
            c->awaiting_start_ = false;
            continue;
        }
        if (c->enabled_frame_ >= clock_.frame()) {  // enabled during this frame: next one
            later.push_back(c);
            continue;
        }
        c->awaiting_start_ = false;
        // Set even when the class has no on_first_frame, since started_pass() needs it. The later
        // passes of this same frame then include the component.
        c->started_ = true;
        if (c->pass_hooks_ & kFirstFrameHook) guarded("on_first_frame", [c] { c->on_first_frame(); });
    }
    for (auto* c : later) {
        if (!c->alive()) continue;
        // Put back by sorted insertion, because hooks may have added others meanwhile.
        // awaiting_start_ stayed set on these, so await_start() has not listed them a second time.
        awaiting_start_.insert(std::upper_bound(awaiting_start_.begin(), awaiting_start_.end(), c, pass_order), c);
    }
}

void Engine::frame(double real_dt) {
    if (quit_) return;
    PrefWritesOfOneFrame writes(*this);
    // 0. pause / resume
    auto pauses = std::move(pending_pauses_);
    pending_pauses_.clear();
    for (bool paused : pauses) {
        for_each_live_in(app_pause_list_, [&](Component& c) {
            if (c.hook_enabled_) guarded("on_app_pause", [&] { c.on_app_pause(paused); });
        });
        // A paused app may be killed without another frame.
        if (paused) write_prefs();
    }
    // 1. clocks
    clock_.begin_frame(real_dt);
    // 2. services
    run_phase(Phase::Services);
    // 3. first frames
    first_frame_pass();
    // 4. fixed steps
    int steps = clock_.take_fixed_steps(config_.max_fixed_steps_per_frame);
    for (int i = 0; i < steps; ++i) {
        started_pass("on_physics_step", physics_step_list_, &Component::on_physics_step);
        run_phase(Phase::Physics);
    }
    // 5. frame hooks
    started_pass("on_frame", frame_list_, &Component::on_frame);
    // 6. delayed calls, routines
    run_delayed_calls();
    run_routines();
    // 7, 8. tweens, animation
    run_phase(Phase::Tweens);
    run_phase(Phase::Animation);
    // 9. after-frame hooks
    started_pass("on_after_frame", after_frame_list_, &Component::on_after_frame);
    // 10. cameras, audio
    run_phase(Phase::Cameras);
    run_phase(Phase::Audio);
    // 11. end of frame
    run_phase(Phase::EndOfFrame);
    end_of_frame();
}

void Engine::end_of_frame() {
    if (pending_scene_) {
        int index = *pending_scene_;
        // Cleared before any hook runs, so a scene requested during the swap is kept and loaded at
        // the end of the next frame.
        pending_scene_.reset();
        std::vector<Object*> doomed;
        for (auto* r : roots_)
            if (!r->kept_) doomed.push_back(r);
        // Every disable hook of the old scene first, while all of it still exists.
        for (auto* root : doomed) {
            std::vector<Object*> stack{root};
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                for (auto& c : o->components_)
                    if (c->alive() && c->hook_enabled_) {
                        // kill() below finds this flag already down and does not call on_disable
                        // again.
                        c->hook_enabled_ = false;
                        guarded("on_disable", [&] { c->on_disable(); });
                    }
                for (auto* ch : o->children_) stack.push_back(ch);
            }
        }
        for (auto* root : doomed)
            if (root->alive()) kill(*root);
        // The old scene is dead by now but not yet freed; one sweep below clears it together with
        // anything destroyed during the build.
        build_scene(index);
    }
    if (has_dead_) free_destroyed();
}

void Engine::free_destroyed() {
    // Reset first, so something destroyed while memory is being freed is collected the next time.
    has_dead_ = false;
    auto dead = [](Component* c) { return !c->alive(); };
    // These lists hold plain pointers, so the dead must leave them before their owners release the
    // memory further down.
    for (auto* list :
         {&components_, &frame_list_, &physics_step_list_, &after_frame_list_, &app_pause_list_, &awaiting_start_})
        std::erase_if(*list, dead);
    std::erase_if(roots_, [](Object* o) { return !o->alive(); });
    // Routines and calls of dead owners must go before their owners' memory does.
    for (auto& r : routines_)
        if (!r.owner_life->alive && r.handle && r.id != running_routine_) {
            // The routine now executing is passed over, as destroying a coroutine that is not
            // suspended is undefined behaviour.
            r.handle.destroy();
            r.handle = {};
        }
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
    std::erase_if(calls_, [](const CallEntry& c) { return !c.owner_life->alive; });
    dead_components_.clear();
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->alive(); });
}

void Engine::quit() {
    if (quit_) return;
    PrefWritesOfOneFrame writes(*this, true);
    for_each_live_component([&](Component& c) {
        if (!c.hook_enabled_) return;
        c.hook_enabled_ = false;
        guarded("on_disable", [&] { c.on_disable(); });
    });
    for_each_live_component([&](Component& c) {
        if (!c.awake_) return;
        c.die();
        guarded("on_destroy", [&] { c.on_destroy(); });
    });
    quit_ = true;
}

}  // namespace plat
