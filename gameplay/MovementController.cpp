#include "gameplay/MovementController.h"

#include "framework/Data/DataConstants.h"
#include "framework/Data/HealthRule.h"
#include "gameplay/CameraHandler.h"
#include "gameplay/DispatchChannels.h"
#include "gameplay/HoneymoonHandler.h"
#include "gameplay/Level01Ending.h"
#include "gameplay/Level02Ending.h"
#include "gameplay/Level03Ending.h"
#include "gameplay/Level04Ending.h"
#include "gameplay/Level05Ending.h"
#include "gameplay/Level06Ending.h"
#include "gameplay/Level07Ending.h"
#include "gameplay/Level08Ending.h"
#include "gameplay/StageModels.h"
#include "gameplay/StatsHandler.h"
#include "interface/UIManager.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "levelgen/LevelManagement.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"

using namespace KZ::Hypercasual::LevelGenerator;

using KZ::Hypercasual::Data::DataConstants;
namespace HealthRule = KZ::Hypercasual::Data::Health;

namespace {
float Health() { return StatsHandler::Instance()->healthDefaultValue; }
constexpr plat::Vec3 kFaceCamera{0, 180, 0};
}  // namespace

void MovementController::AwakeBehaviour() {
    CharacterController = plat::Ref<plat::CharacterController>(object().get<plat::CharacterController>());
}

void MovementController::on_enable() {
    subscriptions_ += DispatchChannels::Instance()->finishReached.connect(this, &MovementController::FinishReached);
    subscriptions_ += UIManager::Instance()->onLevelStart.connect(this, &MovementController::StartMoving);
}

void MovementController::on_disable() { subscriptions_.clear(); }

void MovementController::on_first_frame() { endPoint02.reset(); }

void MovementController::describe(plat::Methods& m) {
    m.method("playEvent", &MovementController::playEvent);
    m.method("ShowUIEndPanel", &MovementController::ShowUIEndPanel);
    m.method("StartMovementTowardHoneymoonBed", &MovementController::StartMovementTowardHoneymoonBed);
}

StageModels& MovementController::Animation() const {
    return plat::Ref<StageModels>(object().get_in_children<StageModels>(true)).checked();
}

// ---- the frame ----

void MovementController::on_frame() {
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
    if (stopLeftMovement) OnLevelEnding();
}

void MovementController::RunStep(float dt) {
    plat::Object& root = object();
    root.set_position(root.position() + root.forward() * (moveSpeed * dt));
    plat::Vec3 p = root.position();
    if (p.x != 0 && DataConstants::TutorialMove() == 0) {
        DataConstants::TutorialMove(1);
        UIManager::Instance()->HideTutorialArrow();
    }
    p.x = std::clamp(p.x, -maxClamp, maxClamp);
    root.set_position(p);
}

