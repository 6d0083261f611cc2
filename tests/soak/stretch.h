#pragma once
// One stretch of play by the built-in player on an install: a launch of the game
// on the data folder that plays until the asked levels are over or the player
// can go no further, its report thrown away. The soak and the kill test are
// made of such stretches; should the player stop short, the next stretch is a
// new launch that continues there.
#include <cstdio>
#include <filesystem>
#include <functional>

#include "app/play.h"
#include "content/install.h"
#include "platform/scene/engine.h"

namespace soaktest {

struct Stretch {
    int levels = 1;
    double skill = 0.75;
    bool buysCards = true;
    std::uint64_t seed = 1;
    std::function<void(const app::LevelRecord&)> onLevel;
    std::function<void(plat::Engine&)> afterFrame;
};

inline app::PlayOutcome play_stretch(const std::filesystem::path& data, const Stretch& s) {
    plat::EngineConfig cfg;
    cfg.data_dir = data;
    cfg.asset_root = MILESTONES_SOURCE_DIR;
    cfg.seed = s.seed;
    cfg.keep_records = false;  // as the executable plays
    plat::Engine engine(cfg);
    content::install(engine);
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    app::Report report({}, nowhere, nowhere);
    app::PlayConfig config{.levels = s.levels,
                           .fps = 60,
                           .player = {.skill = s.skill, .adTaste = 0.5, .buysCards = s.buysCards, .seed = s.seed},
                           .onLevel = s.onLevel};
    auto outcome = app::play_levels(engine, config, report, [&] {
        if (s.afterFrame) s.afterFrame(engine);
    });
    std::fclose(nowhere);
    return outcome;
}

}  // namespace soaktest
