#pragma once
// What the environment manager needs of an obstacle that depends on the Adult
// level's career: to be told the career once its gate is taken. The run's
// obstacle handler is one; the environment manager lists them as they are placed.
#include "levelgen/LevelEnums.h"
#include "platform/scene/component.h"

namespace KZ::Hypercasual::LevelGenerator {

class CareerObstacle : public plat::Component {
public:
    virtual void ChangeCareerBased(ObstacleCategory obstacleCategorySelected) = 0;
};

}  // namespace KZ::Hypercasual::LevelGenerator
