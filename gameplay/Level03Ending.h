#pragma once
// The Maternity finale: the delivery-room curtains and the outcome behind them.
// The Maternity stage's honeymoon interlude is staged here too, with the
// honeymoon bed's staging (HoneymoonHandler): the runner walks and waits.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "gameplay/Husbands.h"
#include "gameplay/StageEnding.h"
#include "platform/anim/animator.h"

class Level03Ending : public KZ::Hypercasual::System::AbstractSingleton<Level03Ending>, public StageEnding {
public:
    plat::Ref<plat::Object> endPoint, finalPoint;
    plat::Ref<plat::Animator> curtains;
    std::vector<Husbands> normalHusband, badHusaband, goodHusband;
    plat::Ref<plat::Object> Normal, Good, Bad;
    // Shown beside the matching outcome only when WingHandler::isPicked is set.
    std::vector<plat::Ref<plat::Object>> normalWings, badWings, goodWings;

    void AwakeBehaviour() override {}
    void CloseCuratins();
    void OpenCurtains();

    // ---- the Maternity stage, as the run asks it ----
    plat::Ref<plat::Object> FirstLeg() const override { return endPoint; }
    plat::Ref<plat::Object> SecondLeg(HeroineRun&) override { return finalPoint; }
    void Approach() override { CloseCuratins(); }
    void Arrive(HeroineRun& run) override;
    // The outcome waits behind the curtains: the closing wait begins.
    void EndEvent(HeroineRun& run) override;
    // The pregnant heroine goes and the curtains open on the outcome of the band.
    bool CloseWait(HeroineRun& run) override;
    void FinalAnimation(StageModels&) override {}  // the outcome is behind the curtains
    const StageRide* Ride() const override;

    // ---- the honeymoon ----
    plat::Ref<plat::Object> HoneymoonBed() const override;
    void SwapInCouple(plat::Object& heroine) override;
    void CloseHoneymoonCurtains() override;
    void AtHoneymoonBed() override;
    bool HoneymoonCurtainsClosed() const override;
    void EndHoneymoon() override;
};
