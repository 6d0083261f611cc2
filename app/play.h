#pragma once
// Plays levels with the built-in player, frame by frame on a fixed clock, and
// reports each level as it ends.
#include <functional>

#include "app/player.h"
#include "app/report.h"

namespace plat {
class Engine;
}

namespace app {

struct PlayConfig {
    int levels = 8;
    double fps = 60;
    PlayerSettings player;
    std::function<void(const LevelRecord&)> onLevel;  // after each level's line
};

struct PlayOutcome {
    PlaySummary summary;
    int errors = 0;  // error lines the game wrote while it played
};

// Boots the game on `engine` (installed with content::install, not booted yet)
// and plays until `levels` levels are over, the player can go no further or an
// InterruptWatch catches a signal (after the frame it came in).
// `after_frame` runs after every frame (tests use it to stop the process).
PlayOutcome play_levels(plat::Engine& engine, const PlayConfig& config, Report& report,
                        const std::function<void()>& after_frame = {});

}  // namespace app
