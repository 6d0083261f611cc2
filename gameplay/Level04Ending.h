#pragma once
// The Baby finale: curtains, the husband of the Dating choice, the plush toy.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "gameplay/StageEnding.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level04Ending : public KZ::Hypercasual::System::AbstractSingleton<Level04Ending>, public StageEnding {
public:
    plat::Ref<plat::Object> endPoint, finishPoint;
    // Indexed by the groom index.
    std::vector<plat::Ref<plat::Animator>> Groom;
    plat::Ref<plat::Animator> plushToy;
    // Indexed by the band, so entry 2 belongs to the best-known case where the toy also plays.
    std::vector<plat::Ref<plat::Object>> particle;
    plat::Ref<plat::Animator> curatins;
    plat::Ref<plat::Object> finsihPoint2;

    void AwakeBehaviour() override {}
    void on_first_frame() override;
    void PlayHusbandEndingAnimation();

    // ---- the Baby stage, as the run asks it ----
    plat::Ref<plat::Object> FirstLeg() const override { return endPoint; }
    plat::Ref<plat::Object> SecondLeg(HeroineRun&) override { return finishPoint; }
    void Approach() override;  // the curtains close
    void Arrive(HeroineRun& run) override;
    // The outcome waits behind the curtains: the closing wait begins.
    void EndEvent(HeroineRun& run) override;
    // Mother and baby stand at finsihPoint2, pose, and the husband's outcome plays.
    bool CloseWait(HeroineRun& run) override;
    void FinalAnimation(StageModels& models) override;
    const StageRide* Ride() const override;
};
