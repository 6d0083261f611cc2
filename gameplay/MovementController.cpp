/*
 * Drives the heroine frame by frame through the run, the walk to the ending, the closing wait and
 * the honeymoon. A few flags select the phase: hasMaternity and hasHoneymoon come first, then
 * isMoving with stopLeftMovement. During the ending walk the runner measures distance and keeps
 * time, while the current StageEnding decides what is seen. Endings call back into the runner for
 * cameras, panels and delays.
 */
#include "gameplay/MovementController.h"

#include "framework/Data/DataConstants.h"
#include "gameplay/CameraHandler.h"
#include "gameplay/DispatchChannels.h"
#include "gameplay/StageEndings.h"
#include "gameplay/StageModels.h"
#include "gameplay/StatsHandler.h"
#include "interface/UIManager.h"
#include "platform/core/errors.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"

using namespace KZ::Hypercasual::LevelGenerator;

using KZ::Hypercasual::Data::DataConstants;

void MovementController::AwakeBehaviour() {
    CharacterController = plat::Ref<plat::CharacterController>(object().get<plat::CharacterController>());
}

void MovementController::on_enable() {
    subscriptions_ += DispatchChannels::Instance()->finishReached.connect(this, &MovementController::FinishReached);
    subscriptions_ += UIManager::Instance()->onLevelStart.connect(this, &MovementController::StartMoving);
}

void MovementController::on_disable() { subscriptions_.clear(); }

// OnLevelEnding tests both targets separately, so a second one left set here would pull her along
// both legs at once.
void MovementController::on_first_frame() { endPoint02.reset(); }

// call_later finds methods by these names, so the strings must match those used in
// OpenEndPanelLater and ThenEndEvent.
void MovementController::describe(plat::Methods& m) {
    m.method("playEvent", &MovementController::playEvent);
    m.method("ShowUIEndPanel", &MovementController::ShowUIEndPanel);
    m.method("StartMovementTowardHoneymoonBed", &MovementController::StartMovementTowardHoneymoonBed);
}

StageModels& MovementController::Models() {
    return plat::Ref<StageModels>(object().get_in_children<StageModels>(true)).checked();
}

// ---- the frame ----

void MovementController::on_frame() {
    // Both special phases are tested ahead of isMoving because they go on while it is false:
    // EndPoint has already stopped her when the closing wait begins.
    if (hasMaternity) {
        Maternity();
        return;
    }
    if (hasHoneymoon) {
        Honeymoon();
        return;
    }
    if (!isMoving) return;
    if (!stopLeftMovement) RunStep(static_cast<float>(engine().time().delta()));
    // The flag is read again after the step, so a finish reached during RunStep starts the ending
    // walk in the same frame.
    if (stopLeftMovement) OnLevelEnding();
}

void MovementController::RunStep(float dt) {
    plat::Object& root = object();
    root.set_position(root.position() + root.forward() * (moveSpeed * dt));
    plat::Vec3 p = root.position();
    // The first sideways shift ends the tutorial for good, as the stored value is then no longer
    // 0.
    if (p.x != 0 && DataConstants::TutorialMove() == 0) {
        DataConstants::TutorialMove(1);
        UIManager::Instance()->HideTutorialArrow();
    }
    // maxClamp must not be negative, or the bounds would be reversed. With maxClamp 2, an x of 2.3
    // becomes 2.
    p.x = std::clamp(p.x, -maxClamp, maxClamp);
    root.set_position(p);
}

// Returns the distance from before the step. At speed 5 and dt 0.02 she moves up to 0.1, so from
// 1.55 away it returns 1.55 and a 1.5 limit is met a frame later at the earliest.
float MovementController::WalkStep(const plat::Object& target, float speed, float dt) {
    plat::Vec3 offset = target.position() - object().position();
    float d = plat::length(offset);
    // A zero direction at the target avoids dividing by a length of zero.
    plat::Vec3 direction = d > 0.00001f ? offset / d : plat::Vec3{};
    CharacterController->move(direction * (speed * dt));
    return d;
}

// ---- the run ----

void MovementController::StartMoving() {
    isMoving = true;
    stopLeftMovement = false;
}

void MovementController::StopMoving() {
    isMoving = false;
    stopLeftMovement = true;
}

// Adds to the current speed, so a negative value slows her: 6 changed by -2 gives 4.
void MovementController::ChangeSpeed(float speed) { Instance()->moveSpeed += speed; }

void MovementController::SetCollider() {
    CharacterController->set_radius(0.75f);
    trashCollider->set_radius(1.15f);
}

// ---- the ending walk: the runner walks and waits, the stage's ending stages ----

void MovementController::FinishReached() {
    // isMoving stays true, since on_frame would otherwise never reach OnLevelEnding.
    stopLeftMovement = true;
    if (StageEnding* ending = StageEndings::Current()) endPoint = ending->FirstLeg();
}

void MovementController::SetSecondLeg() {
    if (StageEnding* ending = StageEndings::Current()) endPoint02 = ending->SecondLeg(*this);
}

void MovementController::OnLevelEnding() {
    float dt = static_cast<float>(engine().time().delta());
    if (endPoint) {
        float d = WalkStep(*endPoint, endingSpeed, dt);
        if (d <= 1.5f) {
            endPoint.reset();
            SetSecondLeg();
        }
    }
    // Not an else: the second leg begins in the very frame that ends the first. From 4 units on,
    // Approach is called every frame, and always before EndPoint, because 1.5 lies within 4.
    if (endPoint02) {
        float d = WalkStep(*endPoint02, endingSpeed, dt);
        if (d <= 4.0f) {
            if (StageEnding* ending = StageEndings::Current()) ending->Approach();
        }
        if (d <= 1.5f) EndPoint();
    }
}

