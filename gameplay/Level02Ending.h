#pragma once
// The Wedding finale: the groom of the Dating choice, the priest and the outcome by band.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "gameplay/StageEnding.h"
#include "platform/anim/animator.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"

class Level02Ending : public KZ::Hypercasual::System::AbstractSingleton<Level02Ending>, public StageEnding {
public:
    plat::Ref<plat::Object> endPoint;
    std::vector<plat::Ref<plat::Object>> animationPoint;
    std::vector<plat::Ref<plat::Animator>> Groom;
    plat::Ref<plat::Animator> priest;
    plat::Ref<plat::Object> pass, fail, normal;
    plat::Ref<plat::VirtualCamera> finalCam, finalCam2;
    plat::Ref<plat::Object> Firworks;
    std::vector<plat::Vec3> groomPositon;
    plat::Ref<plat::Animator> stageAnimation;

    void AwakeBehaviour() override {}
    void on_enable() override;
    void on_disable() override;
    void on_first_frame() override;
    void describe(plat::Methods& m) override;
    void PlayGroom(int index);
    void OpenFinalCam();
    void OpenFinalCam2();

    // ---- the Wedding stage, as the run asks it ----
    plat::Ref<plat::Object> FirstLeg() const override { return endPoint; }
    plat::Ref<plat::Object> SecondLeg(HeroineRun& run) override;  // the spot of the band
    // The mother steps in by band and the heroine settles on her spot before she turns.
    void Arrive(HeroineRun& run) override;
    void EndEvent(HeroineRun& run) override;
    void FinalAnimation(StageModels& models) override;
    // A "FloortStep" moves the zoom pivot for the good and the bad band and brings the zoom.
    void FloorStep() override;

private:
    // The environment's answers that this finale stages.
    void LightFireworks();
    void DecorBloomed(int status);

    plat::Connections subscriptions_;  // while enabled
};
