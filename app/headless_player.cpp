#include "app/headless_player.h"

#include <cstdio>

#include "content/install.h"
#include "platform/scene/engine.h"

namespace app {

int run_headless(const Options& options) {
    std::error_code ec;
    std::filesystem::create_directories(options.data_dir, ec);
    if (ec) {
        std::fprintf(stderr, "milestones: cannot use data folder %s: %s\n", options.data_dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    plat::EngineConfig cfg;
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
    const double dt = 1.0 / options.fps;
    const auto frames = static_cast<long>(options.seconds * options.fps);
    for (long i = 0; i < frames; ++i) engine.frame(dt);
    engine.log().info("Played " + std::to_string(frames) + " frames; " + std::to_string(engine.object_count()) +
                      " objects in the scene");
    engine.quit();
    return 0;
}

}  // namespace app
