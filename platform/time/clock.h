#pragma once
// The engine's clocks. Game time is real frame time times the time scale; it
// stands still at scale 0. "Since launch" and "since scene load" are game time;
// real time never stops.
#include <cstdint>
#include <optional>

namespace plat {

class Clock {
public:
    double real_time() const { return real_; }
    double game_time() const { return game_; }
    // Game-time length of the current frame (0 at time scale 0).
    double delta() const { return delta_; }
    double real_delta() const { return real_delta_; }
    double fixed_delta() const { return fixed_dt_; }
    double time_scale() const { return scale_; }
    // Takes effect from the next frame's delta.
    void set_time_scale(double s) { scale_ = s < 0 ? 0 : s; }
    double time_since_launch() const { return game_; }
    double time_since_scene_load() const { return game_ - scene_loaded_at_; }
    std::int64_t frame() const { return frame_; }

    // Driven by the engine only.
    void configure(double fixed_dt, std::optional<double> max_dt) {
        fixed_dt_ = fixed_dt;
        max_dt_ = max_dt;
    }
    void begin_frame(double real_dt);
    void advance_real_only(double real_dt) { real_ += real_dt; }
    void mark_scene_loaded() { scene_loaded_at_ = game_; }
    // How many fixed steps are due this frame (consumes them from the accumulator).
    int take_fixed_steps(int max_steps);

private:
    double real_ = 0, game_ = 0, delta_ = 0, real_delta_ = 0, scale_ = 1;
    double fixed_dt_ = 0.02, fixed_accum_ = 0, scene_loaded_at_ = 0;
    std::optional<double> max_dt_;
    std::int64_t frame_ = 0;
};

}  // namespace plat
