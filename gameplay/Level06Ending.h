#pragma once
// The Kid finale: the husband walks in beside the pair and the camera mount moves by band.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "gameplay/StageEnding.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level06Ending : public KZ::Hypercasual::System::AbstractSingleton<Level06Ending>, public StageEnding {
public:
    plat::Ref<plat::Object> endPoint, finishPoint;
    std::vector<plat::Ref<plat::Animator>> Groom;
    std::vector<plat::Ref<plat::Object>> particles;
    plat::Ref<plat::Animator> camera;
    plat::Ref<plat::Object> EndingCamera;

    void AwakeBehaviour() override {}
    void on_first_frame() override;
    void SetHusband();
    void SetHusband2();
    void MoveCamera();
    void PlayEnding();

    // ---- the Kid stage, as the run asks it ----
    plat::Ref<plat::Object> FirstLeg() const override { return endPoint; }
    plat::Ref<plat::Object> SecondLeg(HeroineRun&) override { return finishPoint; }
    // The ending camera comes on; the kid, her mother and the husband take their places by band.
    void Arrive(HeroineRun& run) override;
    // The outcome, and the panel 0.2 s later.
    void EndEvent(HeroineRun& run) override;
    void FinalAnimation(StageModels& models) override;
    void ShowEndingCamera() override;
    const StageRide* Ride() const override;
};
