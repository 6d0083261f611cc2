#pragma once
// Drives a simulated app process deterministically: fixed frame steps of scripted
// real time, time passing in the background, relaunches that keep the data folder
// and the outside world, and the captured log. No test sleeps on the wall clock.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/engine.h"

namespace plat {
class Button;
class DragSteer;
}  // namespace plat

namespace plat::testing {

struct HarnessOptions {
    double real_dt = 1.0 / 60;
    double fixed_dt = 0.02;
    std::optional<double> max_dt;
    std::uint64_t seed = 7;
    std::filesystem::path data_dir;    // empty: a fresh temporary folder, removed afterwards
    std::filesystem::path asset_root;  // empty: the source tree
};

enum class Exit { Kill, CleanQuit };

class Harness {
public:
    // `install` registers the scenes, templates and services of a process; it runs at every launch.
    using Install = std::function<void(Engine&)>;

    explicit Harness(Install install = {}, HarnessOptions options = {});
    ~Harness();

    Engine& engine() { return *engine_; }
    Log& log() { return engine_->log(); }
    OutsideWorld& world() { return *world_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }

    // New process: statics reset, scene 0 created, scene-loaded raised (frame 0).
    void boot();
    void step(double real_dt);
    void steps(int n) {
        for (int i = 0; i < n; ++i) step(options_.real_dt);
    }
    // Frames of real_dt until `seconds` of real time have passed.
    void advance_real(double seconds);
    // Frames until `seconds` of game time have passed; stops after max_frames.
    void advance_game(double seconds, int max_frames = 100000);
    // Runs frames until the condition holds; false if it never did within max_frames.
    bool run_until(const std::function<bool()>& condition, int max_frames = 6000);
    // The app goes to the background for `seconds` of real time with no frames.
    void background(double seconds);
    // A new process on the same install: kill (no hooks) or clean quit.
    void relaunch(Exit how = Exit::Kill);
    void set_real_dt(double dt) { options_.real_dt = dt; }
    // Raises a button's click event as if it had been pressed (scene listeners, then code's).
    void click(Button& button);
    // Drives touch-drag steering to local x; it takes effect in the next frame, before the runner.
    void drag_to_x(DragSteer& steer, float x);

private:
    void make_engine();
    Install install_;
    HarnessOptions options_;
    std::filesystem::path data_dir_;
    bool own_data_dir_ = false;
    std::shared_ptr<OutsideWorld> world_ = std::make_shared<OutsideWorld>();
    std::unique_ptr<Engine> engine_;
};

}  // namespace plat::testing