float MovementController::WalkStep(const plat::Object& target, float speed, float dt) {
    plat::Vec3 offset = target.position() - object().position();
    float d = plat::length(offset);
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

void MovementController::ChangeSpeed(float speed) { Instance()->moveSpeed += speed; }

void MovementController::SetCollider() {
    CharacterController->set_radius(0.75f);
    trashCollider->set_radius(1.15f);
}

// ---- the ending walk ----

void MovementController::FinishReached() {
    stopLeftMovement = true;
    switch (LevelManagement::CurrentLevelType()) {
        case LevelType::Dating: endPoint = Level01Ending::Instance()->endPoint; break;
        case LevelType::Wedding: endPoint = Level02Ending::Instance()->endPoint; break;
        case LevelType::Maternity: endPoint = Level03Ending::Instance()->endPoint; break;
        case LevelType::Baby: endPoint = Level04Ending::Instance()->endPoint; break;
        case LevelType::Toddler: endPoint = Level05Ending::Instance()->endPoint; break;
        case LevelType::Kid: endPoint = Level06Ending::Instance()->endPoint; break;
        case LevelType::EarlyTeen: endPoint = Level07Ending::Instance()->endPoint; break;
        case LevelType::Adult: endPoint = Level08Ending::Instance()->endPoint; break;
        default: break;
    }
}

void MovementController::SetSecondLeg() {
    switch (LevelManagement::CurrentLevelType()) {
        case LevelType::Dating: {
            int n = StatsHandler::Instance()->FloorNumber();
            if (n == 0) CameraHandler::Instance()->ShowEndingZoomInCamera();
            auto& spots = Level01Ending::Instance()->level01PlayerPosition;
            if (n < 0 || n >= static_cast<int>(spots.size())) throw plat::ArgumentOutOfRange("index", n);
            endPoint02 = spots[static_cast<std::size_t>(n)];
            break;
        }
        case LevelType::Wedding: {
            auto& spots = Level02Ending::Instance()->animationPoint;
            int b = HealthRule::Band(Health());
            if (b >= static_cast<int>(spots.size())) throw plat::ArgumentOutOfRange("index", b);
            endPoint02 = spots[static_cast<std::size_t>(b)];
            break;
        }
        case LevelType::Maternity: endPoint02 = Level03Ending::Instance()->finalPoint; break;
        case LevelType::Baby: endPoint02 = Level04Ending::Instance()->finishPoint; break;
        case LevelType::Toddler: endPoint02 = Level05Ending::Instance()->finishPoint; break;
        case LevelType::Kid: endPoint02 = Level06Ending::Instance()->finishPoint; break;
        case LevelType::EarlyTeen: endPoint02 = Level07Ending::Instance()->finishPoint; break;
        case LevelType::Adult: endPoint02 = Level08Ending::Instance()->finishPoint; break;
        default: break;
    }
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
    if (endPoint02) {
        float d = WalkStep(*endPoint02, endingSpeed, dt);
        if (d <= 4.0f) {
            switch (LevelManagement::CurrentLevelType()) {
                case LevelType::Maternity: Level03Ending::Instance()->CloseCuratins(); break;
                case LevelType::Baby: {
                    auto& curtains = Level04Ending::Instance()->curatins.checked();
                    if (!curtains.enabled()) curtains.set_enabled(true);
                    break;
                }
                case LevelType::Adult: Level08Ending::Instance()->CloseCurtains(); break;
                default: break;
            }
        }
        if (d <= 1.5f) EndPoint();
    }
}

void MovementController::EndPoint() {
    StopMoving();
    auto& tweens = engine().service<plat::Tweens>();
    plat::Object& spot = endPoint02.checked();
    tweens.move(object(), spot.position(), 0.3f);
    ArrivalChoreography();
}

void MovementController::ArrivalChoreography() {
    auto& tweens = engine().service<plat::Tweens>();
    StageModels& anim = Animation();
    plat::Ref<MovementController> self(this);
    // A tween "followed by the end event" schedules it 0.2 s after it completes.
    auto thenEndEvent = [self] {
        if (self) self->call_later("playEvent", 0.2);
    };
    plat::Object& mother = anim.animator->object();
    float h = Health();

    switch (StageModels::momTypes.get()) {
        case MomTypes::ToddlerMom:
            tweens.local_rotate(anim.toddler->object(), kFaceCamera, 0.3f).on_complete(thenEndEvent);
            tweens.local_rotate(mother, kFaceCamera, 0.3f);
            break;
        case MomTypes::AdultMom: {
            auto ending = Level08Ending::Instance();
            bool scientist = EnvoirnmentPropManager::Instance()->careerSelected == ObstacleCategory::ScientistCareer;
            plat::Object& adultPoint =
                (scientist ? ending->scientistAdultPoint : ending->influencerAdultPoint).checked();
            plat::Object& momPoint = (scientist ? ending->scientistMomPoint : ending->influencerMomPoint).checked();
            plat::Object& adult = anim.adult->object();
            tweens.move(adult, adultPoint.position(), 0.3f);
            tweens.local_rotate(adult, kFaceCamera, 0.3f).on_complete(thenEndEvent);
            tweens.move(mother, momPoint.position(), 0.3f);
            tweens.local_rotate(mother, momPoint.euler(), 0.3f);
            break;
        }
        case MomTypes::KidMom: {
            ShowEndingZoomInForKidLevel();
            plat::Object& kid = anim.kid->object();
            plat::Object& kidMom = anim.kidMom->object();
            if (HealthRule::Band(h) == 2) {
                tweens.local_move(kid, {0.2f, 0.06f, -0.5f}, 0.3f);
                tweens.local_move(kidMom, {-0.15f, 0, 0}, 0.3f);
                Level06Ending::Instance()->SetHusband();
            } else {
                tweens.local_move(kid, {0.2f, -0.02f, -0.5f}, 0.3f);
                tweens.local_move(kidMom, {-0.6f, 0, 0}, 0.3f);
                Level06Ending::Instance()->SetHusband2();
            }
            tweens.local_rotate(kid, kFaceCamera, 0.3f).on_complete(thenEndEvent);
            tweens.local_rotate(kidMom, kFaceCamera, 0.3f);
            break;
        }
        case MomTypes::EarlyTeenMom: {
            ShowEndingZoomInForKidLevel();
            plat::Object& teen = anim.earlyTeen->object();
            tweens.local_move_axis(teen, plat::Axis::Z, -0.5f, 0.3f);
            tweens.local_rotate(teen, kFaceCamera, 0.3f).on_complete(thenEndEvent);
            if (HealthRule::Band(h) < 2) {
                tweens.local_move(mother, {-0.25f, -0.05f, 0}, 0.3f);
                tweens.local_rotate(mother, {0, 205, 0}, 0.3f);
            } else {
                tweens.local_move_axis(mother, plat::Axis::Y, -0.05f, 0.3f);
                tweens.local_rotate(mother, {0, 155, 0}, 0.3f);
            }
            break;
        }
        default: {
            plat::Object& spot = endPoint02.checked();
            if (LevelManagement::CurrentLevelType() == LevelType::Wedding) {
                static constexpr float kOffsetByBand[3] = {0.3f, 0.4f, 0.0f};
                tweens.local_move(mother, {0, -0.05f, kOffsetByBand[HealthRule::Band(h)]}, 0.3f);
                tweens.move(object(), spot.position(), 0.3f);
            }
            tweens.rotate(*object().child(0), spot.euler(), 0.3f).on_complete(thenEndEvent);
            break;
        }
    }
}

void MovementController::ShowEndingZoomInForKidLevel() { CameraHandler::Instance()->ShowEndingZoomInCamera(); }

void MovementController::WinOrFail() {
    if (HealthRule::Won(Health(), LevelManagement::CurrentLevelType() == LevelType::Dating))
        UIManager::Instance()->OpenWinPanel(Health());
    else
        UIManager::Instance()->OpenFailPanel();
}

void MovementController::playEvent() {
    switch (LevelManagement::CurrentLevelType()) {
        case LevelType::Dating:
            finalEndAnimation();
            WinOrFail();  // a Dating level always wins
            break;
        case LevelType::Wedding:
            finalEndAnimation();
            WinOrFail();
            break;
        case LevelType::Maternity:
        case LevelType::Baby:
            maternityT = 0;
            hasMaternity = true;
            break;
        case LevelType::Toddler:
            finalEndAnimation();
            Level05Ending::Instance()->PlayEnding();
            CameraHandler::Instance()->ShowEndingZoomInCamera();
            WinOrFail();
            break;
        case LevelType::EarlyTeen:
            finalEndAnimation();
            Level07Ending::Instance()->PlayEnding();
            call_later("ShowUIEndPanel", 0.2);
            break;
        case LevelType::Kid:
            finalEndAnimation();
            Level06Ending::Instance()->PlayEnding();
            call_later("ShowUIEndPanel", 0.2);
            break;
        case LevelType::Adult:
            finalEndAnimation();
            Level08Ending::Instance()->PlayEnding();
            CameraHandler::Instance()->ShowEndingZoomInCamera();
            call_later("ShowUIEndPanel", 0.2);
            break;
        default: break;
    }
}

void MovementController::ShowUIEndPanel() { WinOrFail(); }

// ---- the closing wait of the Maternity and Baby levels ----

void MovementController::Maternity() {
    if (maternityT < 1) {
        maternityT += static_cast<float>(engine().time().delta()) / maternityTimer;
        return;
    }
    maternityT = 0;
    switch (LevelManagement::CurrentLevelType()) {
        case LevelType::Baby: {
            auto ending = Level04Ending::Instance();
            plat::Object& spot = ending->finsihPoint2.checked();
            StageModels& anim = Animation();
            for (plat::Object* model : {&anim.animator->object(), &anim.baby->object()}) {
                model->set_position(spot.position());
                model->set_rotation(spot.rotation());
            }
            finalEndAnimation();
            ending->PlayHusbandEndingAnimation();
            break;
        }
        case LevelType::Maternity:
            turnOffPregnantWomen();
            Level03Ending::Instance()->OpenCurtains();
            break;
        default:
            // Only the Maternity and Baby endings wait here; any other stage just ends the wait.
            hasMaternity = false;
            return;
    }
    WinOrFail();
    CameraHandler::Instance()->ShowEndingZoomInCamera();
    hasMaternity = false;
}

// ---- the honeymoon ----

void MovementController::StopMovementForHoneymoon(plat::Ref<plat::Object> point) {
    hasHoneymoon = true;
    stopLeftMovement = true;
    CameraHandler::Instance()->StopCameraAtCentre();
    endPoint = std::move(point);
}

void MovementController::StartMovementTowardHoneymoonBed() {
    endPoint02 = HoneymoonHandler::Instance()->honeymoonPoint;
}

void MovementController::CoupleSwap() {
    tunrOffNormalWomen();
    auto honeymoon = HoneymoonHandler::Instance();
    honeymoon->groom->set_active(false);
    plat::Object& couple = honeymoon->honeymoonCouple.checked();
    couple.set_parent(&object(), false);
    couple.set_local_position({});
    couple.set_local_rotation(plat::Quat::identity());
    couple.set_active(true);
}

void MovementController::Honeymoon() {
    float dt = static_cast<float>(engine().time().delta());
    auto& tweens = engine().service<plat::Tweens>();
    auto honeymoon = HoneymoonHandler::Instance();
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
            endPoint.reset();
        }
    } else if (endPoint02) {
        plat::Object& point = *endPoint02;
        float d = WalkStep(point, honeymoonSpeed, dt);
        auto& curtains = honeymoon->curtains.checked();
        if (d <= 3.0f && !curtains.enabled()) curtains.set_enabled(true);
        if (d <= 0.3f) {
            isMoving = false;
            honeymoon->loveParticle->play();
            tweens.move(object(), point.position(), 0.1f);
            tweens.rotate(object(), point.euler(), 0.1f);
            endPoint02.reset();
            honeymoonT = 0;
        }
    } else if (honeymoon->curtains->enabled()) {
        if (honeymoonT < 1) {
            honeymoonT += dt / honeymoonTimer;
            return;
        }
        honeymoon->honeymoonCouple->set_active(false);
        honeymoon->loveParticle->stop();
        honeymoon->OpenCurtain();
        isMoving = true;
        honeymoonT = 0;
        hasHoneymoon = false;
        stopLeftMovement = false;
        CameraHandler::Instance()->RestartFollow();
        switchToPregnat();
    }
}
