#pragma once
// The environment of a level and how it answers the environment gates: weather,
// night and wind sets, the rug roll-out along the aisle, the fireworks, the Adult
// level's career choice, and the reveal of every prop registered under a gate.
// It also switches the level ground on once a level has been built.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "levelgen/EnvoirnmentHandler.h"
#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"
#include "platform/anim/renderer.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class ObstacleHandler;

namespace KZ::Hypercasual::LevelGenerator {

// One row of the gate-to-props table.
struct Envoirnments {
    ObstacleName name = ObstacleName::None;
    std::vector<plat::Ref<EnvoirnmentHandler>> envoirnmentHandlers;
};

class EnvoirnmentPropManager : public System::AbstractSingleton<EnvoirnmentPropManager> {
public:
    std::vector<Envoirnments> envoirnments;
    std::vector<plat::Ref<ObstacleHandler>> careerObstacles;
    plat::Ref<plat::Object> rugHidder;
    plat::Ref<plat::SkinnedMesh> goodRug, badRug;  // rolling rugs: blend shape 0 goes 0 (rolled) .. 100 (laid out)
    float moveTimer = 0;
    ObstacleCategory careerSelected = ObstacleCategory::None;
    static inline plat::ProcessStatic<bool> isCareerSelected{false};
    plat::Ref<plat::Object> sunny, rainy, night, windy;
    plat::Ref<plat::Object> fireworks;
    bool isRugMove = false;
    plat::Vec3 startPos, endPos;
    float moveT = 0;
    plat::Ref<plat::Object> water;
    float delay = 0.07f;

    void AwakeBehaviour() override {}
    void on_first_frame() override;
    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

    void OnEnviornmentChanges(ObstacleName obstacleName);
    void AddInEnvoirnment(EnvoirnmentHandler* envprop);
    void ActivateLevelGround();

private:
    void StartRugRollOut(ObstacleName gate);
    void Reveal(ObstacleName gate);
};

}  // namespace KZ::Hypercasual::LevelGenerator
