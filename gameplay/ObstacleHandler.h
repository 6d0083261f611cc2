#pragma once
// The component on every gate, pickup and obstacle of the track. It carries what
// the template and the level record say about the obstacle: its identity, kind,
// health value and career data. Its identity and value come from the level record
// when the obstacle generator places it; the environment manager re-signs career
// obstacles when the Adult level's career is chosen.
#include "levelgen/CareerObstacle.h"
#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

class ObstacleHandler : public KZ::Hypercasual::LevelGenerator::CareerObstacle {
public:
    using ObstacleCategory = KZ::Hypercasual::LevelGenerator::ObstacleCategory;
    using ObstacleName = KZ::Hypercasual::LevelGenerator::ObstacleName;

    bool isAdBased = false;  // plays a rewarded ad before it acts
    ObstacleCategory obstacleCategory = ObstacleCategory::None;
    ObstacleName obstacleName = ObstacleName::None;    // from the level record on placement
    float fillValue = 0;                               // signed health change
    bool isPicked = false;                             // a one-time obstacle has counted
    plat::Ref<plat::Object> Positive, Negative, Idle;  // career visuals: chosen, other, before a choice
    bool isCareerBased = false;                        // listed for the career choice on placement
    ObstacleCategory suitableCareerCategory = ObstacleCategory::None;
    plat::Ref<plat::Object> badObject, goodObject;  // optional look for the unfavoured career

    // The Adult level's career was chosen: show how this obstacle relates to it
    // and make its value count for (favoured career) or against the heroine.
    void ChangeCareerBased(ObstacleCategory obstacleCategorySelected) override;
    // Retires the obstacle after the heroine took it (hides it, or lets it fall apart).
    void CloseObstalce();
};
