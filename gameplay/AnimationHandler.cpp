#include "gameplay/AnimationHandler.h"

#include "framework/Data/DataConstants.h"
#include "framework/Haptics/HapticsManager.h"
#include "framework/Sound/SoundManager.h"
#include "gameplay/Level01Ending.h"
#include "gameplay/Level02Ending.h"
#include "gameplay/MovementController.h"
#include "gameplay/ObstacleDetection.h"
#include "gameplay/StatsHandler.h"
#include "interface/GameplayPanel.h"
#include "interface/UIManager.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "levelgen/LevelManagement.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/renderer.h"

using KZ::Hypercasual::Data::DataConstants;
using namespace KZ::Hypercasual::LevelGenerator;

namespace {
LevelType CurrentLevelType() { return LevelManagement::Instance()->levelCurrent->levelType; }
int HealthBand() { return StatsHandler::Band(StatsHandler::Instance()->healthDefaultValue); }
}  // namespace

void AnimationHandler::on_enable() {
    LevelManagement::Instance()->OnLevelUpdated.add(this, &AnimationHandler::OnLevelUpdated);
    auto stats = StatsHandler::Instance();
    stats->Walk.add(this, &AnimationHandler::SetWalk);
    stats->spinWalk.add(this, &AnimationHandler::SetSpin);
    auto runner = MovementController::Instance();
    runner->finalEndAnimation.add(this, &AnimationHandler::PlayFinalEnding);
    runner->tunrOffNormalWomen.add(this, &AnimationHandler::TurnOffNoramlWomenForHoneymoon);
    runner->switchToPregnat.add(this, &AnimationHandler::SwitchToPregnant);
    runner->turnOffPregnantWomen.add(this, &AnimationHandler::ClosePregnantWomen);
    UIManager::Instance()->onLevelStart.add(this, &AnimationHandler::PlayGame);
    auto detection = ObstacleDetection::Instance();
    detection->MakeOverChanges.add(this, &AnimationHandler::PlayStumble);
    detection->finishReached.add(this, &AnimationHandler::FinishReached);
}

void AnimationHandler::on_disable() {
    if (auto lm = LevelManagement::Instance()) lm->OnLevelUpdated.remove(this, &AnimationHandler::OnLevelUpdated);
    if (auto stats = StatsHandler::Instance()) {
        stats->Walk.remove(this, &AnimationHandler::SetWalk);
        stats->spinWalk.remove(this, &AnimationHandler::SetSpin);
    }
    if (auto runner = MovementController::Instance()) {
        runner->finalEndAnimation.remove(this, &AnimationHandler::PlayFinalEnding);
        runner->tunrOffNormalWomen.remove(this, &AnimationHandler::TurnOffNoramlWomenForHoneymoon);
        runner->switchToPregnat.remove(this, &AnimationHandler::SwitchToPregnant);
        runner->turnOffPregnantWomen.remove(this, &AnimationHandler::ClosePregnantWomen);
    }
    if (auto ui = UIManager::Instance()) ui->onLevelStart.remove(this, &AnimationHandler::PlayGame);
    if (auto detection = ObstacleDetection::Instance()) {
        detection->MakeOverChanges.remove(this, &AnimationHandler::PlayStumble);
        detection->finishReached.remove(this, &AnimationHandler::FinishReached);
    }
}

AnimationHandler::Animator AnimationHandler::Child() const {
    switch (momTypes.get()) {
        case MomTypes::BabyMom: return baby;
        case MomTypes::ToddlerMom: return toddler;
        case MomTypes::KidMom: return kid;
        case MomTypes::EarlyTeenMom: return earlyTeen;
        case MomTypes::AdultMom: return adult;
        default: return {};
    }
}

int AnimationHandler::ChildRide() const {
    switch (momTypes.get()) {
        case MomTypes::ToddlerMom: return RacingCar;
        case MomTypes::KidMom: return Scooty;
        case MomTypes::EarlyTeenMom: return RollerSkates;
        case MomTypes::AdultMom: return Skateboard;
        default: return 0;
    }
}

void AnimationHandler::Show(const Animator& model) { model->object().set_active(true); }

// ---- model choice ----

void AnimationHandler::OnLevelUpdated(const Level& level) {
    switch (level.levelType) {
        case LevelType::Dating:
        case LevelType::Wedding:
            momTypes = MomTypes::NormalMom;
            animator = datingWomen;
            Show(animator);
            break;
        case LevelType::Maternity:
            momTypes = MomTypes::NormalMom;
            animator = honeymoonWomen;
            Show(animator);
            break;
        case LevelType::Baby:
            momTypes = MomTypes::BabyMom;
            animator = babyWomen;
            Show(animator);
            Show(baby);
            break;
        case LevelType::Toddler:
        case LevelType::EarlyTeen:
        case LevelType::Kid:
        case LevelType::Adult: {
            MovementController::Instance()->SetCollider();
            struct Pair {
                MomTypes type;
                Animator mother, child;
            };
            Pair p = level.levelType == LevelType::Toddler     ? Pair{MomTypes::ToddlerMom, toddlerMom, toddler}
                     : level.levelType == LevelType::EarlyTeen ? Pair{MomTypes::EarlyTeenMom, earlyTeenMom, earlyTeen}
                     : level.levelType == LevelType::Kid       ? Pair{MomTypes::KidMom, kidMom, kid}
                                                               : Pair{MomTypes::AdultMom, adultMom, adult};
            momTypes = p.type;
            animator = p.mother;
            Show(animator);
            Show(p.child);
            break;
        }
        default: break;  // no stage: the models and the mother type stay as they are
    }
}

