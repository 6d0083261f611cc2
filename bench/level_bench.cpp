// The whole game on one frame budget: booting the scene and building a level
// (what a reload between levels costs), and one frame of the run once a level
// stands (what every frame of play costs). Targets: a level build well under a
// second, a frame of play well under 16 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/install.h"
#include "gameplay/MovementController.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "platform/scene/engine.h"

namespace {

using KZ::Hypercasual::LevelGenerator::LevelManagement;

plat::EngineConfig config(const std::filesystem::path& data) {
    plat::EngineConfig cfg;
    cfg.asset_root = MILESTONES_SOURCE_DIR;
    cfg.data_dir = data;
    return cfg;
}

bool level_built() {
    auto lm = LevelManagement::Instance();
    return lm && lm->levelCurrent && lm->sceneLoaded;
}

// Boot, load the Dating record and place everything (until the 2 s preload step).
void BM_BootAndBuildLevel(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "milestones-bench-build";
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        plat::Engine engine(config(data));
        content::install(engine);
        engine.boot(0);
        int frames = 0;
        while (!level_built() && frames < 600) {
            engine.frame(1.0 / 60);
            ++frames;
        }
        if (!level_built()) state.SkipWithError("the level did not build");
        benchmark::DoNotOptimize(engine.object_count());
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BootAndBuildLevel)->Unit(benchmark::kMillisecond);

// One frame of the run on the built Dating level.
void BM_RunFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "milestones-bench-run";
    std::filesystem::remove_all(data);
    plat::Engine engine(config(data));
    content::install(engine);
    engine.boot(0);
    for (int i = 0; i < 600 && !level_built(); ++i) engine.frame(1.0 / 60);
    if (!level_built()) {
        state.SkipWithError("the level did not build");
        return;
    }
    if (auto ui = UIManager::Instance()) ui->PlayGame();
    for (auto _ : state) engine.frame(1.0 / 60);
    state.counters["objects"] = static_cast<double>(engine.object_count());
    std::filesystem::remove_all(data);
}
// 2000 frames: about 33 s of play, all of it before the finish line.
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
