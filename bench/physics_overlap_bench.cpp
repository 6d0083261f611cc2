// Cost of one physics step over a level-sized scene: a runner with two colliders
// passing through rows of gate, cash and obstacle triggers laid along the track.
#include <benchmark/benchmark.h>

#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"

namespace {

// Lays triggers in five lanes from x -3 to 3, one every 0.8 along z: i = 7 gives lane 2, so x = 2
// * 1.5 - 3 = 0 and z = 5.6. Each collider sits on a child object, so its place comes through a
// parent.
void build_track(plat::Engine& e, int triggers, int bodies) {
    for (int i = 0; i < triggers; ++i) {
        plat::Object& parent = e.create_object("item");
        parent.set_position({static_cast<float>(i % 5) * 1.5f - 3.0f, 0, static_cast<float>(i) * 0.8f});
        plat::Object& child = e.create_object("trigger", &parent);
        if (i % 3 == 0)
            child.add<plat::BoxCollider>(plat::Vec3{2, 2, 0.5f}).set_trigger(true);
        else
            child.add<plat::SphereCollider>(0.5f).set_trigger(true);
    }
    for (int i = 0; i < bodies; ++i) {
        plat::Object& runner = e.create_object("runner");
        runner.set_position({static_cast<float>(i) * 0.3f, 0, 0});
        // The controller and the wider capsule on the child give each runner two shapes at the
        // same spot.
        runner.add<plat::CharacterController>(0.75f, 2.0f);
        e.create_object("wide", &runner).add<plat::CapsuleCollider>(1.15f, 2.0f);
    }
}

void BM_OverlapStep(benchmark::State& state) {
    plat::Engine engine;
    const int triggers = static_cast<int>(state.range(0));
    engine.register_scene(0, [triggers](plat::Engine& e) { build_track(e, triggers, 4); });
    engine.boot();
    auto& physics = engine.service<plat::Physics>();
    // Picked once before the timed loop, so the search is not measured. The tag also matches the
    // track's items, hence the filter by name.
    std::vector<plat::Object*> runners = engine.find_all_with_tag("Untagged");
    std::erase_if(runners, [](plat::Object* o) { return o->name() != "runner"; });
    for (auto _ : state) {
        for (auto* r : runners) {
            plat::Vec3 p = r->position();
            // With 100 triggers a runner goes on by 0.25 a step until it is past z = 80, then
            // starts again at 0, so long runs keep crossing triggers.
            r->set_position({p.x, p.y, p.z > triggers * 0.8f ? 0.0f : p.z + 0.25f});
        }
        physics.step(0.02f);
        benchmark::DoNotOptimize(physics.contact_count());
    }
    state.counters["colliders"] = static_cast<double>(physics.collider_count());
}
BENCHMARK(BM_OverlapStep)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
