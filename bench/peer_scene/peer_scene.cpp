/*
 * Builds the runner scene, steps it for a set number of frames and turns the outcome into a report
 * and one printed line. Layout's formulas say where things stand, and build creates the objects
 * from them. While frames run, the components write to one shared Tally: Hud logs the clock,
 * Runner counts contacts, and the tweens and timers Runner starts count their own completion.
 * Afterwards run fills the Report from the Tally and summary formats it. The Tally must outlive
 * the engine, because components and callbacks keep references to it.
 */
#include "bench/peer_scene/peer_scene.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "platform/anim/renderer.h"
#include "platform/camera/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/sched/routine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace peer {

namespace {

// Serves both as the engine's fixed step and as the time passed to each frame, so scene time
// advances by the same amount however long a frame really takes.
constexpr double kStep = 1.0 / 60;
constexpr int kRunnerLayer = 8;
constexpr int kTriggerLayer = 9;
constexpr int kDecorations = 50;

// The part above the floor, also for negative input: 1.118 gives 0.118 and -0.25 gives 0.75.
float frac(double v) { return static_cast<float>(v - std::floor(v)); }

// Read from the steady clock, which never runs backwards, so a later reading minus an earlier one
// is never negative.
double now_us() {
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

// What the scene counts, and the clock readings of each frame.
struct Tally {
    int contacts = 0, gates_hit = 0, pickups_hit = 0, health = 100, timers_fired = 0, tweens_done = 0;
    std::vector<double> frame_starts;
};

// What Runner looks for on an object it touches. The drawn child is held as a Ref, which Runner
// tests before use; touched goes from false to true once and is not reset.
class Trigger : public plat::Component {
public:
    enum class Kind { Gate, Pickup };
    Trigger(Kind kind, plat::Object& visual) : kind(kind), visual(visual) {}
    Kind kind;
    plat::Ref<plat::Object> visual;
    bool touched = false;
};

// The steered body. It moves in its physics step, so the step's contacts see
// where it is now; a trigger's first contact counts, later ones do not.
class Runner : public plat::Component {
public:
    explicit Runner(Tally& tally) : tally_(tally) {}

    // The position is computed afresh from game time instead of being added up step by step, so
    // rounding errors do not build up along the track.
    void on_physics_step() override {
        const double t = engine().time().game_time();
        object().set_position({Layout::runner_x(t), 0.9f, Layout::runner_z(t)});
    }

    void on_trigger_contact(plat::Object& other) override {
        auto* trigger = other.get<Trigger>();
        if (!trigger || trigger->touched) return;
        trigger->touched = true;
        ++tally_.contacts;
        const bool gate = trigger->kind == Trigger::Kind::Gate;
        ++(gate ? tally_.gates_hit : tally_.pickups_hit);
        // Kept within 0 to 100: a pickup at 95 gives 105, held to 100, and a gate at 0 leaves 0.
        // Reaching 0 does not end the run.
        tally_.health = std::clamp(tally_.health + (gate ? -5 : 10), 0, 100);
        if (plat::Object* visual = trigger->visual.get()) {
            // The callback captures the Tally itself, not this component, so it does not depend on
            // the Runner when the tween completes.
            Tally& tally = tally_;
            engine()
                .service<plat::Tweens>()
                .scale(*visual, plat::Vec3::zero(), 0.3)
                .ease(plat::Ease(plat::EaseKind::InQuad))
                .on_complete([&tally] { ++tally.tweens_done; });
        }
        start_routine(Timer());
    }

private:
    // One routine is started per counted contact, and they may overlap. A contact in the last 0.2
    // s of game time is counted without its timer firing, so timers_fired can end below contacts.
    plat::Routine Timer() {
        co_await plat::wait_seconds(0.2);
        ++tally_.timers_fired;
    }
    Tally& tally_;
};

// The earliest per-frame update: it reads the clock that times the frames and
// writes the three texts of the heads-up display.
class Hud : public plat::Component {
public:
    Hud(Tally& tally, plat::Object& runner, plat::Text& health, plat::Text& distance, plat::Text& counts)
        : tally_(tally), runner_(runner), health_(health), distance_(distance), counts_(counts) {}
    int execution_order() const override { return -1000; }

    void on_frame() override {
        tally_.frame_starts.push_back(now_us());
        char line[64];
        std::snprintf(line, sizeof line, "Health %d", tally_.health);
        health_->set_text(line);
        std::snprintf(line, sizeof line, "Distance %.1f m", static_cast<double>(runner_->position().z));
        distance_->set_text(line);
        std::snprintf(line, sizeof line, "Contacts %d  Timers %d", tally_.contacts, tally_.timers_fired);
        counts_->set_text(line);
    }

private:
    Tally& tally_;
    plat::Ref<plat::Object> runner_;
    plat::Ref<plat::Text> health_, distance_, counts_;
};

// A decoration that bobs and turns about its vertical axis.
class Spinner : public plat::Component {
public:
    void on_frame() override {
        const auto dt = static_cast<float>(engine().time().delta());
        phase_ += dt;
        object().rotate(plat::Vec3::up(), 1.5f * dt * plat::kRad2Deg);
        plat::Vec3 p = object().local_position();
        // Only the height is replaced, swinging between 0.4 and 0.6; x and z stay as build placed
        // them.
        p.y = 0.5f + 0.1f * std::sin(3.0f * phase_);
        object().set_local_position(p);
    }

private:
    float phase_ = 0;
};

// The mesh sits on a child of its own so that shrinking it on contact leaves the scale of the
// parent, which carries the collider, alone.
plat::Object& visual_child(plat::Engine& e, plat::Object& parent) {
    plat::Object& v = e.create_object("Visual", &parent);
    v.add<plat::MeshRenderer>();
    return v;
}

plat::Object& trigger_at(plat::Engine& e, plat::Object& track, const char* name, plat::Vec3 at) {
    plat::Object& o = e.create_object(name, &track);
    o.set_layer(kTriggerLayer);
    o.set_local_position(at);
    return o;
}

plat::Text& text_line(plat::Engine& e, plat::Object& canvas, const char* name, float y) {
    plat::Object& o = e.create_object(name, &canvas);
    o.set_local_position({0, y, 0});
    return o.add<plat::Text>();
}

void build(plat::Engine& e, const Layout& layout, Tally& tally) {
    auto& physics = e.service<plat::Physics>();
    physics.ignore_layer_collision(kTriggerLayer, kTriggerLayer);
    plat::Object& main = e.create_object("Scene");

    plat::Object& runner = e.create_object("Runner", &main);
    runner.set_tag("Player");
    runner.set_layer(kRunnerLayer);
    runner.set_local_position({0, 0.9f, 0});
    runner.add<plat::RigidBody>(true);
    runner.add<plat::BoxCollider>(plat::Vec3{0.8f, 1.8f, 0.8f});
    runner.add<Runner>(tally);
    e.create_object("Capsule", &runner).add<plat::MeshRenderer>();
    plat::Object& eye = e.create_object("Camera", &runner);
    eye.set_tag(plat::Camera::kMainCameraTag);
    eye.set_local_position({0, 3, -6});
    eye.set_local_euler({0.3f * plat::kRad2Deg, 0, 0});
    eye.add<plat::Camera>().far_clip = 60;

    plat::Object& track = e.create_object("Track", &main);
    for (int i = 0; i < layout.size.gates; ++i) {
        plat::Object& gate = trigger_at(e, track, "Gate", {layout.gate_x(i), 1, layout.gate_z(i)});
        gate.add<plat::BoxCollider>(plat::Vec3{2, 2, 0.5f}).set_trigger(true);
        gate.add<Trigger>(Trigger::Kind::Gate, visual_child(e, gate));
    }
    for (int j = 0; j < layout.size.pickups; ++j) {
        plat::Object& pickup = trigger_at(e, track, "Pickup", {layout.pickup_x(j), 1, layout.pickup_z(j)});
        pickup.add<plat::SphereCollider>(0.5f).set_trigger(true);
        pickup.add<Trigger>(Trigger::Kind::Pickup, visual_child(e, pickup));
    }

    plat::Object& decorations = e.create_object("Decorations", &main);
    for (int k = 0; k < kDecorations; ++k) {
        plat::Object& d = e.create_object("Decoration", &decorations);
        // Centres each decoration in its share of the track: with a length of 300 they stand at z
        // 3, 9, 15 and so on, on alternating sides.
        const double z = layout.track_length * (k + 0.5) / kDecorations;
        d.set_local_position({k % 2 == 0 ? -5.0f : 5.0f, 0.5f, static_cast<float>(z)});
        d.add<plat::MeshRenderer>();
        d.add<Spinner>();
    }

    plat::Object& canvas = e.create_object("Canvas", &main);
    canvas.add<plat::Canvas>();
    plat::Text& health = text_line(e, canvas, "Health", 100);
    plat::Text& distance = text_line(e, canvas, "Distance", 60);
    plat::Text& counts = text_line(e, canvas, "Counts", 20);
    // Added last because it needs the runner and all three texts to exist.
    canvas.add<Hud>(tally, runner, health, distance, counts);
}

// The frames after the first, which reads every collider once; out of line so
// that a profiler can count them alone (callgrind's --toggle-collect).
[[gnu::noinline]] void steady_frames(plat::Engine& engine, int count) {
    for (int k = 0; k < count; ++k) engine.frame(kStep);
}

// This is the peak of the whole process so far, so a second run in one process cannot report less
// than the first.
double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Nearest-rank percentile; the values must already be in ascending order. With 3599 of them, p
// 0.95 gives 3419.05, rounded up to rank 3420, which is index 3419. No values give 0.
double percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) return 0;
    auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(i, sorted.size() - 1)];
}

}  // namespace

