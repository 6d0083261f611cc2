// The heroine's and her child's animation along a level: which models a stage
// uses, the parameters the run, the walk style, spins, stumbles, rides, the
// honeymoon and the ending write, and the props the character clips bring out.
#include <gtest/gtest.h>

#include "framework/Data/DataConstants.h"
#include "gameplay/AnimationTrigger.h"
#include "platform/anim/particle_system.h"
#include "tests/gameplay/stage_fixture.h"

namespace {

using namespace stagetest;
using AH = AnimationHandler;
using KZ::Hypercasual::Data::DataConstants;
using Model = AH::Model;

// ---------------------------------------------------------------- model choice

struct StageModels {
    // The level type that StageRun is started with.
    LevelType type;
    MomTypes mom;
    // A pointer to a member, so the table can name a model before any handler exists; a test
    // applies it with a.*s.mother.
    Model AH::*mother;
    Model AH::*child;  // null: none
    bool widened;      // the runner's colliders are set up for two
};

// Dating and Wedding share one model. pregnantWomen is in no row because no stage starts with it;
// the switch during the Maternity level brings it in.
const StageModels kStages[] = {
    {LevelType::Dating, MomTypes::NormalMom, &AH::datingWomen, nullptr, false},
    {LevelType::Wedding, MomTypes::NormalMom, &AH::datingWomen, nullptr, false},
    {LevelType::Maternity, MomTypes::NormalMom, &AH::honeymoonWomen, nullptr, false},
    {LevelType::Baby, MomTypes::BabyMom, &AH::babyWomen, &AH::baby, false},
    {LevelType::Toddler, MomTypes::ToddlerMom, &AH::toddlerMom, &AH::toddler, true},
    {LevelType::EarlyTeen, MomTypes::EarlyTeenMom, &AH::earlyTeenMom, &AH::earlyTeen, true},
    {LevelType::Kid, MomTypes::KidMom, &AH::kidMom, &AH::kid, true},
    {LevelType::Adult, MomTypes::AdultMom, &AH::adultMom, &AH::adult, true},
};

// The models that the visibility check walks through. One that is left out here could stay visible
// in the wrong stage without failing the test.
Model AH::*const kAllModels[] = {&AH::datingWomen, &AH::honeymoonWomen, &AH::pregnantWomen, &AH::babyWomen,
                                 &AH::baby,        &AH::toddlerMom,     &AH::toddler,       &AH::kidMom,
                                 &AH::kid,         &AH::earlyTeenMom,   &AH::earlyTeen,     &AH::adultMom,
                                 &AH::adult};

// Checks the choice of models before the level starts and the Play flag after it, since choosing a
// model and starting it are separate steps.
TEST(AnimationHandlerModels, EachStageShowsItsMotherAndChildOnlyAndStartsThemRunning) {
    for (const auto& s : kStages) {
        SCOPED_TRACE(plat::name_of(s.type));
        StageRun run(s.type);
        AH& a = run.anim();
        EXPECT_EQ(AH::momTypes.get(), s.mom);
        EXPECT_EQ(a.animator, a.*s.mother);
        for (auto m : kAllModels) {
            // Stages without a child hold a null member pointer, which equals no entry of the
            // list, so only the mother is expected to be visible.
            const bool expected = m == s.mother || m == s.child;
            EXPECT_EQ((a.*m)->object().active_self(), expected) << (a.*m)->object().name();
        }
        EXPECT_FLOAT_EQ(run.runner().CharacterController->radius(), s.widened ? 0.75f : 0.4f);
        EXPECT_FLOAT_EQ(run.runner().trashCollider->radius(), s.widened ? 1.15f : 0.6f);

        // Raises the start callback by hand; the handler answers it by setting Play on the models
        // of this stage.
        UIManager::Instance()->onLevelStart();
        EXPECT_TRUE(a.animator->get_bool(AH::Play));
        if (s.child) {
            EXPECT_TRUE((a.*s.child)->get_bool(AH::Play));
        }
        // The Toddler stage also starts the baby, which the finish line could swap in.
        EXPECT_EQ(a.baby->get_bool(AH::Play), s.type == LevelType::Baby || s.type == LevelType::Toddler);
    }
}

TEST(AnimationHandlerModels, AStageOutsideTheListKeepsThePreviousChoice) {
    StageRun run(LevelType::Kid);
    // None has no rule of its own, so the Kid models chosen before must stay in use.
    run.announce(LevelType::None);
    EXPECT_EQ(AH::momTypes.get(), MomTypes::KidMom);
    EXPECT_EQ(run.anim().animator, run.anim().kidMom);
    // No ending pose for such a level either.
    run.runner().finalEndAnimation();
    EXPECT_FALSE(run.anim().kidMom->get_bool(AH::Ending));
}

TEST(AnimationHandlerModels, AReloadLeavesOneSubscriptionOnTheLevelCycle) {
    StageRun run(LevelType::Dating);
    // Counted before the reload, because a handler that went without unsubscribing would leave the
    // list longer than it was.
    const auto before = run.lm().OnLevelUpdated.size();
    run.engine().load_scene(0);
    run.step(2);
    EXPECT_EQ(run.lm().OnLevelUpdated.size(), before);
}

// ---------------------------------------------------------------- walk style

TEST(AnimationHandlerWalk, FromStartIsAtOnceOnBothAndAChangeToTheSameValueDoesNothing) {
    StageRun run(LevelType::Kid);
    AH& a = run.anim();
    // With true as second argument the value is written in the same call, so no frame has to pass
    // before the checks.
    run.stats().Walk(2, true);
    EXPECT_FLOAT_EQ(a.kidMom->get_float(AH::Movement), 2);
    EXPECT_FLOAT_EQ(a.kid->get_float(AH::Movement), 2);
    EXPECT_FALSE(a.switchSpeed);
    // The style is 2 already, so this must start neither a blend nor the drop particle.
    run.stats().Walk(2, false);
    EXPECT_FALSE(a.switchSpeed);
    EXPECT_EQ(a.statusDownParticle->play_count(), 0);
}

TEST(AnimationHandlerWalk, BlendRunsOverTheTimerOnBothAndSnapsTheFrameAfter) {
    StageRun run(LevelType::Toddler);
    AH& a = run.anim();
    run.stats().Walk(2, true);
    run.stats().Walk(0, false);  // 0.4 s blend, 0.1 s frames
    // Each frame adds 0.1 / 0.4 = 0.25 to the progress, so going from 2 to 0 takes off 0.5 a
    // frame.
    const float expected[] = {1.5f, 1.0f, 0.5f, 0.0f};
    for (float m : expected) {
        run.step();
        EXPECT_NEAR(a.toddlerMom->get_float(AH::Movement), m, 1e-4);
        EXPECT_NEAR(a.toddler->get_float(AH::Movement), m, 1e-4);
    }
    EXPECT_TRUE(a.switchSpeed);  // t reached 1; the snap comes next frame
    run.step();
    EXPECT_FALSE(a.switchSpeed);
    EXPECT_FLOAT_EQ(a.toddlerMom->get_float(AH::Movement), 0);
}

TEST(AnimationHandlerWalk, ADropPlaysTheParticleFromTheMaternityStageOnOnly) {
    for (const auto& s : kStages) {
        SCOPED_TRACE(plat::name_of(s.type));
        StageRun run(s.type);
        AH& a = run.anim();
        // Gives each stage the same starting style, so that the next two calls are a certain rise
        // and a certain drop.
        run.stats().Walk(1, true);
        run.stats().Walk(2, false);  // a rise never plays it
        EXPECT_EQ(a.statusDownParticle->play_count(), 0);
        // Six frames are 0.6 s and outlast the 0.4 s blend, so the drop starts from a settled
        // value of 2.
        run.step(6);
        run.stats().Walk(0, false);
        const bool late = s.type != LevelType::Dating && s.type != LevelType::Wedding;
        // Read without a further step: the particle starts in the Walk call itself, not during the
        // blend.
        EXPECT_EQ(a.statusDownParticle->play_count(), late ? 1 : 0);
    }
}

TEST(AnimationHandlerWalk, FromStartDuringABlendRetargetsItAndTimeScaleZeroHoldsIt) {
    StageRun run(LevelType::Adult);
    AH& a = run.anim();
    run.stats().Walk(0, true);
    // A blend from 0 to 2, of which one frame covers a quarter: 0.5.
    run.stats().Walk(2, false);
    run.step();
    EXPECT_NEAR(a.adultMom->get_float(AH::Movement), 0.5f, 1e-4);

    run.engine().time().set_time_scale(0);
    // At time scale 0 the frames still run but add no progress, so the value must stay at 0.5.
    run.step(3);
    EXPECT_NEAR(a.adultMom->get_float(AH::Movement), 0.5f, 1e-4);
    run.engine().time().set_time_scale(1);

    run.stats().Walk(1, true);  // jumps to 1, the blend goes on from its start towards 1
    EXPECT_FLOAT_EQ(a.adultMom->get_float(AH::Movement), 1);
    EXPECT_TRUE(a.switchSpeed);
    // Five frames are enough for a whole blend of four and the snap that follows it.
    run.step(5);
    EXPECT_FALSE(a.switchSpeed);
    EXPECT_FLOAT_EQ(a.adultMom->get_float(AH::Movement), 1);
    EXPECT_FLOAT_EQ(a.adult->get_float(AH::Movement), 1);
}

// The face weight follows the progress of the blend and the style it is heading for, not the
// Movement value. Towards 0 it climbs to 100; towards another style it falls to 0.
TEST(AnimationHandlerWalk, TheBabyFaceFollowsTheBlendTowardsOrAwayFromTheBadWalk) {
    StageRun run(LevelType::Baby);
    AH& a = run.anim();
    run.stats().Walk(1, true);
    run.stats().Walk(0, false);
    // Two of the four blend frames, so half of the way to 100.
    run.step(2);
    EXPECT_NEAR(a.babyFace->blend_shape_weight(0), 50, 1e-3);
    // Two more frames complete the blend and the third is the snap, which has to leave the weight
    // at exactly 100.
    run.step(3);
    EXPECT_FLOAT_EQ(a.babyFace->blend_shape_weight(0), 100);
    // From 1 to 2 the face still runs down from 100.
    run.stats().Walk(1, true);
    run.stats().Walk(2, false);
    run.step();
    // One frame of a falling blend: 100 * (1 - 0.25) = 75.
    EXPECT_NEAR(a.babyFace->blend_shape_weight(0), 75, 1e-3);
    run.step(4);
    EXPECT_FLOAT_EQ(a.babyFace->blend_shape_weight(0), 0);
}

// ---------------------------------------------------------------- spins

TEST(AnimationHandlerSpin, IndexBySpinKindAndWalkStyleWithItsSound) {
    struct Case {
        // The value the mother's animator holds in Movement when the spin is asked for.
        float movement;
        int value;
        float index;
        SoundType sound;
    };
    // Value 0 is a good spin and gives index 0. Value 1 is a bad one and gives 1 when Movement is
    // 0 and 2 when it is higher, for which 0.2 is already enough.
    const Case cases[] = {
        {0, 1, 1, SoundType::BadSpin},
        {0.2f, 1, 2, SoundType::BadSpin},
        {2, 1, 2, SoundType::BadSpin},
        {2, 0, 0, SoundType::GoodSpin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "movement " << c.movement << " value " << c.value);
        StageRun run(LevelType::Baby);
        AH& a = run.anim();
        // Written straight to the mother's animator without a Walk call, which shows that the
        // index is taken from this parameter. The baby gets the same index although its own
        // Movement is not touched here.
        a.babyWomen->set_float(AH::Movement, c.movement);
        run.stats().spinWalk(c.value);
        EXPECT_FLOAT_EQ(a.babyWomen->get_float(AH::SpinIndex), c.index);
        EXPECT_TRUE(a.babyWomen->get_bool(AH::Spin));
        EXPECT_FLOAT_EQ(a.baby->get_float(AH::SpinIndex), c.index);
        EXPECT_TRUE(a.baby->get_bool(AH::Spin));
        EXPECT_TRUE(run.playing(c.sound));
    }
}

TEST(AnimationHandlerSpin, TheFirstGoodSpinEndsTheTutorialAndABadOneNever) {
    StageRun run(LevelType::Dating);
    Object& hint = *run.engine().find_by_name("TutorialText");
    // The bad spin goes first, while the tutorial is still open; afterwards it could no longer
    // show that it leaves the counter and the hint alone.
    run.stats().spinWalk(1);
    EXPECT_EQ(DataConstants::Tutorial(), 0);
    EXPECT_TRUE(hint.active_self());
    run.stats().spinWalk(0);
    EXPECT_EQ(DataConstants::Tutorial(), 1);
    EXPECT_FALSE(hint.active_self());
}

// Each block takes another ride. The seagway stops the honeymoon mother, the baby cart stops the
// baby's spin and the mother's stumble, and the scooter stops only the kid.
TEST(AnimationHandlerSpin, RidesBlockSpinsAndStumblesOfTheMotherOrOnlyOfTheChild) {
    {
        StageRun run(LevelType::Maternity);
        AH& a = run.anim();
        a.PlaySeagway();
        run.stats().spinWalk(1);
        // The trash bin is the obstacle that normally causes a stumble, so a missing trigger here
        // is due to the ride.
        run.dispatch().MakeOverChanges(LG::ObstacleName::TrashBin);
        EXPECT_FALSE(a.honeymoonWomen->get_bool(AH::Spin));
        EXPECT_FALSE(a.honeymoonWomen->get_bool(AH::Stumble));
        EXPECT_FALSE(run.playing(SoundType::BadSpin));
        EXPECT_FALSE(run.playing(SoundType::Stumble));
    }
    {
        StageRun run(LevelType::Baby);
        AH& a = run.anim();
        a.PlayBabyCart();
        // In the cart the baby's model is moved to a fixed place relative to its parent; stopping
        // the ride has to undo this.
        EXPECT_EQ(a.baby->object().local_position(), (Vec3{-0.05f, 0.275f, 0.15f}));
        // A good spin this time, so the block is shown to hold for both kinds.
        run.stats().spinWalk(0);
        run.dispatch().MakeOverChanges(LG::ObstacleName::TrashBin);
        EXPECT_FALSE(a.baby->get_bool(AH::Spin));
        EXPECT_FALSE(a.babyWomen->get_bool(AH::Stumble));
    }
    {
        StageRun run(LevelType::Kid);
        AH& a = run.anim();
        a.PlayScooter();
        run.stats().spinWalk(1);
        run.dispatch().MakeOverChanges(LG::ObstacleName::TrashBin);
        // The mother walks beside the scooter, so her spin still goes through.
        EXPECT_TRUE(a.kidMom->get_bool(AH::Spin));
        EXPECT_FALSE(a.kid->get_bool(AH::Spin));
        EXPECT_FALSE(a.kid->get_bool(AH::Stumble));
        // Ending the ride lifts the block at once; the same bad spin now reaches the kid.
        a.StopScooter();
        run.stats().spinWalk(1);
        EXPECT_TRUE(a.kid->get_bool(AH::Spin));
    }
}

TEST(AnimationHandlerSpin, StoppingARideClearsQueuedMovesAndPutsTheBabyBack) {
    StageRun run(LevelType::Baby);
    AH& a = run.anim();
    // Set before the ride begins, as moves that no transition has used up yet. Left pending, they
    // would play as soon as the ride ended.
    a.baby->set_trigger(AH::Stumble);
    a.babyWomen->set_trigger(AH::Spin);
    a.PlayBabyCart();
    a.StopBabyCart();
    EXPECT_FALSE(a.babyWomen->get_bool(AH::BabyCart));
    EXPECT_FALSE(a.baby->get_bool(AH::BabyCart));
    EXPECT_FALSE(a.baby->get_bool(AH::Stumble));
    EXPECT_FALSE(a.babyWomen->get_bool(AH::Spin));
    // The cart had moved the model to (-0.05, 0.275, 0.15); without this reset the baby would stay
    // at that offset.
    EXPECT_EQ(a.baby->object().local_position(), (Vec3{0, 0, 0}));
}

// ---------------------------------------------------------------- stumbles

TEST(AnimationHandlerStumble, OnlyTheTrashBinStumbles) {
    StageRun run(LevelType::Wedding);
    AH& a = run.anim();
    // An obstacle of another kind goes through the same dispatch call but must cause neither the
    // trigger nor the sound.
    run.dispatch().MakeOverChanges(LG::ObstacleName::Mud);
    EXPECT_FALSE(a.datingWomen->get_bool(AH::Stumble));
    EXPECT_FALSE(run.playing(SoundType::Stumble));
    run.dispatch().MakeOverChanges(LG::ObstacleName::TrashBin);
    EXPECT_TRUE(a.datingWomen->get_bool(AH::Stumble));
    EXPECT_TRUE(run.playing(SoundType::Stumble));
}

TEST(AnimationHandlerStumble, ToddlerVariantsFollowTheWalkStyleAndSkipTheRacingCar) {
    struct Case {
        int walk;
        float mother, toddler;
    };
    // The two models switch variant at different styles: the mother uses 1 from style 1 on, the
    // toddler only at style 2. Style 1 is thus the case where they differ.
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 1, 1}}) {
        SCOPED_TRACE(c.walk);
        StageRun run(LevelType::Toddler);
        AH& a = run.anim();
        run.stats().Walk(c.walk, true);
        run.dispatch().MakeOverChanges(LG::ObstacleName::TrashBin);
        EXPECT_FLOAT_EQ(a.toddlerMom->get_float(AH::StumbleIndex), c.mother);
        EXPECT_FLOAT_EQ(a.toddler->get_float(AH::StumbleIndex), c.toddler);
        EXPECT_TRUE(a.toddlerMom->get_bool(AH::Stumble));
        EXPECT_TRUE(a.toddler->get_bool(AH::Stumble));
    }
    StageRun run(LevelType::Toddler);
    AH& a = run.anim();
    // Riding the car takes the toddler out of the stumble while the mother keeps hers.
    a.PlayRacingCar();
    run.dispatch().MakeOverChanges(LG::ObstacleName::TrashBin);
    EXPECT_TRUE(a.toddlerMom->get_bool(AH::Stumble));
    EXPECT_FALSE(a.toddler->get_bool(AH::Stumble));
}

