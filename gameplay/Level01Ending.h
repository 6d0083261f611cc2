#pragma once
// The Dating finale: the building whose floors rise during the run, the three
// boyfriends and the heroine's final spot per floor.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "gameplay/StageEnding.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level01Ending : public KZ::Hypercasual::System::AbstractSingleton<Level01Ending>, public StageEnding {
public:
    std::vector<plat::Ref<plat::Object>> level01Floor;
    std::vector<plat::Ref<plat::Object>> level01PlayerPosition;
    int currentFloor = 0;
    float moveTimer = 0.25f;
    plat::Ref<plat::Animator> builder;
    plat::Ref<plat::Animator> richBoy;
    plat::Ref<plat::Object> endPoint;
    plat::Ref<plat::Object> richBoyParticle, builderParticle, hobboParticle;
    int floorNo = 0;

    void AwakeBehaviour() override {}
    void ScaleFloor(bool show);
    void PlayHobboAction();
    void PlayBuilderAction();
    void PlayRichAction();

    // ---- the Dating stage, as the run asks it ----
    plat::Ref<plat::Object> FirstLeg() const override { return endPoint; }
    // The spot of the floor reached; on the ground floor the zoom comes as she turns to it.
    plat::Ref<plat::Object> SecondLeg(HeroineRun& run) override;
    void Arrive(HeroineRun& run) override;
    // The boyfriend of the floor reached, and the win panel: a Dating level always wins.
    void EndEvent(HeroineRun& run) override;
    void FinalAnimation(StageModels& models) override;
    // Each "FloorBase" raises the next floor when health has reached it; the
    // "FloortStep" whose count is the floor number brings the zoom.
    void FloorBase() override;
    void FloorStep() override;
};
