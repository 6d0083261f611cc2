#pragma once
// The level being played, as the environment and the run read it: its record and
// its stage of life. The level cycle, LevelManagement, is it; the environment's
// props and manager read it here without including the cycle, which places them.
#include <memory>

#include "framework/System/AbstractSingleton.h"
#include "levelgen/Level.h"

namespace KZ::Hypercasual::LevelGenerator {

class CurrentLevel : public System::AbstractSingleton<CurrentLevel> {
public:
    std::shared_ptr<const LevelGenerator::Level> levelCurrent;

    // The stage of life of the level being played: the current record's type, or
    // None while there is no record (before the first one arrives, or without a
    // level cycle), so that every per-stage rule then does nothing. Every reader
    // of the current stage asks here.
    static LevelType CurrentLevelType() {
        const CurrentLevel* levels = Instance().get();
        return levels && levels->levelCurrent ? levels->levelCurrent->levelType : LevelType::None;
    }
};

}  // namespace KZ::Hypercasual::LevelGenerator
