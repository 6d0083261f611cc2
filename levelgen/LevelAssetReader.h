#pragma once
// Reads level records and the template catalogue from their JSON files.
//
// The reader is strict: malformed or truncated JSON, a field of the wrong type, an
// unknown field, an enum member spelled wrong, a number out of range, and a
// catalogue that lists no templates all throw plat::AssetError whose text names
// the file and the field, e.g.
//   Assets/_Data/Levels/Level 03.asset: field obstacles[4].name: unknown ObstacleName "Vodca"
// Fields left out keep the defaults of a new record.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"

namespace plat {
class DataAssets;
}

namespace KZ::Hypercasual::LevelGenerator {

// The most obstacle records one level may hold: ten times the longest shipped
// level and more, room for authoring. A record past it is refused whole: thousands
// of gates are still being placed when the heroine reaches the finish line, and
// the run crawls.
inline constexpr std::size_t kMaxObstaclesPerLevel = 512;

std::shared_ptr<const Level> ReadLevel(const std::string& text, const std::string& file);

// What a level record that reads still lacks to be played, one line per field:
// its stage (levelType), a track to run on (tracks), obstacles, and a finale with
// the finish line among its props (enviornment). Empty for a playable record.
std::vector<std::string> WhatTheLevelLacks(const Level& level);
std::shared_ptr<const PrefabsInfo> ReadPrefabsInfo(const std::string& text, const std::string& file);

// Makes the loader decode Level and PrefabsInfo assets with the readers above.
void RegisterLevelAssetDecoders(plat::DataAssets& assets);

}  // namespace KZ::Hypercasual::LevelGenerator
