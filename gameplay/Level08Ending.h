#pragma once
// The Adult finale: the stage of the career chosen during the run, its husband,
// its audience or colleagues, and its camera.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "gameplay/StageEnding.h"
#include "levelgen/LevelEnums.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"

class Level08Ending : public KZ::Hypercasual::System::AbstractSingleton<Level08Ending>, public StageEnding {
public:
    plat::Ref<plat::Object> endPoint, finishPoint;
    std::vector<plat::Ref<plat::Animator>> ScientistGroom, InfluenceGroom;
    plat::Ref<plat::Animator> currentGroom;
    plat::Ref<plat::Animator> ScinetistCareerStage, InfluencerCareerStage;
    plat::Ref<plat::Object> influencerAdultPoint, influencerMomPoint, scientistAdultPoint, scientistMomPoint;
    std::vector<plat::Ref<plat::Animator>> influencerFans;
    std::vector<plat::Ref<plat::Animator>> scientistCoworkers;
    plat::Ref<plat::Object> scientistCamera, influencerCamera;
    std::vector<plat::Ref<plat::Object>> Tomatoes;
    std::vector<plat::Ref<plat::Object>> scientistParticle, influencerParticle;

    void AwakeBehaviour() override {}
    // Listens to the environment's career choice while enabled.
    void on_enable() override;
    void on_disable() override;
    void CareerSelected(KZ::Hypercasual::LevelGenerator::ObstacleCategory obstacleCategoryCareer);
    void CloseCurtains();
    void PlayEnding();
    void OpenCurtains();
    void EnableCamera();

    // ---- the Adult stage, as the run asks it ----
    plat::Ref<plat::Object> FirstLeg() const override { return endPoint; }
    plat::Ref<plat::Object> SecondLeg(HeroineRun&) override { return finishPoint; }
    void Approach() override { CloseCurtains(); }
    // Daughter and mother go to the points of the chosen career's stage.
    void Arrive(HeroineRun& run) override;
    // The outcome, the career camera, and the panel 0.2 s later.
    void EndEvent(HeroineRun& run) override;
    void FinalAnimation(StageModels& models) override;
    void ShowEndingCamera() override { EnableCamera(); }
    const StageRide* Ride() const override;

private:
    // The chosen stage's controller; none without a career.
    plat::Ref<plat::Animator> ChosenStage() const;

    plat::Connection subscription_;  // while enabled
};
