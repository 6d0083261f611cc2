// What objects cost: 10,000 of them with their components, laid out as a track
// of triggers is (a trigger object with its collider and a game component, and
// a child that draws it), built in one scope as a scene builder would. The time
// is the build; the counters are the heap it adds, read from the allocator once
// the physics service has listed the colliders, and what that comes to an object.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "platform/anim/renderer.h"
#include "platform/core/small_blocks.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"

namespace {

constexpr int kTriggers = 5000;  // each with one child: 10,000 objects

class Pickup : public plat::Component {
public:
    explicit Pickup(plat::Object& visual) : visual(visual) {}
    plat::Ref<plat::Object> visual;
    bool touched = false;
};

void build_track(plat::Engine& e) {
    plat::Engine::BuildScope scope(e);
    plat::Object& track = e.create_object("Track");
    for (int i = 0; i < kTriggers; ++i) {
        plat::Object& trigger = e.create_object("Pickup", &track);
        trigger.set_local_position({static_cast<float>(i % 5) - 2.0f, 1, static_cast<float>(i) * 0.5f});
        trigger.add<plat::SphereCollider>(0.5f).set_trigger(true);
        plat::Object& visual = e.create_object("Visual", &trigger);
        visual.add<plat::MeshRenderer>();
        trigger.add<Pickup>(visual);
    }
}

// What the general allocator has handed out, with the small-block pool's slabs
// counted by what is in use in them (a slab kept for reuse is not an object's).
double heap_in_use() {
    const auto pool = plat::SmallBlocks::usage();
    return static_cast<double>(mallinfo2().uordblks) - static_cast<double>(pool.slab_bytes) +
           static_cast<double>(pool.in_use_bytes);
}

void BM_ObjectsWithComponents(benchmark::State& state) {
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<plat::Engine>();
        engine->frame(1.0 / 60);
        const double before = heap_in_use();
        state.ResumeTiming();
        build_track(*engine);
        state.PauseTiming();
        engine->frame(1.0 / 60);  // the colliders listed by the physics service
        added = heap_in_use() - before;
        engine.reset();
        state.ResumeTiming();
    }
    const double objects = 2.0 * kTriggers;
    state.counters["MB_added"] = added / 1e6;
    state.counters["bytes_per_object"] = added / objects;
}
BENCHMARK(BM_ObjectsWithComponents)->Unit(benchmark::kMillisecond);

}  // namespace
