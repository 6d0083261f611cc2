// Cost of the tween step with many tweens running at once: a level's props,
// flying cash icons and panel pop-ups together, and the worst case of endless
// loops that never leave the list.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"

namespace {

void build_empty_scene(plat::Engine& e) {
    e.register_scene(0, [](plat::Engine&) {});
}

// Steady state: N endless tweens over N objects, mixed kinds.
void BM_TweenStep_EndlessLoops(benchmark::State& state) {
    plat::Engine engine;
    build_empty_scene(engine);
    engine.boot();
    auto& tw = engine.service<plat::Tweens>();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        plat::Object& o = engine.create_object("prop");
        switch (i % 4) {
            case 0: tw.scale(o, 2.0f, 0.5).loops(-1); break;
            case 1: tw.move_axis(o, plat::Axis::X, 3.0f, 1.0).linear().loops(-1); break;
            case 2: tw.local_rotate(o, {0, 180, 0}, 2.0).loops(-1); break;
            default: tw.local_move(o, {1, 2, 3}, 0.7).ease(plat::Curve::ease_in_out()).loops(-1); break;
        }
    }
    engine.frame(1.0 / 60);  // past the frame they were made in
    for (auto _ : state) engine.frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenStep_EndlessLoops)->Arg(100)->Arg(1000)->Arg(10000);

// Churn: short tweens that complete and chain a new one from their completion.
void BM_TweenStep_ChainedShortTweens(benchmark::State& state) {
    plat::Engine engine;
    build_empty_scene(engine);
    engine.boot();
    auto& tw = engine.service<plat::Tweens>();
    const int n = static_cast<int>(state.range(0));
    std::vector<plat::Object*> objs;
    std::function<void(plat::Object*)> chain = [&](plat::Object* o) {
        tw.scale(*o, o->local_scale().x > 1.5f ? 1.0f : 2.0f, 0.1).on_complete([&chain, o] { chain(o); });
    };
    for (int i = 0; i < n; ++i) {
        objs.push_back(&engine.create_object("icon"));
        chain(objs.back());
    }
    for (auto _ : state) engine.frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenStep_ChainedShortTweens)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
