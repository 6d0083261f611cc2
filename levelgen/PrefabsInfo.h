#pragma once
// The template catalogue: for each kind of placement, the template of every enum
// member that has one. Within one list each key occurs at most once; a generator
// takes the first entry whose key matches and skips a record that has none.
#include <string>
#include <vector>

#include "levelgen/LevelEnums.h"
#include "platform/assets/assets.h"

namespace KZ::Hypercasual::LevelGenerator {

// Where the game's catalogue lives (next to the level records).
inline constexpr const char* kPrefabsInfoAddress = "Assets/_Data/Levels/PrefabsInfo.asset";

// A track template held directly (by the address it is registered under), not
// loaded through the loader. Nothing reads these.
struct TracksSplineData {
    TrackTypes type = TrackTypes::None;
    std::string assetPrefab;
};

struct TracksOnlyData {
    TrackTypes type = TrackTypes::None;
    plat::TemplateRef assetPrefab;
};

struct CollectableData {
    CollectionTypes type = CollectionTypes::None;
    plat::TemplateRef assetPrefab;
};

struct ObstaclesData {
    ObstacleName name = ObstacleName::None;
    plat::TemplateRef assetPrefab;
};

struct InteractionsData {
    InteractionTypes type = InteractionTypes::None;
    plat::TemplateRef assetPrefab;
};

struct EnviornmentPropData {
    EnviornmentTypes name = EnviornmentTypes::None;
    plat::TemplateRef assetPrefab;
};

struct PrefabsInfo {
    std::vector<TracksSplineData> trackWithSplineDatas;
    std::vector<TracksOnlyData> trackOnlyDatas;
    std::vector<CollectableData> collectableDatas;
    std::vector<ObstaclesData> obstaclesDatas;
    std::vector<InteractionsData> interactionsDatas;
    std::vector<EnviornmentPropData> enviornmentPropDatas;
};

}  // namespace KZ::Hypercasual::LevelGenerator
