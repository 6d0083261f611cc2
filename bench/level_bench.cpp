// The game on its frame budget: process start to the first frame, building a
// level from its record (cold in a new process, and again from the cache on a
// replay), and one frame of the run once a level stands. The builds stop when the
// level is placed, not after the two seconds of loading frames that follow.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/install.h"
#include "gameplay/MovementController.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "platform/scene/engine.h"

namespace {

using KZ::Hypercasual::LevelGenerator::LevelManagement;
constexpr double kFrame = 1.0 / 60;

plat::EngineConfig config(const std::filesystem::path& data) {
    plat::EngineConfig cfg;
    cfg.asset_root = MILESTONES_SOURCE_DIR;
    cfg.data_dir = data;
    return cfg;
}

std::filesystem::path fresh_folder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

bool level_loaded() {
    auto lm = LevelManagement::Instance();
    return lm && lm->levelCurrent && lm->sceneLoaded;
}

// Counts the generators of one build that have reported; the props generator
// reports nothing, so its root is watched until it holds every record it places.
class BuildWatch {
public:
    explicit BuildWatch(plat::Engine& engine) : engine_(engine) {}
    void arm() {
        done_ = 0;
        auto lm = LevelManagement::Instance();
        if (!lm) return;
        for (auto* s :
             {&lm->OnTracksLoaded, &lm->OnCollectablesLoaded, &lm->OnObstaclesLoaded, &lm->OnInteractablesLoaded})
            s->add([this] { ++done_; });
    }
    bool placed() const {
        auto lm = LevelManagement::Instance();
        if (done_ < 4 || !lm || !lm->levelCurrent || !lm->levelMain) return false;
        plat::Object* props = lm->levelMain->find("--- EnviornmentProps ---");
        return props && props->child_count() >= lm->levelCurrent->enviornment.size();
    }
    // Frames until the level is placed; false if it never is.
    [[gnu::noinline]] bool run(int max_frames = 600) {
        for (int i = 0; i < max_frames && !placed(); ++i) engine_.frame(kFrame);
        return placed();
    }

private:
    plat::Engine& engine_;
    int done_ = 0;
};

// A new process on an install that has run before: the engine, the scene and the
// first frame, preference reads and writes included.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const auto data = fresh_folder("milestones-bench-start");
    {
        plat::Engine first(config(data));
        content::install(first);
        first.boot(0);
        for (int i = 0; i < 180; ++i) first.frame(kFrame);
        first.quit();
    }
    for (auto _ : state) {
        plat::Engine engine(config(data));
        content::install(engine);
        engine.boot(0);
        engine.frame(kFrame);
        benchmark::DoNotOptimize(engine.object_count());
        state.PauseTiming();
        engine.quit();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond);

// The first build of a process: the record read and decoded, the templates
// loaded, the level placed. The scene itself is booted outside the timing.
void BM_LevelBuildCold(benchmark::State& state) {
    const auto data = fresh_folder("milestones-bench-build");
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<plat::Engine>(config(data));
        content::install(*engine);
        BuildWatch watch(*engine);
        state.ResumeTiming();
        engine->boot(0);
        watch.arm();
        if (!watch.run()) state.SkipWithError("the level was not placed");
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LevelBuildCold)->Unit(benchmark::kMillisecond);

// A replay: the scene reloads and the same level is built from the record and
// templates already held. The timed parts stay out of line, so that a profiler
// can collect them alone (callgrind's --toggle-collect).
[[gnu::noinline]] void reload_frame(plat::Engine& e) {
    e.load_scene(0);
    e.frame(kFrame);
}
void BM_LevelBuildFromCache(benchmark::State& state) {
    const auto data = fresh_folder("milestones-bench-rebuild");
    plat::Engine engine(config(data));
    content::install(engine);
    engine.boot(0);
    // Until the level stands and the next one's preload (asked for two seconds in)
    // has come in, so that none of it lands in the timed frames.
    auto settle = [&engine] {
        for (int i = 0; i < 600 && !level_loaded(); ++i) engine.frame(kFrame);
        for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    };
    settle();
    BuildWatch watch(engine);
    for (auto _ : state) {
        reload_frame(engine);
        watch.arm();
        if (!watch.run()) state.SkipWithError("the level was not placed");
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LevelBuildFromCache)->Unit(benchmark::kMillisecond);

// One frame of the run, out of line so that a profiler can collect the timed
// frames alone.
[[gnu::noinline]] void run_frame(plat::Engine& e) { e.frame(kFrame); }

// One frame of the run on the built Dating level.
void BM_RunFrame(benchmark::State& state) {
    const auto data = fresh_folder("milestones-bench-run");
    plat::Engine engine(config(data));
    content::install(engine);
    engine.boot(0);
    for (int i = 0; i < 600 && !level_loaded(); ++i) engine.frame(kFrame);
    if (!level_loaded()) {
        state.SkipWithError("the level did not build");
        return;
    }
    if (auto ui = UIManager::Instance()) ui->PlayGame();
    for (auto _ : state) run_frame(engine);
    state.counters["objects"] = static_cast<double>(engine.object_count());
    std::filesystem::remove_all(data);
}
// 2000 frames: about 33 s of play, all of it before the finish line.
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