TEST(AnimationHandlerStumble, LaterStagesStumbleBothUnlessTheChildRides) {
    StageRun run(LevelType::EarlyTeen);
    AH& a = run.anim();
    run.dispatch().MakeOverChanges(LG::ObstacleName::TrashBin);
    EXPECT_TRUE(a.earlyTeen->get_bool(AH::Stumble));
    EXPECT_TRUE(a.earlyTeenMom->get_bool(AH::Stumble));
    // Both triggers are still set from the first bin. Without clearing them the checks after the
    // second one would read old values.
    a.earlyTeen->reset_trigger(AH::Stumble);
    a.earlyTeenMom->reset_trigger(AH::Stumble);
    a.PlayRollerSkates();
    run.dispatch().MakeOverChanges(LG::ObstacleName::TrashBin);
    EXPECT_FALSE(a.earlyTeen->get_bool(AH::Stumble));
    EXPECT_TRUE(a.earlyTeenMom->get_bool(AH::Stumble));
}

// ---------------------------------------------------------------- endings

TEST(AnimationHandlerEnding, DatingWritesTheHusbandChoiceFromTheBandNotTheFloor) {
    struct Case {
        float health;
        int floorIndex;
        int groom;
    };
    // The floor index is chosen to disagree with the health band in each case. Health 20 is band 0
    // while the floor says 2, so a mix-up of the two sources would show.
    for (const Case c : {Case{20, 2, 0}, Case{50, 0, 1}, Case{66, 1, 2}, Case{32.9f, 1, 0}}) {
        SCOPED_TRACE(c.health);
        StageRun run(LevelType::Dating, c.health);
        // Written after the run is set up and before the ending is asked for, since the ending
        // reads it at that moment.
        run.stats().levelProgressionIndex = c.floorIndex;
        run.runner().finalEndAnimation();
        AH& a = run.anim();
        EXPECT_EQ(a.datingWomen->get_integer(AH::FinalLevelEnding), 1);
        // The pose follows the floor index, while the stored groom number below follows the
        // health: at health 66 with floor 1 the pose is 1 and the groom is 2.
        EXPECT_FLOAT_EQ(a.datingWomen->get_float(AH::BoyfriendEnding), c.floorIndex);
        EXPECT_EQ(DataConstants::GroomNo(), c.groom);
    }
}