// A sine with a period of 4 s whose peaks are cut flat: at t = 1 it would reach 4 and is held at
// 3.2.
float Layout::runner_x(double t) {
    return std::clamp(static_cast<float>(4.0 * std::sin(2.0 * plat::kPi * 0.25 * t)), -3.2f, 3.2f);
}
// Scatters gates across x from -2.2 to 2.2 without a random generator, so every run gets the same
// track. Gate 0 lands at 0, gate 1 at about -1.68.
float Layout::gate_x(int i) const { return -2.2f + 4.4f * frac(0.6180339887 * i + 0.5); }
// Even spacing, half a gap in from the start: 300 gates on a length of 300 stand at 0.5, 1.5, 2.5.
// The loop in build does not call this when there are no gates.
float Layout::gate_z(int i) const { return static_cast<float>(track_length * (i + 0.5) / size.gates); }
float Layout::pickup_x(int j) const { return -2.7f + 5.4f * frac(0.4142135624 * j + 0.25); }
float Layout::pickup_z(int j) const { return static_cast<float>(track_length * (j + 0.25) / size.pickups); }

Report run(SceneSize size) {
    const Layout layout(size);
    Tally tally;
    // Reserved up front so that Hud's push_back does not reallocate inside the frames being timed.
    tally.frame_starts.reserve(static_cast<std::size_t>(std::max(0, size.frames)));
    Report r;
    r.size = size;

    const double build_start = now_us();
    plat::EngineConfig config;
    config.fixed_dt = kStep;
    plat::Engine engine(config);
    engine.register_scene(0, [&](plat::Engine& e) { build(e, layout, tally); });
    engine.boot(0);
    r.build_ms = (now_us() - build_start) / 1000.0;

    if (size.frames > 0) engine.frame(kStep);
    // With zero frames the count is -1 and the loop inside does not run.
    steady_frames(engine, size.frames - 1);

    // Each cost is the gap to the previous start, so the last frame, with no start after it, has
    // no figure. Starting at 1 also copes with an empty list.
    for (std::size_t i = 1; i < tally.frame_starts.size(); ++i)
        r.frame_us.push_back(tally.frame_starts[i] - tally.frame_starts[i - 1]);
    r.contacts = tally.contacts;
    r.gates_hit = tally.gates_hit;
    r.pickups_hit = tally.pickups_hit;
    r.health = tally.health;
    r.timers_fired = tally.timers_fired;
    r.tweens_done = tally.tweens_done;
    r.objects = engine.object_count();
    r.peak_rss_mb = peak_rss_mb();
    return r;
}

std::string summary(const Report& r) {
    // Sorts a copy, leaving the report's costs in frame order.
    std::vector<double> sorted = r.frame_us;
    std::sort(sorted.begin(), sorted.end());
    const double mean =
        sorted.empty() ? 0 : std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    char line[512];
    std::snprintf(line, sizeof line,
                  "N %d  M %d  frames %d  median %.2f us  mean %.2f us  p95 %.2f us  p99 %.2f us  peak RSS %.1f MB  "
                  "contacts %d  health %d  timers %d  tweens %d  objects %zu  build %.2f ms",
                  r.size.gates, r.size.pickups, r.size.frames, percentile(sorted, 0.5), mean, percentile(sorted, 0.95),
                  percentile(sorted, 0.99), r.peak_rss_mb, r.contacts, r.health, r.timers_fired, r.tweens_done,
                  r.objects, r.build_ms);
    return line;
}

}  // namespace peer
