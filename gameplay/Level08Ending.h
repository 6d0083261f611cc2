#pragma once
// The Adult stage's ending. This header holds what the career choice reaches;
// showing the chosen career's groom and stage comes with the endings.
#include "framework/System/AbstractSingleton.h"
#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"

class Level08Ending : public KZ::Hypercasual::System::AbstractSingleton<Level08Ending> {
public:
    void AwakeBehaviour() override {}
    // Shows the chosen career's ending camera; comes with the endings.
    void EnableCamera() {}
    void CareerSelected(KZ::Hypercasual::LevelGenerator::ObstacleCategory /*career*/) {}
};