// ---- run start and walk style ----

void AnimationHandler::PlayGame() {
    animator->set_bool(Play, true);
    switch (momTypes.get()) {
        case MomTypes::BabyMom: baby->set_bool(Play, true); break;
        case MomTypes::ToddlerMom:
            toddler->set_bool(Play, true);
            baby->set_bool(Play, true);
            break;
        case MomTypes::KidMom: kid->set_bool(Play, true); break;
        case MomTypes::EarlyTeenMom: earlyTeen->set_bool(Play, true); break;
        case MomTypes::AdultMom: adult->set_bool(Play, true); break;
        default: break;
    }
}

void AnimationHandler::SetMovement(float value) {
    animator->set_float(Movement, value);
    if (auto child = Child()) child->set_float(Movement, value);
}

void AnimationHandler::SetWalk(int value, bool fromStart) {
    if (fromStart) {
        curspeedValue = static_cast<float>(value);
        SetMovement(static_cast<float>(value));
        return;
    }
    if (static_cast<float>(value) == curspeedValue.get()) return;
    prevSpeedValue = animator->get_float(Movement);
    curspeedValue = static_cast<float>(value);
    speedSwitchT = 0;
    switchSpeed = true;
    int type = static_cast<int>(CurrentLevelType());
    if (static_cast<float>(value) < prevSpeedValue && type >= 3 && type <= 8) statusDownParticle->play();
}

void AnimationHandler::on_frame() {
    if (!switchSpeed) return;
    float target = curspeedValue;
    bool babyMom = momTypes.get() == MomTypes::BabyMom;
    if (speedSwitchT < 1) {
        speedSwitchT += static_cast<float>(engine().time().delta()) / speedSwitchTimer;
        float t = plat::clamp01(speedSwitchT);
        SetMovement(prevSpeedValue + t * (target - prevSpeedValue));
        if (babyMom) babyFace->set_blend_shape_weight(0, target != 0 ? 100 - 100 * t : 100 * t);
    } else {
        speedSwitchT = 0;
        switchSpeed = false;
        SetMovement(target);
        if (babyMom) babyFace->set_blend_shape_weight(0, target == 0 ? 100.0f : 0.0f);
    }
}

// ---- spins and stumbles ----

void AnimationHandler::SetSpin(int value) {
    if (animator->get_bool(Seagway) || animator->get_bool(BabyCart)) return;
    float index;
    if (value == 0) {
        SoundManager::PlaySound(SoundType::GoodSpin);
        if (DataConstants::Tutorial() == 0) {
            DataConstants::Tutorial(1);
            plat::Ref<GameplayPanel>(UIManager::Instance()->object().get_in_children<GameplayPanel>(true))->TutorialText->set_active(false);
        }
        animator->reset_trigger(Spin);
        index = 0;
    } else if (value > 0) {
        SoundManager::PlaySound(SoundType::BadSpin);
        index = animator->get_float(Movement) > 0 ? static_cast<float>(value + 1) : static_cast<float>(value);
    } else {
        index = static_cast<float>(value);
    }
    animator->set_float(SpinIndex, index);
    animator->set_trigger(Spin);

    Animator child = Child();
    if (!child) {
        if (momTypes.get() == MomTypes::NormalMom || momTypes.get() == MomTypes::PregnantMom) return;
        child.checked();  // a stage without its child model: the scene is missing it
    }
    if (momTypes.get() != MomTypes::BabyMom && child->get_bool(ChildRide())) return;
    child->set_float(SpinIndex, index);
    child->set_trigger(Spin);
}

void AnimationHandler::PlayStumble(ObstacleName name) {
    if (animator->get_bool(Seagway) || name != ObstacleName::TrashBin || animator->get_bool(BabyCart)) return;
    SoundManager::PlaySound(SoundType::Stumble);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    MomTypes type = momTypes;
    if (type != MomTypes::ToddlerMom) {
        animator->set_trigger(Stumble);
        if (type == MomTypes::BabyMom) baby->set_trigger(Stumble);
    }
    if (type == MomTypes::ToddlerMom) {
        float walk = curspeedValue;
        if (walk == 0) {
            animator->set_float(StumbleIndex, 0);
            toddler->set_float(StumbleIndex, 0);
        } else {
            animator->set_float(StumbleIndex, 1);
            toddler->set_float(StumbleIndex, walk == 1 ? 0.0f : 1.0f);
        }
        animator->set_trigger(Stumble);
        if (!toddler->get_bool(RacingCar)) toddler->set_trigger(Stumble);
    } else if (type == MomTypes::KidMom || type == MomTypes::EarlyTeenMom || type == MomTypes::AdultMom) {
        Animator child = Child();
        if (!child->get_bool(ChildRide())) child->set_trigger(Stumble);
    }
}

