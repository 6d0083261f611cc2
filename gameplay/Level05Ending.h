#pragma once
// The Toddler finale: the husband of the Dating choice and the other toddlers.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "gameplay/StageEnding.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level05Ending : public KZ::Hypercasual::System::AbstractSingleton<Level05Ending>, public StageEnding {
public:
    plat::Ref<plat::Object> endPoint, finishPoint;
    std::vector<plat::Ref<plat::Animator>> husband;
    std::vector<plat::Ref<plat::Animator>> toddlers;
    std::vector<plat::Ref<plat::Object>> particle;

    void AwakeBehaviour() override {}
    void on_first_frame() override;
    void PlayEnding();

    // ---- the Toddler stage, as the run asks it ----
    plat::Ref<plat::Object> FirstLeg() const override { return endPoint; }
    plat::Ref<plat::Object> SecondLeg(HeroineRun&) override { return finishPoint; }
    void Arrive(HeroineRun& run) override;  // mother and toddler turn to the camera
    // The outcome, the zoom, and the panel at once.
    void EndEvent(HeroineRun& run) override;
    void FinalAnimation(StageModels& models) override;
    // The toddler takes over from the baby she carried through the run.
    void FinishLineReached(StageModels& models) override;
    const StageRide* Ride() const override;
};
