#include "app/session.h"

#include <cmath>
#include <cstdio>

#include "app/interrupt.h"
#include "app/launch.h"
#include "content/install.h"
#include "framework/Data/DataConstants.h"
#include "levelgen/LevelManagement.h"
#include "platform/core/enum_names.h"
#include "platform/core/utf8.h"
#include "platform/scene/app_presence.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_screen.h"

namespace app {

namespace {

// One line per level the game builds, so an idle run shows where it is.
void announce_levels(plat::Engine& engine) {
    namespace LG = KZ::Hypercasual::LevelGenerator;
    using KZ::Hypercasual::Data::DataConstants;
    auto manager = LG::LevelManagement::Instance();
    if (!manager) return;
    // The level as the game counts it (the analytics and the play's table say the
    // same), then which stage of the cycle that is.
    manager->OnLevelUpdated.add([&engine](const LG::Level& level) {
        engine.log().info("Level " + std::to_string(DataConstants::LevelCalculation()) + ": \"" +
                          plat::printable(level.LevelName) + "\" (stage " +
                          std::to_string(LG::LevelManagement::StageId()) + ", " + plat::name_of(level.levelType) + ")");
    });
}

}  // namespace

int run_session(const Options& options) {
    plat::Engine engine(engine_config(options, options.data_dir));
    LogCounts counts;
    print_game_log(engine, options.quiet, &counts);
    engine.log().info("Milestones " MILESTONES_VERSION " headless; data in " + options.data_dir.string());
    content::install(engine);
    engine.boot(0);
    announce_levels(engine);
    const double dt = 1.0 / options.fps;
    // Both are checked to a range, so the count is a plain number of frames.
    const long frames = std::lround(options.seconds * options.fps);
    auto& adScreen = engine.service<plat::sdk::AdScreen>();
    InterruptWatch interrupts;
    long played = 0;
    for (; played < frames && caught_signal() == 0; ++played) {
        // A full-screen ad covers the app as on a phone: no game frames until it closes.
        if (auto covered = adScreen.covered_for()) engine.advance_real_time(*covered);
        engine.frame(dt);
    }
    const int signal = caught_signal();
    engine.log().info("Played " + std::to_string(played) + " frames; " + std::to_string(engine.object_count()) +
                      " objects in the scene" + (signal ? std::string("; interrupted by ") + signal_name(signal) : ""));
    // Interrupted, it saves what leaving the app saves, as a closed window does.
    if (signal)
        plat::close_like_a_pause(engine);
    else
        engine.quit();
    say_log_lines(counts);
    return signal ? 128 + signal : 0;
}

}  // namespace app
