#include "gameplay/AnimationHandler.h"

#include <algorithm>

#include "framework/Data/DataConstants.h"
#include "framework/Haptics/HapticsManager.h"
#include "framework/Sound/SoundManager.h"
#include "gameplay/DispatchChannels.h"
#include "gameplay/Level01Ending.h"
#include "gameplay/Level02Ending.h"
#include "gameplay/MovementController.h"
#include "gameplay/StatsHandler.h"
#include "interface/GameplayPanel.h"
#include "interface/UIManager.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "levelgen/LevelManagement.h"
#include "platform/scene/engine.h"

namespace {

namespace LG = KZ::Hypercasual::LevelGenerator;
using KZ::Hypercasual::Data::DataConstants;
using LG::LevelType;

int HealthBand() { return StatsHandler::Instance()->HealthBand(); }

void Show(const AnimationHandler::Model& model) { model->object().set_active(true); }
void Hide(const AnimationHandler::Model& model) { model->object().set_active(false); }

}  // namespace

// ---------------------------------------------------------------- subscriptions

// The managers must exist by the time the handler is enabled.
void AnimationHandler::on_enable() {
    using A = AnimationHandler;
    subscriptions_ += LG::LevelManagement::Instance()->OnLevelUpdated.connect(this, &A::OnLevelUpdated);
    subscriptions_ += StatsHandler::Instance()->Walk.connect(this, &A::SetWalk);
    subscriptions_ += StatsHandler::Instance()->spinWalk.connect(this, &A::SetSpin);
    subscriptions_ += MovementController::Instance()->finalEndAnimation.connect(this, &A::PlayFinalEnding);
    subscriptions_ +=
        MovementController::Instance()->tunrOffNormalWomen.connect(this, &A::TurnOffNoramlWomenForHoneymoon);
    subscriptions_ += MovementController::Instance()->switchToPregnat.connect(this, &A::SwitchToPregnant);
    subscriptions_ += MovementController::Instance()->turnOffPregnantWomen.connect(this, &A::ClosePregnantWomen);
    subscriptions_ += UIManager::Instance()->onLevelStart.connect(this, &A::PlayGame);
    subscriptions_ += DispatchChannels::Instance()->MakeOverChanges.connect(this, &A::PlayStumble);
    subscriptions_ += DispatchChannels::Instance()->finishReached.connect(this, &A::FinishReached);
}

void AnimationHandler::on_disable() { subscriptions_.clear(); }

// ---------------------------------------------------------------- models

// Only shows: the other stages' models stay as the scene authored them.
void AnimationHandler::OnLevelUpdated(const LG::Level& level) {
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
                Model mother, child;
            };
            const Pair pair = level.levelType == LevelType::Toddler ? Pair{MomTypes::ToddlerMom, toddlerMom, toddler}
                              : level.levelType == LevelType::EarlyTeen
                                  ? Pair{MomTypes::EarlyTeenMom, earlyTeenMom, earlyTeen}
                              : level.levelType == LevelType::Kid ? Pair{MomTypes::KidMom, kidMom, kid}
                                                                  : Pair{MomTypes::AdultMom, adultMom, adult};
            momTypes = pair.type;
            animator = pair.mother;
            Show(animator);
            Show(pair.child);
            break;
        }
        default: break;
    }
}

void AnimationHandler::PlayGame() {
    animator->set_bool(Play, true);
    switch (momTypes.get()) {
        case MomTypes::BabyMom: baby->set_bool(Play, true); break;
        case MomTypes::ToddlerMom:
            toddler->set_bool(Play, true);
            baby->set_bool(Play, true);  // the baby runs until the finish line swaps it for the toddler
            break;
        case MomTypes::KidMom: kid->set_bool(Play, true); break;
        case MomTypes::EarlyTeenMom: earlyTeen->set_bool(Play, true); break;
        case MomTypes::AdultMom: adult->set_bool(Play, true); break;
        default: break;
    }
}

// ---------------------------------------------------------------- walk style

void AnimationHandler::SetMovementOnBoth(float value) {
    animator->set_float(Movement, value);
    if (Model child = Child()) child->set_float(Movement, value);
}

void AnimationHandler::SetWalk(int value, bool fromStart) {
    if (fromStart) {
        // The level's initial style: shown at once. A blend already running keeps
        // going and now ends at this value.
        curspeedValue = static_cast<float>(value);
        animator->set_float(Movement, curspeedValue);
        if (Model child = Child()) child->set_float(Movement, curspeedValue);
        return;
    }
    if (static_cast<float>(value) == curspeedValue.get()) return;
    prevSpeedValue = animator->get_float(Movement);
    curspeedValue = static_cast<float>(value);
    speedSwitchT = 0;
    switchSpeed = true;
    const auto type = static_cast<int>(LG::LevelManagement::CurrentLevelType());
    if (static_cast<float>(value) < prevSpeedValue && type >= static_cast<int>(LevelType::Maternity) &&
        type <= static_cast<int>(LevelType::Adult))
        statusDownParticle->play();
}

void AnimationHandler::on_frame() {
    if (!switchSpeed) return;
    const float target = curspeedValue.get();
    const bool babyMom = momTypes.get() == MomTypes::BabyMom;
    if (speedSwitchT < 1) {
        // A blend time of 0 (or less) is an instant change rather than a division by zero.
        const float dt = static_cast<float>(engine().time().delta());
        speedSwitchT += speedSwitchTimer > 0 ? dt / speedSwitchTimer : 1.0f;
        const float t = std::clamp(speedSwitchT, 0.0f, 1.0f);
        SetMovementOnBoth(prevSpeedValue + t * (target - prevSpeedValue));
        // The face runs from sad to happy towards a good walk and back towards the bad one,
        // whatever the style before: a change between 1 and 2 runs it down from 100 again.
        if (babyMom) babyFace->set_blend_shape_weight(0, target != 0 ? 100 - 100 * t : 100 * t);
    } else {
        speedSwitchT = 0;
        switchSpeed = false;
        SetMovementOnBoth(target);
        if (babyMom) babyFace->set_blend_shape_weight(0, target == 0 ? 100.0f : 0.0f);
    }
}

