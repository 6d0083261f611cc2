/*
 * Plays the game without a window and turns the outcome into an exit status. A level tour and a
 * scripted run each work in a subfolder of the data folder that is emptied first, so earlier runs
 * cannot influence them, while a session plays on the data folder itself. Both paths that build an
 * engine here add their log sink before installing the content, so lines logged during
 * installation are printed too, and both end by quitting the engine.
 */
#include "app/headless_player.h"

#include <cstdio>
#include <iostream>

#include "content/install.h"
#include "content/level_tour.h"
#include "content/run/scripted_run.h"
#include "levelgen/LevelManagement.h"
#include "platform/scene/engine.h"

namespace app {

namespace {

// One line per level the game builds, so a headless run shows where it is.
void announce_levels(plat::Engine& engine) {
    using KZ::Hypercasual::LevelGenerator::LevelManagement;
    auto manager = LevelManagement::Instance();
    // Without a manager there is nothing to subscribe to, and the session goes on without level
    // lines.
    if (!manager) return;
    // The handler holds the engine by reference, so the engine must still exist whenever this
    // event is raised.
    manager->OnLevelUpdated.add([&engine](const KZ::Hypercasual::LevelGenerator::Level& level) {
        engine.log().info("Level " + std::to_string(LevelManagement::StageId()) + ": \"" + level.LevelName + "\" (" +
                          plat::name_of(level.levelType) + ")");
    });
}

}  // namespace

int run_headless(const Options& options) {
    std::error_code ec;
    std::filesystem::create_directories(options.data_dir, ec);
    if (ec) {
        std::fprintf(stderr, "milestones: cannot use data folder %s: %s\n", options.data_dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    if (options.level_tour) {
        auto tour_dir = options.data_dir / "level-tour";
        // A folder that does not exist is no error for remove_all, so a first tour needs no
        // special case.
        std::filesystem::remove_all(tour_dir, ec);
        auto stops = content::run_level_tour(options.asset_root, tour_dir);
        content::print_level_tour(stdout, stops);
        // A single stop with errors makes the status 1, but only after the whole tour has been
        // printed.
        for (auto& s : stops)
            if (!s.errors.empty()) return 1;
        return 0;
    }
    plat::EngineConfig cfg;
    if (!options.session) {
        // A scripted play on a fresh install of its own, so the player's saved game is untouched.
        cfg.data_dir = options.data_dir / "scripted-play";
        std::filesystem::remove_all(cfg.data_dir, ec);
        std::filesystem::create_directories(cfg.data_dir, ec);
        cfg.asset_root = options.asset_root;
        cfg.seed = options.seed;
        plat::Engine engine(cfg);
        // The run narrates itself; of the log only warnings and errors are shown.
        engine.log().add_sink([](const plat::LogLine& l) {
            if (l.level != plat::LogLevel::Info)
                std::printf("[%s] %s\n", plat::log_level_name(l.level), l.text.c_str());
        });
        content::install(engine);
        content::DatingRunScript script;
        script.choices = options.choices;
        script.fps = options.fps;
        auto report = content::scripted_dating_run(engine, std::cout, script);
        std::cout.flush();
        engine.quit();
        // Success means the run reported a panel; an empty one gives 1.
        return report.panel.empty() ? 1 : 0;
    }
    cfg.data_dir = options.data_dir;
    cfg.asset_root = options.asset_root;
    cfg.seed = options.seed;
    cfg.max_dt = 1.0 / 3;  // a real clock may stall; one frame never carries more than this
    plat::Engine engine(cfg);
    const bool quiet = options.quiet;
    engine.log().add_sink([&engine, quiet](const plat::LogLine& l) {
        if (quiet && l.level == plat::LogLevel::Info) return;
        std::printf("[%7.2fs %-7s] %s\n", engine.time().game_time(), plat::log_level_name(l.level), l.text.c_str());
    });
    engine.log().info("Milestones " MILESTONES_VERSION " headless; data in " + options.data_dir.string());
    content::install(engine);
    engine.boot(0);
    announce_levels(engine);
    const double dt = 1.0 / options.fps;
    // The cast drops a partial frame: 20 seconds at 60 frames a second give 1200 frames, 0.1
    // seconds at 25 give 2.
    const auto frames = static_cast<long>(options.seconds * options.fps);
    for (long i = 0; i < frames; ++i) engine.frame(dt);
    engine.log().info("Played " + std::to_string(frames) + " frames; " + std::to_string(engine.object_count()) +
                      " objects in the scene");
    engine.quit();
    return 0;
}

}  // namespace app
