#pragma once
// Reads level records and the template catalogue from their JSON files.
//
// The reader is strict: malformed or truncated JSON, a field of the wrong type, an
// unknown field, an enum member spelled wrong, a number out of range, and a
// catalogue that lists no templates all throw plat::AssetError whose text names
// the file and the field, e.g.
//   Assets/_Data/Levels/Level 03.asset: field obstacles[4].name: unknown ObstacleName "Vodca"
// Fields left out keep the defaults of a new record.
#include <memory>
#include <string>

#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"

namespace plat {
class Assets;
}

namespace KZ::Hypercasual::LevelGenerator {

std::shared_ptr<const Level> ReadLevel(const std::string& text, const std::string& file);
std::shared_ptr<const PrefabsInfo> ReadPrefabsInfo(const std::string& text, const std::string& file);

// Makes the loader decode Level and PrefabsInfo assets with the readers above.
void RegisterLevelAssetDecoders(plat::Assets& assets);

}  // namespace KZ::Hypercasual::LevelGenerator