// ---------------------------------------------------------------- spins and stumbles

void AnimationHandler::SetSpin(int value) {
    if (animator->get_bool(Seagway) || animator->get_bool(BabyCart)) return;
    int index = value;
    if (value == 0) {
        SoundManager::PlaySound(SoundType::GoodSpin);
        if (DataConstants::Tutorial() == 0) {
            DataConstants::Tutorial(1);
            plat::Ref<GameplayPanel>(UIManager::Instance()->object().get_in_children<GameplayPanel>(true))
                ->HideTutorialText();
        }
        animator->reset_trigger(Spin);
        index = 0;
    } else if (value > 0) {
        SoundManager::PlaySound(SoundType::BadSpin);
        index = animator->get_float(Movement) > 0 ? value + 1 : value;
    }
    animator->set_float(SpinIndex, static_cast<float>(index));
    animator->set_trigger(Spin);

    if (momTypes.get() == MomTypes::BabyMom) {
        baby->set_float(SpinIndex, static_cast<float>(index));
        baby->set_trigger(Spin);
    } else if (const int ride = ChildRide()) {
        Model child = Child();
        if (!child->get_bool(ride)) {
            child->set_float(SpinIndex, static_cast<float>(index));
            child->set_trigger(Spin);
        }
    }
}

void AnimationHandler::PlayStumble(ObstacleName name) {
    if (animator->get_bool(Seagway)) return;
    if (name != ObstacleName::TrashBin) return;
    if (animator->get_bool(BabyCart)) return;

    SoundManager::PlaySound(SoundType::Stumble);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);

    const MomTypes type = momTypes.get();
    if (type != MomTypes::ToddlerMom) {
        animator->set_trigger(Stumble);
        if (type == MomTypes::BabyMom) baby->set_trigger(Stumble);
    }
    if (type == MomTypes::ToddlerMom) {
        const float walk = curspeedValue.get();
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
        Model child = Child();
        if (!child->get_bool(ChildRide())) child->set_trigger(Stumble);
    }
}

// ---------------------------------------------------------------- endings

void AnimationHandler::PlayFinalEnding() {
    switch (LG::LevelManagement::CurrentLevelType()) {
        case LevelType::Dating: {
            const int index = StatsHandler::Instance()->levelProgressionIndex;
            animator->set_integer(FinalLevelEnding, 1);
            animator->set_float(BoyfriendEnding, static_cast<float>(index));
            // The husband choice later stages read comes from the band, even when
            // the floor reached says otherwise.
            DataConstants::GroomNo(HealthBand());
            if (index == 0)
                Level01Ending::Instance()->PlayHobboAction();
            else if (index == 1)
                Level01Ending::Instance()->PlayBuilderAction();
            else if (index == 2)
                Level01Ending::Instance()->PlayRichAction();
            break;
        }
        case LevelType::Wedding: {
            const int band = HealthBand();
            animator->set_float(GroomStatus, static_cast<float>(band));
            animator->set_bool(GroomLevelEnding, true);
            Level02Ending::Instance()->PlayGroom(band);
            break;
        }
        case LevelType::Baby: {
            const auto band = static_cast<float>(HealthBand());
            animator->set_float(EndingStatus, band);
            baby->set_float(EndingStatus, band);
            animator->set_trigger(Ending);
            baby->set_trigger(Ending);
            break;
        }
        case LevelType::Toddler:
        case LevelType::EarlyTeen:
        case LevelType::Kid: {
            const auto band = static_cast<float>(HealthBand());
            animator->set_float(EndingStatus, band);
            animator->set_trigger(Ending);
            Model child = Child();
            child->set_float(EndingStatus, band);
            child->set_trigger(Ending);
            break;
        }
        case LevelType::Adult: {
            const float career =
                LG::EnvoirnmentPropManager::Instance()->careerSelected == LG::ObstacleCategory::InfluencerCareer ? 0.0f
                                                                                                                 : 1.0f;
            const auto band = static_cast<float>(HealthBand());
            for (const Model& m : {animator, adult}) {
                m->set_float(CareerEnding, career);
                m->set_float(EndingStatus, band);
                m->set_trigger(Ending);
            }
            break;
        }
        default: break;  // Maternity's finale is run by the runner and its ending
    }
}

void AnimationHandler::FinishReached() {
    if (LG::LevelManagement::CurrentLevelType() != LevelType::Toddler) return;
    if (!toddler->object().active_in_hierarchy()) {
        Hide(baby);
        Show(toddler);
        if (!toddler->get_bool(Play)) toddler->set_bool(Play, true);
    }
    toddler->set_float(Movement, 2);
}

// ---------------------------------------------------------------- honeymoon

void AnimationHandler::TurnOffNoramlWomenForHoneymoon() { Hide(honeymoonWomen); }

void AnimationHandler::SwitchToPregnant() {
    momTypes = MomTypes::PregnantMom;
    animator = pregnantWomen;
    Hide(datingWomen);
    Show(pregnantWomen);
    PlayGame();
    SetWalk(1, true);  // an average walk after the interlude, whatever the health
    animator->set_float(SpinIndex, 0);
    animator->set_trigger(Spin);
}

void AnimationHandler::ClosePregnantWomen() { Hide(pregnantWomen); }
