#pragma once
// Moves the heroine through one level: the forward run within the lateral clamp,
// the walk past the finish line into her stage's ending set with its arrival
// choreography and end event, the honeymoon and the closing wait that hold the
// run, and the final win or fail panel. Sideways steering itself is the touch-drag
// component on the same object; this only clamps what it wrote. The camera
// pivots on the heroine are its HeroineRun part.
#include "gameplay/HeroineRun.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"

namespace plat {
class CharacterController;
class CapsuleCollider;
}  // namespace plat
class StageEnding;
class StageModels;

class MovementController : public HeroineRun {
public:
    // The registered runner.
    static plat::Ref<MovementController> Instance() { return HeroineRun::Instance().as<MovementController>(); }

    using FinalEndAnimation = plat::Signal<>;
    using TunrOffNormalWomen = plat::Signal<>;
    using SwitchToPregnant = plat::Signal<>;
    using TurnOffPregnantWomen = plat::Signal<>;

    float moveSpeed = 5;
    float endingSpeed = 5;
    float honeymoonSpeed = 5;
    bool isMoving = false;
    float maxClamp = 3.2f;
    // The forward run is suspended; shared by every controller and kept across reloads.
    static inline plat::ProcessStatic<bool> stopLeftMovement{true};
    FinalEndAnimation finalEndAnimation;
    float honeymoonTimer = 0;
    bool hasHoneymoon = false;
    float honeymoonT = 0;
    TunrOffNormalWomen tunrOffNormalWomen;
    SwitchToPregnant switchToPregnat;
    float maternityTimer = 0;
    bool hasMaternity = false;
    float maternityT = 0;
    TurnOffPregnantWomen turnOffPregnantWomen;
    plat::Ref<plat::Object> endPoint;
    plat::Ref<plat::Object> endPoint02;
    plat::Ref<plat::CharacterController> CharacterController;
    plat::Ref<plat::CapsuleCollider> trashCollider;

    void AwakeBehaviour() override;
    void on_enable() override;
    void on_disable() override;
    void on_first_frame() override;
    void on_frame() override;
    void describe(plat::Methods& m) override;

    void StartMoving();
    void StopMoving();
    static void ChangeSpeed(float speed);
    void SetCollider();
    void StopMovementForHoneymoon(plat::Ref<plat::Object> endPoint);
    void StartMovementTowardHoneymoonBed();
    void FinishReached();
    void OnLevelEnding();
    void Honeymoon();
    void Maternity();
    void EndPoint();
    void ShowEndingZoomInForKidLevel();
    void playEvent();
    void ShowUIEndPanel();

    // ---- what the stage's ending asks of the run ----
    plat::Object& FinalSpot() override;
    StageModels& Models() override;
    void ShowEndingZoomInCamera() override;
    void RaiseFinalEndAnimation() override;
    void RaiseTurnOffPregnantWomen() override;
    void OpenEndPanel() override;
    void OpenEndPanelLater() override;
    void StartClosingWait() override;
    std::function<void()> ThenEndEvent() override;

private:
    void RunStep(float dt);
    // One walk step toward the target; returns the distance before this frame's move.
    float WalkStep(const plat::Object& target, float speed, float dt);
    void SetSecondLeg();
    void CoupleSwap();
    void WinOrFail();
    // The ending of the current stage, which stages the honeymoon; a missing-reference error without one.
    StageEnding& HoneymoonStage();

    plat::Connections subscriptions_;  // while enabled
};
