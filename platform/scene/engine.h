#pragma once
// One simulated process of the game: the object world, its clocks, its scheduler
// and its services, driven one frame at a time by Engine::frame.
//
// Frame phases, in order (see docs/architecture.md):
//   0 app pause/resume delivery     1 clocks
//   2 services (asset completions, SDK deliveries, main-thread queue)
//   3 first-frame pass              4 fixed steps: physics-step hooks, then physics
//   5 frame hooks                   6 delayed calls, then routines
//   7 tweens                        8 animation
//   9 after-frame hooks            10 cameras, audio
//  11 end of frame: scene reload if requested, free what was destroyed
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/outside_world.h"
#include "platform/core/signal.h"
#include "platform/io/data_folder_lock.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/object.h"
#include "platform/scene/service.h"
#include "platform/scene/template.h"
#include "platform/time/clock.h"

namespace plat {

class DataAssets;

enum class Phase { Services, Physics, Tweens, Animation, Cameras, Audio, EndOfFrame };

struct EngineConfig {
    double fixed_dt = 0.02;
    std::optional<double> max_dt;  // cap of one frame's step; off in tests
    int max_fixed_steps_per_frame = 100;
    std::filesystem::path data_dir;    // preferences and service logs
    std::filesystem::path asset_root;  // folder holding Assets/
    bool capture_log = false;
    // The services' records of what they did (sounds played, SDK calls received,
    // Android calls, asset requests) for tests and tools to read back. A long
    // play turns them off, so that they do not grow with every level.
    bool keep_records = true;
    std::uint64_t seed = 1;
    // Real seconds a preference write may wait for a flush to the disk (see
    // Engine::write_prefs): a kill loses none of it meanwhile, only a power cut may.
    double prefs_flush_seconds = 30;
    // Survives relaunches of the simulated process (see OutsideWorld).
    std::shared_ptr<OutsideWorld> world = std::make_shared<OutsideWorld>();
    // Data assets already decoded (by the executable's install check) for the
    // asset loader to hand out instead of decoding them again; taken by the
    // first engine made with them. None: the loader decodes on its own.
    std::shared_ptr<DataAssets> data_assets;
};


class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;

    // Takes the data folder's lock first: throws DataFolderInUse when another
    // instance runs on the same data folder, DataFolderLockBroken when its lock
    // cannot be taken at all.
    explicit Engine(EngineConfig config = {});
    ~Engine();  // a killed process: no hooks run
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* current_or_null();

    const EngineConfig& config() const { return config_; }
    OutsideWorld& world() { return *config_.world; }
    Log& log() { return log_; }
    Clock& time() { return clock_; }
    // The install's preference store: <data dir>/prefs.json (in memory without a data dir).
    PrefStore& prefs();
    // Whether the data folder is still this process's to write: a folder removed
    // under the game is made again and its lock taken again (and that is said).
    // False when another instance took it meanwhile. The writers of the data
    // folder ask before they write into a folder that may have gone.
    bool hold_data_folder() { return !data_lock_ || data_lock_->hold_on(log_); }
    const Clock& time() const { return clock_; }

    template <class S>
    S& service() {
        auto key = std::type_index(typeid(S));
        auto it = services_.find(key);
        if (it == services_.end()) {
            auto s = std::make_unique<S>(*this);
            S& ref = *s;
            services_.emplace(key, std::move(s));
            return ref;
        }
        return static_cast<S&>(*it->second);
    }
    template <class S>
    bool has_service() const {
        return services_.count(std::type_index(typeid(S))) > 0;
    }
    // Runs `fn` in `phase` of every frame; lower `order` first, then in the order
    // added. A hook added while its phase runs takes part from the phase's next run.
    void add_phase_hook(Phase phase, std::function<void()> fn, int order = 0);
    // The same for a service's own member function, called with nothing between:
    // `engine.add_phase_hook<&Tweens::step>(Phase::Tweens, *this)`.
    template <auto Method, class S>
    void add_phase_hook(Phase phase, S& service, int order = 0) {
        add_hook(
            phase, order, &service, [](void* s) { (static_cast<S*>(s)->*Method)(); }, nullptr);
    }

    // ---- scenes ----
    void register_scene(int build_index, SceneBuilder builder);
    // Process start: resets the game's statics and loads scene 0 at once (frame 0).
    void boot(int build_index = 0);
    // A reload takes effect at the end of the current frame; a second request in one frame is the same one.
    void load_scene(int build_index);
    bool reload_pending() const { return pending_scene_.has_value(); }
    int active_scene() const { return scene_index_; }
    Signal<int> scene_loaded;  // build index; raised after the new scene's creation and enable hooks

