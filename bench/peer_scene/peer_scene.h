#pragma once
// The runner scene that the engine is measured by, side by side with other
// engines running the same scene: a body steered along a track of gate and
// pickup triggers, with the contacts, tweens, timers, per-frame components and
// UI texts a game frame has. It is built with the engine's public API only, as a
// game would build it, so that it measures what a game pays.
#include <cstdint>
#include <string>
#include <vector>

namespace peer {

struct SceneSize {
    int gates = 300;    // N
    int pickups = 200;  // M
    int frames = 3600;  // F, one fixed step each at 1/60 s
};

// Where the scene's things stand; shared by the scene and by its geometry check.
struct Layout {
    explicit Layout(SceneSize s) : size(s), track_length(5.0 * s.frames / 60.0) {}
    SceneSize size;
    double track_length;  // L: the distance the runner covers in F frames

    static float runner_x(double t);
    static float runner_z(double t) { return static_cast<float>(5.0 * t); }
    float gate_x(int i) const;
    float gate_z(int i) const;
    float pickup_x(int j) const;
    float pickup_z(int j) const;
};

struct Report {
    SceneSize size;
    int contacts = 0;
    int gates_hit = 0;
    int pickups_hit = 0;
    int health = 100;
    int timers_fired = 0;
    int tweens_done = 0;
    std::size_t objects = 0;
    double build_ms = 0;
    double peak_rss_mb = 0;
    std::vector<double> frame_us;  // the F-1 costs between consecutive frame starts
};

// Builds the scene in a new engine, runs its F frames and reports.
Report run(SceneSize size);

// The one line the program prints.
std::string summary(const Report& r);

}  // namespace peer
