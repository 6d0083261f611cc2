// The item-motion service over 10,000 flying items: one frame of it (the
// stack-holder refresh, the step job and the placement) with the job system
// inline and on worker threads, and the step job on its own. The speed-up of
// the parallel mode is the inline time over the parallel time of the same row.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "framework/AddOns/Extensions.h"
#include "framework/Motion/MovementHandler.h"
#include "platform/jobs/flat_list.h"
#include "platform/jobs/jobs.h"
#include "platform/scene/engine.h"

namespace {

constexpr int kItems = 10000;

// A scene with the service and kItems moves that last far longer than the run:
// a third straight, the rest arcs, every fourth onto a moving stack holder.
struct Flight {
    plat::Engine engine;
    MovementHandler* service = nullptr;
    plat::Object* holder = nullptr;

    Flight(int workers, int batch) {
        engine.register_scene(0, [](plat::Engine& e) { e.create_object("Movement").add<MovementHandler>(); });
        engine.boot();
        engine.service<plat::Jobs>().set_worker_count(workers);
        service = MovementHandler::Instance().get();
        service->stepBatchSize = batch;
        holder = &engine.create_object("Stack");
        for (int i = 0; i < kItems; ++i) {
            plat::Object& item = engine.create_object("Item");
            item.set_position({0.01f * static_cast<float>(i), 0, 0});
            const plat::Vec3 to{static_cast<float>(i % 50), 2, 100};
            const plat::Ref<plat::Object> stack = i % 4 == 0 ? holder : nullptr;
            if (i % 3 == 0)
                AddOns::Extensions::LinearMove(item, to, stack, 1e6f, 0, {}, false, 0);
            else
                AddOns::Extensions::BezierMove(item, to, stack, 1e6f, 0, {}, false, 3);
        }
    }
};

void SetLabels(benchmark::State& state) {
    state.counters["workers"] = static_cast<double>(state.range(0));
    state.counters["batch"] = static_cast<double>(state.range(1));
    state.SetItemsProcessed(state.iterations() * kItems);
}

// A whole frame of the service, as on_frame runs it.
void BM_ItemMotion_Frame(benchmark::State& state) {
    Flight f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) f.service->StepMoves(1.0f / 60);
    SetLabels(state);
}

// The parallel part alone: the step job over kItems records, as the service
// schedules it, without the main thread's placement.
void BM_ItemMotion_StepJob(benchmark::State& state) {
    plat::Engine engine;
    engine.register_scene(0, [](plat::Engine&) {});
    engine.boot();
    auto& jobs = engine.service<plat::Jobs>();
    jobs.set_worker_count(static_cast<int>(state.range(0)));
    plat::FlatList<ItemObj> records(kItems);
    std::vector<ItemObj> copies(kItems);
    for (int i = 0; i < kItems; ++i) {
        ItemObj item;
        item.endingPosition = {static_cast<float>(i % 50), 2, 100};
        item.midPoint = item.endingPosition * 0.5f + plat::Vec3{0, 3, 0};
        item.duration = 1e6f;
        item.linearMove = i % 3 == 0;
        records.add(item);
    }
    const plat::Curve curve = plat::Curve::linear(0, 0, 1, 1);
    const BezierJob job{records.view(), copies, 1.0f / 60, &curve};
    for (auto _ : state)
        jobs.parallel_for(kItems, static_cast<int>(state.range(1)), [job](int index) { job.Execute(index); })
            .complete();
    SetLabels(state);
    records.release();
}

void Rows(benchmark::internal::Benchmark* b) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    b->Args({0, 256});
    for (int workers : {1, 3, 7})
        if (workers < cores) b->Args({workers, 256});
    if (cores > 3) b->Args({3, 1})->Args({3, 16})->Args({3, 64});
    b->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ItemMotion_Frame)->Apply(Rows);
BENCHMARK(BM_ItemMotion_StepJob)->Apply(Rows);

}  // namespace
