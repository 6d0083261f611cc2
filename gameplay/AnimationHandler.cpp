/*
 * Turns the run's signals into parameter and trigger changes on the heroine's current model and on
 * her child's, if she has one. A level update chooses the pair from a table and stores it in
 * animator and momTypes, which the run start, walk, spin and stumble code then reads, so it has to
 * come before them. A walk change only records a target; the frame update blends the shown
 * Movement value towards it. The honeymoon swap replaces the current model mid-run, and ending
 * poses are left to the stage's own ending object.
 */
#include "gameplay/AnimationHandler.h"

#include <algorithm>

#include "framework/Data/DataConstants.h"
#include "framework/Haptics/HapticsManager.h"
#include "framework/Sound/SoundManager.h"
#include "gameplay/DispatchChannels.h"
#include "gameplay/MovementController.h"
#include "gameplay/StageEndings.h"
#include "gameplay/StatsHandler.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "platform/scene/engine.h"

namespace {

namespace LG = KZ::Hypercasual::LevelGenerator;
using KZ::Hypercasual::Data::DataConstants;
using LG::LevelType;

void Show(const AnimationHandler::Model& model) { model->object().set_active(true); }
void Hide(const AnimationHandler::Model& model) { model->object().set_active(false); }

}  // namespace

// ---------------------------------------------------------------- subscriptions

