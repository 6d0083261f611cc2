#pragma once
// The folder of the level records (moves to the player data once that lands).
#include <string_view>
namespace KZ::Hypercasual::LevelGenerator {
inline constexpr std::string_view kLevelFolder = "Assets/_Data/Levels/";
}