TEST(AnimationHandlerEnding, BandPosesOnMotherAndChildPerStage) {
    struct Case {
        LevelType type;
        float health;
        float band;
    };
    // The values sit on the edges of the bands: 33 already belongs to band 1, 65.9 still does, and
    // 66 is the first value of band 2.
    const Case cases[] = {{LevelType::Baby, 10, 0},
                          {LevelType::Toddler, 33, 1},
                          {LevelType::Kid, 65.9f, 1},
                          {LevelType::EarlyTeen, 66, 2},
                          {LevelType::Adult, 100, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(plat::name_of(c.type));
        StageRun run(c.type, c.health);
        run.runner().finalEndAnimation();
        AH& a = run.anim();
        // The mother in use and her child must get the same band, or the two would end the level
        // in different moods.
        for (const Model& m : {a.animator, a.Child()}) {
            EXPECT_FLOAT_EQ(m->get_float(AH::EndingStatus), c.band) << m->object().name();
            EXPECT_TRUE(m->get_bool(AH::Ending)) << m->object().name();
        }
    }
    {
        StageRun wedding(LevelType::Wedding, 70);
        wedding.runner().finalEndAnimation();
        // The wedding has parameters of its own for the band and the trigger; health 70 gives 2
        // here too.
        EXPECT_FLOAT_EQ(wedding.anim().datingWomen->get_float(AH::GroomStatus), 2);
        EXPECT_TRUE(wedding.anim().datingWomen->get_bool(AH::GroomLevelEnding));
    }
    {
        StageRun maternity(LevelType::Maternity, 70);
        maternity.runner().finalEndAnimation();
        // The honeymoon animator does not declare the ending parameter, so this stage has no band
        // to write.
        EXPECT_FALSE(maternity.anim().honeymoonWomen->has_parameter(AH::EndingStatus));
    }
}

TEST(AnimationHandlerEnding, AdultCareerIsZeroForTheInfluencerOnly) {
    using Cat = LG::ObstacleCategory;
    // Having chosen no career counts like the scientist and gives 1; only the influencer gives 0.
    for (auto [career, expected] :
         {std::pair{Cat::None, 1.0f}, std::pair{Cat::ScientistCareer, 1.0f}, std::pair{Cat::InfluencerCareer, 0.0f}}) {
        SCOPED_TRACE(plat::name_of(career));
        StageRun run(LevelType::Adult);
        // Must be set before the ending is asked for, which reads the career from this manager.
        LG::EnvoirnmentPropManager::Instance()->careerSelected = career;
        run.runner().finalEndAnimation();
        EXPECT_FLOAT_EQ(run.anim().adultMom->get_float(AH::CareerEnding), expected);
        EXPECT_FLOAT_EQ(run.anim().adult->get_float(AH::CareerEnding), expected);
    }
}

TEST(AnimationHandlerEnding, ToddlerFinishRunsTheToddlerAndSwapsInOnlyWhenHidden) {
    {
        StageRun run(LevelType::Toddler);
        AH& a = run.anim();
        run.dispatch().finishReached();
        // The finish raises the toddler to the top style. The toddler was visible already, so no
        // swap happens and the baby stays hidden.
        EXPECT_FLOAT_EQ(a.toddler->get_float(AH::Movement), 2);
        EXPECT_FALSE(a.baby->object().active_self());

        // Turns the visibility round by hand to get the state in which the finish has to swap the
        // two models.
        a.toddler->object().set_active(false);
        a.baby->object().set_active(true);
        run.dispatch().finishReached();
        EXPECT_TRUE(a.toddler->object().active_self());
        EXPECT_FALSE(a.baby->object().active_self());
        // The swapped-in model must also be running, not just visible.
        EXPECT_TRUE(a.toddler->get_bool(AH::Play));
    }
    StageRun kid(LevelType::Kid);
    // Taken before the finish, because for other stages the rule is that the child's value does
    // not change.
    const float walk = kid.anim().kid->get_float(AH::Movement);
    kid.dispatch().finishReached();
    EXPECT_FLOAT_EQ(kid.anim().kid->get_float(AH::Movement), walk);
}

// ---------------------------------------------------------------- honeymoon

TEST(AnimationHandlerHoneymoon, PregnantModelWalksAverageUntilTheNextHealthChange) {
    StageRun run(LevelType::Maternity, 10);
    AH& a = run.anim();
    // The honeymoon model walks at style 0, so the 1 that the pregnant model shows below cannot
    // simply be carried over.
    run.stats().Walk(0, true);
    run.runner().tunrOffNormalWomen();
    EXPECT_FALSE(a.honeymoonWomen->object().active_self());

    // Replaces the mother in use during the level: the static mom type, the current animator, the
    // visible model and its first parameters all change in this one call.
    run.runner().switchToPregnat();
    EXPECT_EQ(AH::momTypes.get(), MomTypes::PregnantMom);
    EXPECT_EQ(a.animator, a.pregnantWomen);
    EXPECT_TRUE(a.pregnantWomen->object().active_self());
    EXPECT_TRUE(a.pregnantWomen->get_bool(AH::Play));
    EXPECT_FLOAT_EQ(a.pregnantWomen->get_float(AH::Movement), 1);
    // Index 0 is the good spin, which greets the new model even at a health of 10.
    EXPECT_FLOAT_EQ(a.pregnantWomen->get_float(AH::SpinIndex), 0);
    EXPECT_TRUE(a.pregnantWomen->get_bool(AH::Spin));

    run.stats().Walk(1, false);  // the same style: nothing
    EXPECT_FALSE(a.switchSpeed);
    // Style 0 was the last one asked for before the switch, yet it starts a blend now. The switch
    // therefore has to store 1 as the current style as well as write it to the animator.
    run.stats().Walk(0, false);
    EXPECT_TRUE(a.switchSpeed);

    run.runner().turnOffPregnantWomen();
    EXPECT_FALSE(a.pregnantWomen->object().active_self());
}

// ---------------------------------------------------------------- clip props

TEST(AnimationTriggerProps, ClipEventsBringOutTheCareerProps) {
    StageRun run(LevelType::Adult);
    AH& a = run.anim();
    // The component sits on the adult's own model, where the events of its clips arrive.
    auto& props = *a.adult->object().get<AnimationTrigger>();
    // Selects the scientist ending, whose clip carries the events for the tubes; the phone must
    // stay hidden during it.
    LG::EnvoirnmentPropManager::Instance()->careerSelected = LG::ObstacleCategory::ScientistCareer;
    run.runner().finalEndAnimation();
    // Five frames of 0.1 s make 0.5 s, past the first event but well before the second.
    run.step(5);  // past 0.3 s of the scientist ending
    for (const auto& tube : props.testTube) EXPECT_TRUE(tube->active_self());
    EXPECT_FALSE(props.iPhone->active_self());
    // The clip has now run 0.5 + 2.5 = 3.0 s, past the event at 2.5 s.
    run.step(25);  // past 2.5 s: put away again
    for (const auto& tube : props.testTube) EXPECT_FALSE(tube->active_self());

    // Sends the event by name without playing a clip that has it, so the phone can be checked
    // apart from the influencer ending.
    a.adult->fire_event("ActiveIphone");
    EXPECT_TRUE(props.iPhone->active_self());
}

}  // namespace

