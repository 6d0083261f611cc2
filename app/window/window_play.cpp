#include "app/window/window_play.h"

#include <cstdio>

#include "app/launch.h"
#include "content/install.h"
#include "platform/scene/engine.h"
#include "platform/window/game_window.h"
#include "platform/window/window_loop.h"

namespace app {

int run_window(const Options& options) {
    plat::EngineConfig cfg = engine_config(options, options.data_dir);
    cfg.max_dt = 0.1;  // a stall never moves the heroine more than a tenth of a second
    plat::Engine engine(cfg);
    print_game_log(engine, options.quiet);
    engine.log().info("Milestones " MILESTONES_VERSION " in a window; data in " + options.data_dir.string());
    content::install(engine);
    engine.boot(0);
    plat::GameWindow window(engine, {});
    const plat::FrameTimes times = plat::run_window_loop(engine, window, {});
    std::printf("Closed the window: %s\n", times.describe().c_str());
    return 0;
}

}  // namespace app
