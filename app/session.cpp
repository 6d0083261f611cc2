#include "app/session.h"

#include <cmath>
#include <cstdio>

#include "app/launch.h"
#include "content/install.h"
#include "levelgen/LevelManagement.h"
#include "platform/core/enum_names.h"
#include "platform/core/utf8.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_screen.h"

namespace app {

namespace {

// One line per level the game builds, so an idle run shows where it is.
void announce_levels(plat::Engine& engine) {
    namespace LG = KZ::Hypercasual::LevelGenerator;
    auto manager = LG::LevelManagement::Instance();
    if (!manager) return;
    manager->OnLevelUpdated.add([&engine](const LG::Level& level) {
        engine.log().info("Level " + std::to_string(LG::LevelManagement::StageId()) + ": \"" +
                          plat::printable(level.LevelName) + "\" (" + plat::name_of(level.levelType) + ")");
    });
}

}  // namespace

int run_session(const Options& options) {
    plat::Engine engine(engine_config(options, options.data_dir));
    int errors = 0;
    print_game_log(engine, options.quiet, &errors);
    engine.log().info("Milestones " MILESTONES_VERSION " headless; data in " + options.data_dir.string());
    content::install(engine);
    engine.boot(0);
    announce_levels(engine);
    const double dt = 1.0 / options.fps;
    // Both are checked to a range, so the count is a plain number of frames.
    const long frames = std::lround(options.seconds * options.fps);
    auto& adScreen = engine.service<plat::sdk::AdScreen>();
    for (long i = 0; i < frames; ++i) {
        // A full-screen ad covers the app as on a phone: no game frames until it closes.
        if (auto covered = adScreen.covered_for()) engine.advance_real_time(*covered);
        engine.frame(dt);
    }
    engine.log().info("Played " + std::to_string(frames) + " frames; " + std::to_string(engine.object_count()) +
                      " objects in the scene");
    engine.quit();
    std::fflush(stdout);
    return exit_for_errors(errors);
}

}  // namespace app
