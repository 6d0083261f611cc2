#pragma once
// The environment of a level and how it answers the environment gates: weather,
// night and wind sets, the rug roll-out along the aisle, the fireworks, the Adult
// level's career choice, and the reveal of every prop registered under a gate.
// It also switches the level ground on once a level has been built.
//
// The run's contact dispatcher hands it the gates; the stage endings that stage
// the fireworks, the career and the wedding decor listen to its three signals.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "levelgen/CareerObstacle.h"
#include "levelgen/EnvoirnmentHandler.h"
#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"
#include "platform/anim/renderer.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"

namespace KZ::Hypercasual::LevelGenerator {

// One row of the gate-to-props table.
struct Envoirnments {
    ObstacleName name = ObstacleName::None;
    std::vector<plat::Ref<EnvoirnmentHandler>> envoirnmentHandlers;
};

class EnvoirnmentPropManager : public System::AbstractSingleton<EnvoirnmentPropManager>, public PropManager {
public:
    std::vector<Envoirnments> envoirnments;
    std::vector<plat::Ref<CareerObstacle>> careerObstacles;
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

    // A fireworks gate lit this environment's fireworks set.
    plat::Signal<> OnFireworksLit;
    // A career gate chose the career, after the career obstacles were told.
    plat::Signal<ObstacleCategory> OnCareerChosen;
    // The last flower decor of a Wedding gate has bloomed: 1 for the good decor, 2 for the bad.
    plat::Signal<int> OnWeddingDecorBloomed;

    void AwakeBehaviour() override {}
    void on_first_frame() override;
    void on_frame() override;

    void OnEnviornmentChanges(ObstacleName obstacleName);
    void AddInEnvoirnment(EnvoirnmentHandler* envprop) override;
    void ActivateLevelGround();

    // ---- what its props ask of it ----
    float RevealDelay() const override { return delay; }
    void WeddingDecorBloomed(int status) override { OnWeddingDecorBloomed(status); }

private:
    void StartRugRollOut(ObstacleName gate);
    void Reveal(ObstacleName gate);
};

}  // namespace KZ::Hypercasual::LevelGenerator