// The managers must exist by the time the handler is enabled.
void AnimationHandler::on_enable() {
    using A = AnimationHandler;
    // Each connection is kept in subscriptions_, so that disabling the handler can drop the whole
    // set at once.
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

// Enabling connects everything afresh, so connections left in place here would make each signal
// run its method twice after a disable and enable.
void AnimationHandler::on_disable() { subscriptions_.clear(); }

// ---------------------------------------------------------------- models

namespace {

// The models of each stage: its mother type, the heroine model that is its
// mother, and whether the runner widens her colliders for the pair. The child is
// the mother type's (StageModels::Child).
struct StageCast {
    LevelType stage;
    MomTypes mother;
    // A pointer to member rather than a model: the table is static, and the model is looked up in
    // the handler at hand with this->*.
    AnimationHandler::Model StageModels::*model;
    bool widerColliders;
};

// Null for a stage without a row; the caller then leaves the models and the mother type as they
// were.
const StageCast* CastOf(LevelType stage) {
    using M = StageModels;
    static const StageCast casts[] = {
        {LevelType::Dating, MomTypes::NormalMom, &M::datingWomen, false},
        {LevelType::Wedding, MomTypes::NormalMom, &M::datingWomen, false},
        {LevelType::Maternity, MomTypes::NormalMom, &M::honeymoonWomen, false},
        {LevelType::Baby, MomTypes::BabyMom, &M::babyWomen, false},
        {LevelType::Toddler, MomTypes::ToddlerMom, &M::toddlerMom, true},
        {LevelType::EarlyTeen, MomTypes::EarlyTeenMom, &M::earlyTeenMom, true},
        {LevelType::Kid, MomTypes::KidMom, &M::kidMom, true},
        {LevelType::Adult, MomTypes::AdultMom, &M::adultMom, true},
    };
    for (const StageCast& cast : casts)
        if (cast.stage == stage) return &cast;
    return nullptr;
}

}  // namespace

// Only shows: the other stages' models stay as the scene authored them.
void AnimationHandler::OnLevelUpdated(const LG::Level& level) {
    const StageCast* cast = CastOf(level.levelType);
    if (!cast) return;
    // Done only for rows with the flag, so from Toddler on.
    if (cast->widerColliders) MovementController::Instance()->SetCollider();
    // Set before Child() is asked below, because the child depends on the mother type.
    momTypes = cast->mother;
    animator = this->*cast->model;
    Show(animator);
    if (Model child = Child()) Show(child);
}

// Needs animator to be set. It also runs from SwitchToPregnant, as the Play flag set on one model
// does not carry over to another.
void AnimationHandler::PlayGame() {
    animator->set_bool(Play, true);
    if (Model child = Child()) child->set_bool(Play, true);
    // The Toddler level's baby runs too, until the finish line swaps it for the toddler.
    if (momTypes.get() == MomTypes::ToddlerMom) baby->set_bool(Play, true);
}

// ---------------------------------------------------------------- walk style

void AnimationHandler::SetMovementOnBoth(float value) {
    // Writes only the shown value; the target in curspeedValue is left alone, so a blend can call
    // this on each frame.
    animator->set_float(Movement, value);
    if (Model child = Child()) child->set_float(Movement, value);
}

// With fromStart the value is shown at once; otherwise it becomes the target of a blend that
// on_frame carries out.
void AnimationHandler::SetWalk(int value, bool fromStart) {
    if (fromStart) {
        // The level's initial style: shown at once. A blend already running keeps
        // going and now ends at this value.
        curspeedValue = static_cast<float>(value);
        animator->set_float(Movement, curspeedValue);
        if (Model child = Child()) child->set_float(Movement, curspeedValue);
        return;
    }
    // Compares with the target, not the shown value: a repeated request for 2 during a blend to 2
    // does not restart it.
    if (static_cast<float>(value) == curspeedValue.get()) return;
    // Starts from what is on screen, so a change in mid-blend does not jump. Half way from 0 to 2
    // the model shows 1, and a request for 0 then blends from 1 to 0.
    prevSpeedValue = animator->get_float(Movement);
    curspeedValue = static_cast<float>(value);
    speedSwitchT = 0;
    switchSpeed = true;
    const auto type = static_cast<int>(LG::LevelManagement::CurrentLevelType());
    // A drop is judged against the shown value just read: asking for 1 while a rising blend is at
    // 0.5 plays nothing. The stage test relies on the numeric order of LevelType.
    if (static_cast<float>(value) < prevSpeedValue && type >= static_cast<int>(LevelType::Maternity) &&
        type <= static_cast<int>(LevelType::Adult))
        statusDownParticle->play();
}

void AnimationHandler::on_frame() {
    if (!switchSpeed) return;
    // Read anew on each frame, which is how a blend under way ends at a value set meanwhile by
    // SetWalk with fromStart.
    const float target = curspeedValue.get();
    const bool babyMom = momTypes.get() == MomTypes::BabyMom;
    if (speedSwitchT < 1) {
        // A blend time of 0 (or less) is an instant change rather than a division by zero.
        const float dt = static_cast<float>(engine().time().delta());
        // With a timer of 0.5 and a frame of 0.1 the progress grows by 0.2, so the blend takes
        // about five frames.
        speedSwitchT += speedSwitchTimer > 0 ? dt / speedSwitchTimer : 1.0f;
        // The last step can overshoot, say to 1.2; the clamp keeps the walk value from passing its
        // target.
        const float t = std::clamp(speedSwitchT, 0.0f, 1.0f);
        // From 0 to 2 at t = 0.25 this shows 0.5.
        SetMovementOnBoth(prevSpeedValue + t * (target - prevSpeedValue));
        // The face runs from sad to happy towards a good walk and back towards the bad one,
        // whatever the style before: a change between 1 and 2 runs it down from 100 again.
        if (babyMom) babyFace->set_blend_shape_weight(0, target != 0 ? 100 - 100 * t : 100 * t);
    } else {
        // Reached on the frame after progress hits 1. It writes the exact target once more and
        // then stops the per-frame work until the next change.
        speedSwitchT = 0;
        switchSpeed = false;
        SetMovementOnBoth(target);
        // The same end weights as the blend reaches at t = 1: 100 for a target of 0, otherwise 0.
        if (babyMom) babyFace->set_blend_shape_weight(0, target == 0 ? 100.0f : 0.0f);
    }
}

// ---------------------------------------------------------------- spins and stumbles

void AnimationHandler::SetSpin(int value) {
    // On either ride the whole call is dropped, including the sound and the tutorial step.
    if (animator->get_bool(Seagway) || animator->get_bool(BabyCart)) return;
    int index = value;
    if (value == 0) {
        SoundManager::PlaySound(SoundType::GoodSpin);
        // Only the first good spin finds 0 here; it marks the tutorial as done and hides its text.
        if (DataConstants::Tutorial() == 0) {
            DataConstants::Tutorial(1);
            UIManager::Instance()->HideTutorialText();
        }
        animator->reset_trigger(Spin);
        index = 0;
    } else if (value > 0) {
        SoundManager::PlaySound(SoundType::BadSpin);
        // Bad spins shift up by one when the shown walk is above 0: value 1 gives index 1 at
        // Movement 0 and index 2 at Movement 0.4 or 2. A negative value skips both branches and is
        // used as it is, without a sound.
        index = animator->get_float(Movement) > 0 ? value + 1 : value;
    }
    // The index goes in before the trigger, so the spin that starts is the one just chosen.
    animator->set_float(SpinIndex, static_cast<float>(index));
    animator->set_trigger(Spin);

    if (momTypes.get() == MomTypes::BabyMom) {
        baby->set_float(SpinIndex, static_cast<float>(index));
        baby->set_trigger(Spin);
    } else if (const int ride = ChildRide()) {
        Model child = Child();
        // A child on its ride stays as it is while the mother spins.
        if (!child->get_bool(ride)) {
            child->set_float(SpinIndex, static_cast<float>(index));
            child->set_trigger(Spin);
        }
    }
}

// Only a trash bin makes the pair stumble, and not while the mother is on a ride. These tests come
// before the sound and haptics, so an ignored hit gives no feedback.
void AnimationHandler::PlayStumble(ObstacleName name) {
    if (animator->get_bool(Seagway)) return;
    if (name != ObstacleName::TrashBin) return;
    if (animator->get_bool(BabyCart)) return;

    SoundManager::PlaySound(SoundType::Stumble);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);

    const MomTypes type = momTypes.get();
    // The Toddler pair is left out here because its StumbleIndex has to be chosen before its
    // trigger is set, below.
    if (type != MomTypes::ToddlerMom) {
        animator->set_trigger(Stumble);
        if (type == MomTypes::BabyMom) baby->set_trigger(Stumble);
    }
    if (type == MomTypes::ToddlerMom) {
        // The target style, not the blended value, so the exact comparisons with 0 and 1 hold even
        // in mid-blend. Walk 0 gives mother 0 and toddler 0, walk 1 gives 1 and 0, walk 2 gives 1
        // and 1.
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
    // A stage without an ending yields null, and the signal then does nothing.
    if (StageEnding* ending = StageEndings::Current()) ending->FinalAnimation(*this);
}

void AnimationHandler::FinishReached() {
    if (StageEnding* ending = StageEndings::Current()) ending->FinishLineReached(*this);
}

// ---------------------------------------------------------------- honeymoon

void AnimationHandler::TurnOffNoramlWomenForHoneymoon() { Hide(honeymoonWomen); }

// The type and animator change first, so that PlayGame and SetWalk act on the pregnant model and
// not on the one being hidden.
void AnimationHandler::SwitchToPregnant() {
    momTypes = MomTypes::PregnantMom;
    animator = pregnantWomen;
    Hide(datingWomen);
    Show(pregnantWomen);
    PlayGame();
    SetWalk(1, true);  // an average walk after the interlude, whatever the health
    // Sets the spin directly instead of through SetSpin, which would also play the good-spin sound
    // and could complete the tutorial.
    animator->set_float(SpinIndex, 0);
    animator->set_trigger(Spin);
}

// Only hides the model: animator and momTypes still refer to it afterwards.
void AnimationHandler::ClosePregnantWomen() { Hide(pregnantWomen); }