    // ---- objects ----
    Object& create_object(std::string name, Object* parent = nullptr);
    Object& instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent = nullptr);
    Object& instantiate(const Template& t, Object* parent = nullptr, bool world_position_stays = false);
    void destroy(Object& obj);
    void destroy(Component& c);
    void keep_across_reloads(Object& obj);
    Object* find_with_tag(std::string_view tag) const;
    std::vector<Object*> find_all_with_tag(std::string_view tag) const;
    Object* find_by_name(std::string_view name) const;  // first live object of that name
    std::vector<Object*> roots() const;
    std::size_t object_count() const;

    // While a build scope is open, added components wait; closing the outermost
    // scope runs all their creation hooks, then all their enable hooks.
    class BuildScope {
    public:
        explicit BuildScope(Engine& e);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& e_;
    };

    // ---- the main loop ----
    void frame(double real_dt);
    // Pause/resume notifications are delivered at the start of the next frame.
    void post_app_pause(bool paused) { pending_pauses_.push_back(paused); }
    // Time passes with no frames (the app is in the background).
    void advance_real_time(double seconds) { clock_.advance_real_only(seconds); }
    // A clean quit: every disable and destroy hook runs.
    void quit();
    bool has_quit() const { return quit_; }
    std::int64_t frame_count() const { return clock_.frame(); }

    // Runs fn, turning any error into an error line; false if it failed.
    template <class Fn>
    bool guarded(const char* where, Fn&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            report_callback_error(where, e);
        }
        return false;
    }
    // The same for what runs every frame (a component's per-frame hooks, the
    // services' phases): what failed once fails again at the next frame, for the
    // same reason, so each failure is said the first time only, not once a frame.
    template <class Fn>
    bool guarded_every_frame(const char* where, Fn&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            report_repeating_error(where, e);
        }
        return false;
    }

    // ---- used by Component ----
    RoutineId start_routine(Component& owner, Routine r, std::string name);
    void stop_routines(Component& owner, std::string_view name);
    void stop_routine(RoutineId id);
    void stop_all_routines(Component& owner);
    void schedule_call(Component& owner, std::string_view method, double delay, double period);
    void cancel_calls(Component& owner, std::string_view method);
    void cancel_all_calls(Component& owner);
    bool call_pending(const Component& owner, std::string_view method) const;
    std::size_t routine_count() const;

    // Components in pass order (execution order, then creation). Includes dead ones until end of frame.
    const std::vector<Component*>& components() const { return components_; }

private:
    friend class Object;
    friend class Component;

    struct RoutineEntry {
        RoutineId id;
        Routine::Handle handle;
        Component* owner;
        LifeToken owner_life;
        std::string name;
        bool stopped = false;
    };
    struct CallEntry {
        std::uint64_t seq;
        Component* owner;
        LifeToken owner_life;
        std::string method;
        double due;
        double period;
        std::uint64_t pass;  // delayed-call pass during which it was scheduled
        bool cancelled = false;
    };
    struct PhaseHook {
        int order;
        void* target;
        void (*call)(void*);
        std::unique_ptr<std::function<void()>> fn;  // what `target` points to, for a hook given as a function
    };
    static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::EndOfFrame) + 1;

    void component_added(Component& c);
    void refresh(Object& root);  // bring hooks in line with activation
    void refresh_components(std::vector<Component*> list);
    void run_enable_state(Component& c);
    void kill(Object& obj);  // mark dead, run hooks, detach
    void add_hook(Phase phase, int order, void* target, void (*call)(void*), std::unique_ptr<std::function<void()>> fn);
    void insert_hook(Phase phase, PhaseHook hook);
    void run_phase(Phase p);
    void first_frame_pass();
    void run_delayed_calls();
    void run_routines();
    void end_of_frame();
    void build_scene(int index);
    class PrefWritesOfOneFrame;
    // The preference store's deferred writes, now; to the disk too when asked or due.
    void write_prefs(bool to_disk = false);
    void free_destroyed();
    template <class Fn>
    void for_each_live_component(Fn fn);
    template <class Fn>
    void for_each_live_in(const std::vector<Component*>& pass_list, Fn fn);
    // A hook of the started, enabled components that have it.
    void started_pass(const char* where, const std::vector<Component*>& pass_list, void (Component::*hook)());
    void await_start(Component& c);  // enters an enabled, not yet started component for the first-frame pass
    void report_repeating_error(const char* where, const std::exception& e);

    EngineConfig config_;
    std::unique_ptr<DataFolderLock> data_lock_;
    Log log_;
    Clock clock_;
    std::unique_ptr<PrefStore> prefs_;
    std::optional<double> prefs_unflushed_since_;               // real time of the oldest change the disk may not hold
    std::set<std::string, std::less<>> repeating_errors_said_;  // "where: what" of per-frame failures
    Engine* previous_current_ = nullptr;

    std::map<std::type_index, std::unique_ptr<Service>> services_;
    // Each phase's hooks in the order they run, and the hooks added while their
    // phase was running, which join it when that run ends.
    std::array<std::vector<PhaseHook>, kPhaseCount> phase_hooks_;
    std::array<int, kPhaseCount> phase_running_{};
    std::vector<std::pair<Phase, PhaseHook>> hooks_waiting_;

    std::map<int, SceneBuilder> scenes_;
    std::optional<int> pending_scene_;
    int scene_index_ = -1;

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Component*> components_;  // sorted by (execution order, index)
    // The components with each pass hook, and those waiting for their first
    // frame; in the same order. All include dead ones until the end of the frame.
    std::vector<Component*> frame_list_, physics_step_list_, after_frame_list_, app_pause_list_;
    std::vector<Component*> awaiting_start_;
    std::vector<Component*> spare_pass_list_;
    std::vector<std::unique_ptr<Component>> dead_components_;
    std::vector<Component*> pending_build_;
    int build_depth_ = 0;
    std::uint64_t next_object_id_ = 1;
    std::uint64_t next_component_index_ = 1;
    bool has_dead_ = false;

    std::vector<RoutineEntry> routines_;
    RoutineId next_routine_ = 1;
    RoutineId running_routine_ = 0;
    std::vector<CallEntry> calls_;
    std::uint64_t call_seq_ = 0;
    std::uint64_t call_pass_ = 0;

    std::vector<bool> pending_pauses_;
    int frame_depth_ = 0;  // inside frame(), boot() or quit()
    bool quit_ = false;
};

}  // namespace plat
