#pragma once
// A level record: one track, the lists of placements the generators build from,
// and the level's name and life stage. Plain data; a new record holds the
// defaults below. Lists keep their authored order, which the generators follow.
#include <optional>
#include <string>
#include <vector>

#include "levelgen/LevelEnums.h"
#include "platform/core/math.h"

namespace KZ::Hypercasual::LevelGenerator {

// A placement. A zero scale stands for the unit scale for collectables, obstacles
// and interactions; tracks and props use the stored scale as it is.
struct BasicTransform {
    plat::Vec3 position{};
    plat::Vec3 eularAngle{};  // degrees
    plat::Vec3 scale{};
};

struct TrackData : BasicTransform {
    TrackTypes type = TrackTypes::None;
};

struct CollectionData : BasicTransform {
    CollectionTypes type = CollectionTypes::None;
};

struct ObstacleData : BasicTransform {
    ObstacleName name = ObstacleName::None;
    float value = 0;  // the signed health change of the obstacle
};

struct InteractionData : BasicTransform {
    InteractionTypes type = InteractionTypes::None;
};

struct EnviornmentData : BasicTransform {
    EnviornmentTypes name = EnviornmentTypes::None;
};

// A spline point with its two neighbours.
struct CurvePoints {
    plat::Vec3 position{};
    plat::Vec3 precedingPoint{};
    plat::Vec3 followingPoint{};
    CurvePoints() = default;
    CurvePoints(plat::Vec3 position_, plat::Vec3 preceding, plat::Vec3 following)
        : position(position_), precedingPoint(preceding), followingPoint(following) {}
};

struct Level {
    plat::Vec3 playerPos{1, 7, 0};
    // One record, not a list. An asset may leave it out entirely (null): then no
    // track is built.
    std::optional<TrackData> tracks = TrackData{};
    std::vector<CollectionData> collectable;
    std::vector<ObstacleData> obstacles;
    std::vector<InteractionData> interactions;
    std::vector<CurvePoints> splinePoints;
    std::vector<EnviornmentData> enviornment;
    std::string LevelName;
    LevelType levelType = LevelType::None;
};

}  // namespace KZ::Hypercasual::LevelGenerator
