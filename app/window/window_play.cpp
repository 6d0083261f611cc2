#include "app/window/window_play.h"

#include <cstdio>

#include "app/icon.h"
#include "app/launch.h"
#include "content/install.h"
#include "platform/core/utf8.h"
#include "platform/scene/engine.h"
#include "platform/window/game_window.h"
#include "platform/window/window_loop.h"

namespace app {

plat::WindowOptions window_options() {
    plat::WindowOptions options;
    IconPixels icon = draw_icon(64);
    options.icon_size = icon.size;
    options.icon_rgba = std::move(icon.rgba);
    return options;
}

int run_window(const Options& options) {
    plat::EngineConfig cfg = engine_config(options, options.data_dir);
    cfg.max_dt = 0.1;  // a stall never moves the heroine more than a tenth of a second
    plat::Engine engine(cfg);
    // The game's warnings and errors on stderr, as headless play prints them; its
    // information lines (every analytics event, once for each back end) are not
    // the player's business: --session prints them all.
    LogCounts counts;
    print_game_log(engine, true, &counts);
    content::install(engine);
    engine.boot(0);
    plat::GameWindow window(engine, window_options());
    if (!options.quiet)
        std::fprintf(stderr, "Milestones " MILESTONES_VERSION " in a window; data in %s\n",
                     plat::printable(options.data_dir.string(), std::string::npos).c_str());
    const plat::FrameTimes times = plat::run_window_loop(engine, window, {});
    if (!options.quiet) std::printf("Closed the window: %s\n", times.describe().c_str());
    say_log_lines(counts);
    return 0;
}

}  // namespace app