void MovementController::EndPoint() {
    // Stopping ends the calls to OnLevelEnding, so EndPoint runs once although endPoint02 stays
    // set. FinalSpot still needs that target.
    StopMoving();
    auto& tweens = engine().service<plat::Tweens>();
    plat::Object& spot = endPoint02.checked();
    tweens.move(object(), spot.position(), 0.3f);
    if (StageEnding* ending = StageEndings::Current()) ending->Arrive(*this);
}

void MovementController::ShowEndingZoomInForKidLevel() { ShowEndingZoomInCamera(); }

void MovementController::WinOrFail() {
    auto stats = StatsHandler::Instance();
    if (stats->LevelWon())
        UIManager::Instance()->OpenWinPanel(stats->healthDefaultValue);
    else
        UIManager::Instance()->OpenFailPanel();
}

void MovementController::playEvent() {
    if (StageEnding* ending = StageEndings::Current()) ending->EndEvent(*this);
}

void MovementController::ShowUIEndPanel() { WinOrFail(); }

// ---- what the stage's ending asks of the run ----

plat::Object& MovementController::FinalSpot() { return endPoint02.checked(); }

void MovementController::ShowEndingZoomInCamera() { CameraHandler::Instance()->ShowEndingZoomInCamera(); }

void MovementController::RaiseFinalEndAnimation() { finalEndAnimation(); }

void MovementController::RaiseTurnOffPregnantWomen() { turnOffPregnantWomen(); }

void MovementController::OpenEndPanel() { WinOrFail(); }

void MovementController::OpenEndPanelLater() { call_later("ShowUIEndPanel", 0.2); }

void MovementController::StartClosingWait() {
    maternityT = 0;
    hasMaternity = true;
}

std::function<void()> MovementController::ThenEndEvent() {
    // Holds a Ref and tests it, so a tween that outlives the runner does nothing. The delay is 0.2
    // s on top of the tween's own length.
    return [self = plat::Ref<MovementController>(this)] {
        if (self) self->call_later("playEvent", 0.2);
    };
}

// ---- the closing wait of the Maternity and Baby levels ----

void MovementController::Maternity() {
    if (maternityT < 1) {
        // Progress runs from 0 to 1, which makes maternityTimer a length in seconds: with 2 and a
        // frame of 0.02 s each frame adds 0.01, about 100 frames.
        maternityT += static_cast<float>(engine().time().delta()) / maternityTimer;
        return;
    }
    maternityT = 0;
    StageEnding* ending = StageEndings::Current();
    // An ending that returns false gets neither panel nor zoom.
    if (!ending || !ending->CloseWait(*this)) {
        // Only the Maternity and Baby endings wait here; any other stage just ends the wait.
        hasMaternity = false;
        return;
    }
    WinOrFail();
    ShowEndingZoomInCamera();
    hasMaternity = false;
}

// ---- the honeymoon: the runner walks and waits, the Maternity ending stages it ----

StageEnding& MovementController::HoneymoonStage() {
    StageEnding* ending = StageEndings::Current();
    if (!ending) throw plat::MissingReference("the ending that stages the honeymoon");
    return *ending;
}

// The runner drops out of RunStep and follows Honeymoon until that phase gives the flags back.
void MovementController::StopMovementForHoneymoon(plat::Ref<plat::Object> point) {
    hasHoneymoon = true;
    stopLeftMovement = true;
    CameraHandler::Instance()->StopCameraAtCentre();
    endPoint = std::move(point);
}

void MovementController::StartMovementTowardHoneymoonBed() { endPoint02 = HoneymoonStage().HoneymoonBed(); }

void MovementController::CoupleSwap() {
    tunrOffNormalWomen();
    HoneymoonStage().SwapInCouple(object());
}

// Runs in three stages picked by which target is set: walk to the meeting point, walk to the bed,
// then wait behind closed curtains. Between the walks both targets are empty and the last branch
// is already polled, so the wait depends on the stage reporting its curtains closed.
void MovementController::Honeymoon() {
    float dt = static_cast<float>(engine().time().delta());
    auto& tweens = engine().service<plat::Tweens>();
    plat::Ref<MovementController> self(this);

    if (endPoint) {
        plat::Object& point = *endPoint;
        float d = WalkStep(point, honeymoonSpeed, dt);
        if (d <= 0.3f) {
            isMoving = false;
            tweens.move(object(), point.position(), 0.1f).on_complete([self] {
                if (self) self->CoupleSwap();
            });
            tweens.rotate(object(), point.euler(), 0.1f);
            // Cleared at once, so the next frame does not start the tweens again; the couple is
            // swapped when the 0.1 s move completes.
            endPoint.reset();
        }
    } else if (endPoint02) {
        plat::Object& point = *endPoint02;
        float d = WalkStep(point, honeymoonSpeed, dt);
        StageEnding& stage = HoneymoonStage();
        if (d <= 3.0f) stage.CloseHoneymoonCurtains();
        if (d <= 0.3f) {
            isMoving = false;
            stage.AtHoneymoonBed();
            tweens.move(object(), point.position(), 0.1f);
            tweens.rotate(object(), point.euler(), 0.1f);
            endPoint02.reset();
            honeymoonT = 0;
        }
    } else if (HoneymoonStage().HoneymoonCurtainsClosed()) {
        // Counts like the closing wait, with honeymoonTimer in seconds.
        if (honeymoonT < 1) {
            honeymoonT += dt / honeymoonTimer;
            return;
        }
        HoneymoonStage().EndHoneymoon();
        // These flags send on_frame back to RunStep, and the run goes on from the next frame.
        isMoving = true;
        honeymoonT = 0;
        hasHoneymoon = false;
        stopLeftMovement = false;
        CameraHandler::Instance()->RestartFollow();
        switchToPregnat();
    }
}
