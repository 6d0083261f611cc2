#pragma once
// Which ending plays which stage of a life, in one table: every stage plays the
// ending numbered like its LevelType, except Kid, which plays Level06Ending, and
// EarlyTeen, which plays Level07Ending (the endings go in the order of a life).
#include "gameplay/StageEnding.h"
#include "levelgen/LevelEnums.h"

namespace StageEndings {

// The live ending of `stage`; none for a stage without one (None). An ending that
// is not in the scene raises the engine's missing-reference error with its name.
StageEnding* For(KZ::Hypercasual::LevelGenerator::LevelType stage);
// The same without the error: none when the ending is not in the scene.
StageEnding* Find(KZ::Hypercasual::LevelGenerator::LevelType stage);
// The ending of the level being played (LevelManagement::CurrentLevelType).
StageEnding* Current();

}  // namespace StageEndings