namespace {

using namespace stagetest;

TEST(AnimationHandlerFaults, ABlendTimeOfZeroIsAnInstantChangeNotANumberlessOne) {
    StageRun run(LevelType::Kid);
    AnimationHandler& a = run.anim();
    // Progress is frame time divided by this value, so zero needs a rule of its own to keep the
    // animator's numbers finite.
    a.speedSwitchTimer = 0;
    run.stats().Walk(2, true);
    run.stats().Walk(0, false);
    run.step();
    // A value that is not a number would fail this comparison, so it proves both a finite result
    // and an immediate arrival.
    EXPECT_FLOAT_EQ(a.kidMom->get_float(AnimationHandler::Movement), 0);
    // The end of the blend gets one more frame, as it does with a normal blend time.
    run.step();
    EXPECT_FALSE(a.switchSpeed);
}

TEST(AnimationHandlerFaults, BeforeAnyLevelIsAnnouncedStageRulesDoNothing) {
    StageRun run(LevelType::Kid);
    AnimationHandler& a = run.anim();
    // Empties the current level after a normal start, so the models exist but there is no stage to
    // choose a rule by.
    run.lm().levelCurrent.reset();
    run.stats().Walk(2, true);
    run.stats().Walk(0, false);
    // The same drop in the Kid stage would play the particle once; without a level it must not.
    EXPECT_EQ(a.statusDownParticle->play_count(), 0);
    run.runner().finalEndAnimation();
    EXPECT_FALSE(a.kidMom->get_bool(AnimationHandler::Ending));
    run.cams().ShowEndingZoomInCamera();
    // Asking for the ending camera without a level must leave the default blend at ease in and
    // out.
    EXPECT_EQ(run.brain().default_blend.style, plat::BlendStyle::EaseInOut);
}

}  // namespace