// ---- endings ----

void AnimationHandler::PlayFinalEnding() {
    int band = HealthBand();
    switch (CurrentLevelType()) {
        case LevelType::Dating: {
            int index = StatsHandler::Instance()->levelProgressionIndex;
            animator->set_integer(FinalLevelEnding, 1);
            animator->set_float(BoyfriendEnding, static_cast<float>(index));
            DataConstants::GroomNo(band);
            auto ending = Level01Ending::Instance();
            if (index == 0)
                ending->PlayHobboAction();
            else if (index == 1)
                ending->PlayBuilderAction();
            else if (index == 2)
                ending->PlayRichAction();
            break;
        }
        case LevelType::Wedding:
            animator->set_float(GroomStatus, static_cast<float>(band));
            animator->set_bool(GroomLevelEnding, true);
            Level02Ending::Instance()->PlayGroom(band);
            break;
        case LevelType::Baby:
            animator->set_float(EndingStatus, static_cast<float>(band));
            baby->set_float(EndingStatus, static_cast<float>(band));
            animator->set_trigger(Ending);
            baby->set_trigger(Ending);
            break;
        case LevelType::Toddler:
        case LevelType::EarlyTeen:
        case LevelType::Kid: {
            Animator child = Child();
            animator->set_float(EndingStatus, static_cast<float>(band));
            animator->set_trigger(Ending);
            child->set_float(EndingStatus, static_cast<float>(band));
            child->set_trigger(Ending);
            break;
        }
        case LevelType::Adult: {
            bool influencer = EnvoirnmentPropManager::Instance()->careerSelected == ObstacleCategory::InfluencerCareer;
            float career = influencer ? 0.0f : 1.0f;
            for (const Animator& model : {animator, adult}) {
                model->set_float(CareerEnding, career);
                model->set_float(EndingStatus, static_cast<float>(band));
                model->set_trigger(Ending);
            }
            break;
        }
        default: break;  // Maternity's finale is the runner's and its ending's
    }
}

void AnimationHandler::FinishReached() {
    if (CurrentLevelType() != LevelType::Toddler) return;
    if (!toddler->object().active_in_hierarchy()) {
        baby->object().set_active(false);
        toddler->object().set_active(true);
        if (!toddler->get_bool(Play)) toddler->set_bool(Play, true);
    }
    toddler->set_float(Movement, 2);
}

// ---- the honeymoon ----

void AnimationHandler::TurnOffNoramlWomenForHoneymoon() { honeymoonWomen->object().set_active(false); }

void AnimationHandler::SwitchToPregnant() {
    momTypes = MomTypes::PregnantMom;
    animator = pregnantWomen;
    datingWomen->object().set_active(false);
    Show(pregnantWomen);
    PlayGame();
    SetWalk(1, true);
    animator->set_float(SpinIndex, 0);
    animator->set_trigger(Spin);
}

void AnimationHandler::ClosePregnantWomen() { pregnantWomen->object().set_active(false); }

// ---- rides ----

void AnimationHandler::PlaySeagway() { animator->set_bool(Seagway, true); }
void AnimationHandler::PlayBabyCart() {
    animator->set_bool(BabyCart, true);
    baby->object().set_local_position({-0.05f, 0.275f, 0.15f});
    baby->set_bool(BabyCart, true);
}
void AnimationHandler::PlayRacingCar() { toddler->set_bool(RacingCar, true); }
void AnimationHandler::PlayScooter() { kid->set_bool(Scooty, true); }
void AnimationHandler::PlayRollerSkates() { earlyTeen->set_bool(RollerSkates, true); }
void AnimationHandler::PlaySkateboard() { adult->set_bool(Skateboard, true); }

void AnimationHandler::StopSeagway() { animator->set_bool(Seagway, false); }
void AnimationHandler::StopBabyCart() {
    for (const Animator& model : {animator, baby}) {
        model->reset_trigger(Stumble);
        model->reset_trigger(Spin);
        model->set_bool(BabyCart, false);
    }
    baby->object().set_local_position({0, 0, 0});
}
void AnimationHandler::StopChildRide(const Animator& child, int ride) {
    child->reset_trigger(Stumble);
    child->reset_trigger(Spin);
    child->set_bool(ride, false);
}
void AnimationHandler::StopRacingCar() { StopChildRide(toddler, RacingCar); }
void AnimationHandler::StopScooter() { StopChildRide(kid, Scooty); }
void AnimationHandler::StopRollerSkates() { StopChildRide(earlyTeen, RollerSkates); }
void AnimationHandler::StopSkateboard() { StopChildRide(adult, Skateboard); }
