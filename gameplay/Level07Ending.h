#pragma once
// The EarlyTeen finale: the husband, the teacher and the outcome by band.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "gameplay/StageEnding.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level07Ending : public KZ::Hypercasual::System::AbstractSingleton<Level07Ending>, public StageEnding {
public:
    plat::Ref<plat::Object> endPoint, finishPoint;
    std::vector<plat::Ref<plat::Animator>> Groom;
    plat::Ref<plat::Animator> teacher;
    std::vector<plat::Ref<plat::Object>> particles;
    plat::Ref<plat::Object> EndingCamera;

    void AwakeBehaviour() override;
    void PlayEnding();

    // ---- the EarlyTeen stage, as the run asks it ----
    plat::Ref<plat::Object> FirstLeg() const override { return endPoint; }
    plat::Ref<plat::Object> SecondLeg(HeroineRun&) override { return finishPoint; }
    // The ending camera comes on; the teen steps forward and her mother stands by band.
    void Arrive(HeroineRun& run) override;
    // The outcome, and the panel 0.2 s later.
    void EndEvent(HeroineRun& run) override;
    void FinalAnimation(StageModels& models) override;
    void ShowEndingCamera() override;
    const StageRide* Ride() const override;
};
