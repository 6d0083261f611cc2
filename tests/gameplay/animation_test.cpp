// The heroine's and her child's animation along a level: which models a stage
// uses, the parameters the run, the walk style, spins, stumbles, rides, the
// honeymoon and the ending write, and the props the character clips bring out.
#include "gameplay/AnimationTrigger.h"
#include "interface/GameplayPanel.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/renderer.h"
#include "platform/camera/camera_brain.h"
#include "tests/gameplay/run_fixture.h"

namespace runtest {
namespace {

using A = AnimationHandler;
using Model = A::Model;

// Every case plays in the real scene and must leave the log clean.
class AnimationTest : public RunGame {
protected:
    void SetUp() override { expectCleanLog = true; }
    // Boots the stage and sets the heroine's health; frames of 0.1 s from here on.
    void BootAt(LevelType type, float health = 50) {
        // The stage comes up first because the health is set on it. Cases that loop over a table
        // call this again for each row, so a trigger or parameter left by one row is not what the
        // next one checks.
        Boot(type);
        SetHealth(health);
        h.set_real_dt(0.1);
    }
    void Frames(int n = 1) { h.steps(n); }
};

// ---------------------------------------------------------------- model choice

struct StageModels {
    LevelType type;
    MomTypes mom;
    // These are pointers to members, not models, so the table can be built before any stage is
    // booted. A case applies them with a.*s.mother to the handler it gets after its own boot.
    Model A::*mother;
    Model A::*child;  // null: none
    bool widened;     // the runner's colliders are set up for two
};

// This table drives both the model check and the status particle check, so a new row is tested in
// both. The pregnant model has no row, since it comes in partway through the Maternity stage and
// not at its start.
const StageModels kStages[] = {
    {LevelType::Dating, MomTypes::NormalMom, &A::datingWomen, nullptr, false},
    {LevelType::Wedding, MomTypes::NormalMom, &A::datingWomen, nullptr, false},
    {LevelType::Maternity, MomTypes::NormalMom, &A::honeymoonWomen, nullptr, false},
    {LevelType::Baby, MomTypes::BabyMom, &A::babyWomen, &A::baby, false},
    {LevelType::Toddler, MomTypes::ToddlerMom, &A::toddlerMom, &A::toddler, true},
    {LevelType::EarlyTeen, MomTypes::EarlyTeenMom, &A::earlyTeenMom, &A::earlyTeen, true},
    {LevelType::Kid, MomTypes::KidMom, &A::kidMom, &A::kid, true},
    {LevelType::Adult, MomTypes::AdultMom, &A::adultMom, &A::adult, true},
};

// A model added to the handler belongs in this list too. pregnantWomen is here although no stage
// row names it, which makes the loop below demand that it is hidden at every stage's start.
Model A::*const kAllModels[] = {&A::datingWomen, &A::honeymoonWomen, &A::pregnantWomen, &A::babyWomen, &A::baby,
                                &A::toddlerMom,  &A::toddler,        &A::kidMom,        &A::kid,       &A::earlyTeenMom,
                                &A::earlyTeen,   &A::adultMom,       &A::adult};

TEST_F(AnimationTest, EachStageShowsItsMotherAndChildOnlyAndStartsThemRunning) {
    for (const auto& s : kStages) {
        SCOPED_TRACE(plat::name_of(s.type));
        BootAt(s.type);
        A& a = Anim();
        EXPECT_EQ(A::momTypes.get(), s.mom);
        EXPECT_EQ(a.animator, a.*s.mother);
        for (auto m : kAllModels) {
            // A stage without a child has a null s.child, and no entry of kAllModels is null, so
            // the second comparison is then false for each model.
            const bool expected = m == s.mother || m == s.child;
            EXPECT_EQ((a.*m)->object().active_self(), expected) << (a.*m)->object().name();
        }
        // No other animated model under the container is shown either.
        std::vector<Object*> shown, expected{&(a.*s.mother)->object()};
        if (s.child) expected.push_back(&(a.*s.child)->object());
        for (Object* m : a.object().children())
            if (m->active_self() && m->get<plat::Animator>()) shown.push_back(m);
        // The vectors are compared in order. shown follows the order of the container's children,
        // so the mother has to stand before the child in the hierarchy, and both must sit directly
        // under the container.
        EXPECT_EQ(shown, expected);
        // Both radii grow together when a child runs alongside: the body from 0.4 to 0.75 and the
        // trash collider from 0.6 to 1.15. The Baby stage has a child model but keeps the narrow
        // pair.
        EXPECT_FLOAT_EQ(Runner().CharacterController->radius(), s.widened ? 0.75f : 0.4f);
        EXPECT_FLOAT_EQ(Runner().trashCollider->radius(), s.widened ? 1.15f : 0.6f);

        // Play must still be off after the boot. Without this check, the one after Start() would
        // also pass for a model that ran from the beginning.
        EXPECT_FALSE(a.animator->get_bool(A::Play));
        Start();
        EXPECT_TRUE(a.animator->get_bool(A::Play));
        if (s.child) {
            EXPECT_TRUE((a.*s.child)->get_bool(A::Play));
        }
        // The Toddler stage also starts the baby, which the finish line could swap in.
        EXPECT_EQ(a.baby->get_bool(A::Play), s.type == LevelType::Baby || s.type == LevelType::Toddler);
        if (s.type == LevelType::Kid) {
            Frames(2);
            // rfind with position 0 can match only at the start of the string, so this is a prefix
            // test: any state whose name begins with "Run" gives 0, and one with "Run" further in
            // gives npos. The two frames before it let the animator act on Play.
            EXPECT_EQ(a.kidMom->current_state().rfind("Run", 0), 0u) << a.kidMom->current_state();
        }
    }
}

TEST_F(AnimationTest, AStageOutsideTheListKeepsThePreviousChoice) {
    BootAt(LevelType::Kid);
    // None has no row in the stage table. The handler must then hold on to the Kid choice in both
    // places, the shared momTypes value and its own animator.
    Announce(LevelType::None);
    EXPECT_EQ(A::momTypes.get(), MomTypes::KidMom);
    EXPECT_EQ(Anim().animator, Anim().kidMom);
    // No ending pose for such a level either.
    Runner().finalEndAnimation();
    EXPECT_FALSE(Anim().kidMom->get_bool(A::Ending));
}

TEST_F(AnimationTest, AReloadLeavesOneSubscriptionOnTheLevelCycle) {
    BootAt(LevelType::Dating);
    auto& levels = LG::LevelManagement::Instance().checked();
    // The count is taken with the first scene's handler subscribed. If that handler stayed on the
    // list after the reload, the new one would raise the count by one. The same levels reference
    // is read after the load, so the case relies on the manager outliving the scene.
    const auto before = levels.OnLevelUpdated.size();
    h.engine().load_scene(0);
    Frames(2);
    EXPECT_EQ(levels.OnLevelUpdated.size(), before);
}

// ---------------------------------------------------------------- walk style

TEST_F(AnimationTest, FromStartIsAtOnceOnBothAndAChangeToTheSameValueDoesNothing) {
    BootAt(LevelType::Kid);
    A& a = Anim();
    // The level's own start (health 50) set the average walk at once.
    EXPECT_FLOAT_EQ(a.kidMom->get_float(A::Movement), 1);
    // Movement is already 1, so a request for 1 without fromStart must not open a blend.
    // switchSpeed is the flag that tells whether a blend is under way.
    a.SetWalk(1, false);
    EXPECT_FALSE(a.switchSpeed);
    Stats().Walk(2, true);
    EXPECT_FLOAT_EQ(a.kidMom->get_float(A::Movement), 2);
    EXPECT_FLOAT_EQ(a.kid->get_float(A::Movement), 2);
    EXPECT_FALSE(a.switchSpeed);
    Stats().Walk(2, false);
    EXPECT_FALSE(a.switchSpeed);
    // None of the calls above lowers the walk: they go 1 to 1, 1 to 2 and 2 to 2. The particle
    // belongs to a drop, so its count stays at zero.
    EXPECT_EQ(a.statusDownParticle->play_count(), 0);
}

TEST_F(AnimationTest, BlendRunsOverTheTimerOnBothAndSnapsTheFrameAfter) {
    BootAt(LevelType::Toddler);
    A& a = Anim();
    Stats().Walk(2, true);
    Stats().Walk(0, false);  // 0.4 s blend, 0.1 s frames
    // Each frame adds 0.1 / 0.4 = 0.25 to t, and the value is 2 + (0 - 2) * t. That gives 1.5 at t
    // = 0.25, 1.0 at 0.5, 0.5 at 0.75 and 0 at 1.
    const float expected[] = {1.5f, 1.0f, 0.5f, 0.0f};
    for (float m : expected) {
        Frames();
        EXPECT_NEAR(a.toddlerMom->get_float(A::Movement), m, 1e-4);
        EXPECT_NEAR(a.toddler->get_float(A::Movement), m, 1e-4);
    }
    EXPECT_TRUE(a.switchSpeed);  // t reached 1; the snap comes next frame
    Frames();
    EXPECT_FALSE(a.switchSpeed);
    EXPECT_FLOAT_EQ(a.toddlerMom->get_float(A::Movement), 0);
}

TEST_F(AnimationTest, ADropPlaysTheParticleFromTheMaternityStageOnOnly) {
    for (const auto& s : kStages) {
        SCOPED_TRACE(plat::name_of(s.type));
        BootAt(s.type);
        A& a = Anim();
        const int before = a.statusDownParticle->play_count();
        Stats().Walk(1, true);
        // The jump to 1 gives this call something to rise from.
        Stats().Walk(2, false);  // a rise never plays it
        EXPECT_EQ(a.statusDownParticle->play_count(), before);
        // The blend needs four frames and the snap a fifth, so six leave Movement settled at 2.
        // The next call is then a clean drop from 2 to 0 and not a change of target in mid-blend.
        Frames(6);
        Stats().Walk(0, false);
        const bool late = s.type != LevelType::Dating && s.type != LevelType::Wedding;
        // Counting from before, instead of expecting a fixed number, keeps any play during the
        // boot out of the result. One drop must add exactly one play.
        EXPECT_EQ(a.statusDownParticle->play_count(), before + (late ? 1 : 0));
    }
}

TEST_F(AnimationTest, FromStartDuringABlendRetargetsItAndTimeScaleZeroHoldsIt) {
    BootAt(LevelType::Adult);
    A& a = Anim();
    Stats().Walk(0, true);
    Stats().Walk(2, false);
    Frames();
    // One frame puts t at 0.25, so the walk from 0 to 2 stands at 0.5.
    EXPECT_NEAR(a.adultMom->get_float(A::Movement), 0.5f, 1e-4);

    // The blend runs on scaled time. Three frames at scale 0 add nothing to t, so the value stays
    // at 0.5 and the blend is still open when the scale returns to 1.
    h.engine().time().set_time_scale(0);
    Frames(3);
    EXPECT_NEAR(a.adultMom->get_float(A::Movement), 0.5f, 1e-4);
    h.engine().time().set_time_scale(1);

    Stats().Walk(1, true);  // jumps to 1, the blend goes on from its start towards 1
    EXPECT_FLOAT_EQ(a.adultMom->get_float(A::Movement), 1);
    EXPECT_TRUE(a.switchSpeed);
    // t was 0.25 when the target changed, so three frames bring it to 1 and a fourth makes the
    // snap. Five frames cover that, and the walk must end on the new target 1, not on the old
    // target 2.
    Frames(5);
    EXPECT_FALSE(a.switchSpeed);
    EXPECT_FLOAT_EQ(a.adultMom->get_float(A::Movement), 1);
    EXPECT_FLOAT_EQ(a.adult->get_float(A::Movement), 1);
}

TEST_F(AnimationTest, TheBabyFaceFollowsTheBlendTowardsOrAwayFromTheBadWalk) {
    BootAt(LevelType::Baby);
    A& a = Anim();
    Stats().Walk(1, true);
    Stats().Walk(0, false);
    Frames(2);
    // Towards walk 0 the weight is 100 * t. Two frames give t = 0.5 and a weight of 50, and the
    // snap leaves it at the full 100.
    EXPECT_NEAR(a.babyFace->blend_shape_weight(0), 50, 1e-3);
    Frames(3);
    EXPECT_FLOAT_EQ(a.babyFace->blend_shape_weight(0), 100);
    // From 1 to 2 the face still runs down from 100.
    Stats().Walk(1, true);
    Stats().Walk(2, false);
    Frames();
    // Away from the bad walk the weight is 100 * (1 - t), so one frame at t = 0.25 gives 75.
    EXPECT_NEAR(a.babyFace->blend_shape_weight(0), 75, 1e-3);
    Frames(4);
    EXPECT_FLOAT_EQ(a.babyFace->blend_shape_weight(0), 0);
}

// ---------------------------------------------------------------- spins

TEST_F(AnimationTest, SpinIndexBySpinKindAndWalkStyleWithItsSound) {
    struct Case {
        float movement;
        int value;
        float index;
        SoundType sound;
    };
    // A good spin (value 0) has index 0. A bad one (value 1) has index 1 at movement 0 and index 2
    // above it. The 0.2 row shows that a walk still in mid-blend counts as above zero and is not
    // rounded down.
    const Case cases[] = {
        {0, 1, 1, SoundType::BadSpin}, {0.2f, 1, 2, SoundType::BadSpin}, {1, 1, 2, SoundType::BadSpin},
        {2, 1, 2, SoundType::BadSpin}, {2, 0, 0, SoundType::GoodSpin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "movement " << c.movement << " value " << c.value);
        BootAt(LevelType::Baby);
        A& a = Anim();
        Sound(c.sound);
        // The value is written on the mother alone, straight to the parameter, so that 0.2 can be
        // tested. The first two rows differ only in this number, yet the baby's index must change
        // with it, so the index for both comes from her walk.
        a.babyWomen->set_float(A::Movement, c.movement);
        Stats().spinWalk(c.value);
        EXPECT_FLOAT_EQ(a.babyWomen->get_float(A::SpinIndex), c.index);
        // Spin is a trigger. No frame is stepped between the call and this check, so it is still
        // queued and reads as true.
        EXPECT_TRUE(a.babyWomen->get_bool(A::Spin));
        EXPECT_FLOAT_EQ(a.baby->get_float(A::SpinIndex), c.index);
        EXPECT_TRUE(a.baby->get_bool(A::Spin));
        EXPECT_TRUE(Playing(c.sound));
    }
}

TEST_F(AnimationTest, TheFirstGoodSpinEndsTheTutorialAndABadOneNever) {
    BootAt(LevelType::Dating);
    Object& hint = *plat::Ref<GameplayPanel>(Ui().gameplayPanel->get<GameplayPanel>())->TutorialText;
    // The bad spin has to come first: once the good one has ended the tutorial, there would be no
    // hint left to show that a bad spin keeps it.
    Stats().spinWalk(1);
    EXPECT_EQ(DataConstants::Tutorial(), 0);
    EXPECT_TRUE(hint.active_self());
    Stats().spinWalk(0);
    EXPECT_EQ(DataConstants::Tutorial(), 1);
    EXPECT_FALSE(hint.active_self());
}

TEST_F(AnimationTest, RidesBlockSpinsAndStumblesOfTheMotherOrOnlyOfTheChild) {
    {
        SCOPED_TRACE("Maternity");
        BootAt(LevelType::Maternity);
        A& a = Anim();
        Sound(SoundType::BadSpin);
        Sound(SoundType::Stumble);
        a.PlaySeagway();
        Stats().spinWalk(1);
        Detection().MakeOverChanges(ObstacleName::TrashBin);
        // On the honeymoon ride the whole move is dropped, its sound included. With no child on
        // this stage, the mother is the one riding.
        EXPECT_FALSE(a.honeymoonWomen->get_bool(A::Spin));
        EXPECT_FALSE(a.honeymoonWomen->get_bool(A::Stumble));
        EXPECT_FALSE(Playing(SoundType::BadSpin));
        EXPECT_FALSE(Playing(SoundType::Stumble));
    }
    {
        SCOPED_TRACE("Baby");
        BootAt(LevelType::Baby);
        A& a = Anim();
        a.PlayBabyCart();
        // Getting into the cart shifts the baby by a fixed local offset, which StopBabyCart has to
        // undo.
        EXPECT_EQ(a.baby->object().local_position(), (Vec3{-0.05f, 0.275f, 0.15f}));
        Stats().spinWalk(0);
        Detection().MakeOverChanges(ObstacleName::TrashBin);
        // The cart occupies both models: the baby's spin and the mother's stumble are each
        // refused. This differs from the Toddler and Kid rides below, where the mother stays free
        // to move.
        EXPECT_FALSE(a.baby->get_bool(A::Spin));
        EXPECT_FALSE(a.babyWomen->get_bool(A::Stumble));
    }
    {
        SCOPED_TRACE("Toddler");
        BootAt(LevelType::Toddler);
        A& a = Anim();
        a.PlayRacingCar();
        Stats().spinWalk(1);
        EXPECT_TRUE(a.toddlerMom->get_bool(A::Spin)) << "the mother still spins";
        EXPECT_FALSE(a.toddler->get_bool(A::Spin)) << "the toddler rides";
        a.StopRacingCar();
        EXPECT_FALSE(a.toddler->get_bool(A::RacingCar));
    }
    {
        SCOPED_TRACE("Kid");
        BootAt(LevelType::Kid);
        A& a = Anim();
        a.PlayScooter();
        Stats().spinWalk(1);
        Detection().MakeOverChanges(ObstacleName::TrashBin);
        EXPECT_TRUE(a.kidMom->get_bool(A::Spin));
        EXPECT_FALSE(a.kid->get_bool(A::Spin));
        EXPECT_FALSE(a.kid->get_bool(A::Stumble));
        a.StopScooter();
        // The kid's Spin was still false after the blocked call, so a true value here can come
        // only from this one. It shows that stopping the scooter lifts the block.
        Stats().spinWalk(1);
        EXPECT_TRUE(a.kid->get_bool(A::Spin));
    }
}

TEST_F(AnimationTest, StoppingARideClearsQueuedMovesAndPutsTheBabyBack) {
    BootAt(LevelType::Baby);
    A& a = Anim();
    // One trigger is queued on each model, a stumble on the baby and a spin on the mother, to show
    // that both animators are cleared. A trigger left queued could play its move late, once the
    // ride is over.
    a.baby->set_trigger(A::Stumble);
    a.babyWomen->set_trigger(A::Spin);
    a.PlayBabyCart();
    a.StopBabyCart();
    EXPECT_FALSE(a.babyWomen->get_bool(A::BabyCart));
    EXPECT_FALSE(a.baby->get_bool(A::BabyCart));
    EXPECT_FALSE(a.baby->get_bool(A::Stumble));
    EXPECT_FALSE(a.babyWomen->get_bool(A::Spin));
    EXPECT_EQ(a.baby->object().local_position(), (Vec3{0, 0, 0}));
}

// ---------------------------------------------------------------- stumbles

TEST_F(AnimationTest, OnlyTheTrashBinStumbles) {
    BootAt(LevelType::Wedding);
    A& a = Anim();
    Sound(SoundType::Stumble);
    for (ObstacleName other : {ObstacleName::Mud, ObstacleName::Perfume}) {
        Detection().MakeOverChanges(other);
        EXPECT_FALSE(a.datingWomen->get_bool(A::Stumble)) << plat::name_of(other);
        EXPECT_FALSE(Playing(SoundType::Stumble)) << plat::name_of(other);
    }
    // The trash bin comes last because its trigger stays queued. Tried earlier, it would make the
    // checks for the other obstacles fail.
    Detection().MakeOverChanges(ObstacleName::TrashBin);
    EXPECT_TRUE(a.datingWomen->get_bool(A::Stumble));
    EXPECT_TRUE(Playing(SoundType::Stumble));
}

TEST_F(AnimationTest, ToddlerVariantsFollowTheWalkStyleAndSkipTheRacingCar) {
    struct Case {
        int walk;
        float mother, toddler;
    };
    // The two models switch variant at different walks: the mother from walk 1 on, the toddler
    // only at walk 2. Walk 1 is the row that tells them apart, with 1 for her and 0 for the
    // toddler.
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 1, 1}}) {
        SCOPED_TRACE(c.walk);
        BootAt(LevelType::Toddler);
        A& a = Anim();
        Stats().Walk(c.walk, true);
        Detection().MakeOverChanges(ObstacleName::TrashBin);
        EXPECT_FLOAT_EQ(a.toddlerMom->get_float(A::StumbleIndex), c.mother);
        EXPECT_FLOAT_EQ(a.toddler->get_float(A::StumbleIndex), c.toddler);
        EXPECT_TRUE(a.toddlerMom->get_bool(A::Stumble));
        EXPECT_TRUE(a.toddler->get_bool(A::Stumble));
    }
    // A new boot is needed here, since the last row left Stumble queued on the toddler and the
    // check below expects it to be unset.
    BootAt(LevelType::Toddler);
    A& a = Anim();
    a.PlayRacingCar();
    Detection().MakeOverChanges(ObstacleName::TrashBin);
    EXPECT_TRUE(a.toddlerMom->get_bool(A::Stumble));
    EXPECT_FALSE(a.toddler->get_bool(A::Stumble));
}

TEST_F(AnimationTest, LaterStagesStumbleBothUnlessTheChildRides) {
    BootAt(LevelType::EarlyTeen);
    A& a = Anim();
    Detection().MakeOverChanges(ObstacleName::TrashBin);
    EXPECT_TRUE(a.earlyTeen->get_bool(A::Stumble));
    EXPECT_TRUE(a.earlyTeenMom->get_bool(A::Stumble));
    // No frame runs between the two hits, so the first stumble is still queued on both models. It
    // is cleared by hand so that the second pair of checks sees only what the hit during the ride
    // sets.
    a.earlyTeen->reset_trigger(A::Stumble);
    a.earlyTeenMom->reset_trigger(A::Stumble);
    a.PlayRollerSkates();
    Detection().MakeOverChanges(ObstacleName::TrashBin);
    EXPECT_FALSE(a.earlyTeen->get_bool(A::Stumble));
    EXPECT_TRUE(a.earlyTeenMom->get_bool(A::Stumble));
}

// ---------------------------------------------------------------- endings

TEST_F(AnimationTest, DatingWritesTheHusbandChoiceFromTheBandNotTheFloor) {
    struct Case {
        float health;
        int floorIndex;
        int groom;
    };
    // In each row the floor index differs from the health band, so mixing up the two would show.
    // At health 20 with floor index 2, the pose parameter gets 2 while the stored groom is 0. The
    // rows 32.9 and 66 sit at the edges of the bands.
    for (const Case c : {Case{20, 2, 0}, Case{50, 0, 1}, Case{66, 1, 2}, Case{70, 1, 2}, Case{32.9f, 1, 0}}) {
        SCOPED_TRACE(c.health);
        BootAt(LevelType::Dating, c.health);
        Stats().levelProgressionIndex = c.floorIndex;
        Runner().finalEndAnimation();
        A& a = Anim();
        EXPECT_EQ(a.datingWomen->get_integer(A::FinalLevelEnding), 1);
        EXPECT_FLOAT_EQ(a.datingWomen->get_float(A::BoyfriendEnding), c.floorIndex);
        EXPECT_EQ(DataConstants::GroomNo(), c.groom);
    }
}

TEST_F(AnimationTest, BandPosesOnMotherAndChildPerStage) {
    struct Case {
        LevelType type;
        float health;
        float band;
    };
    // The bands are 0 below 33, 1 from 33 up to but not including 66, and 2 from 66 on. The rows
    // 33, 65.9 and 66 pin which side each limit belongs to.
    const Case cases[] = {{LevelType::Baby, 10, 0},      {LevelType::Toddler, 33, 1}, {LevelType::Kid, 65.9f, 1},
                          {LevelType::EarlyTeen, 66, 2}, {LevelType::Adult, 40, 1},   {LevelType::Adult, 100, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << plat::name_of(c.type) << " at " << c.health);
        BootAt(c.type, c.health);
        Runner().finalEndAnimation();
        A& a = Anim();
        // Child() is used without a null check, so a stage added to the cases above must have a
        // child model.
        for (const Model& m : {a.animator, a.Child()}) {
            EXPECT_FLOAT_EQ(m->get_float(A::EndingStatus), c.band) << m->object().name();
            EXPECT_TRUE(m->get_bool(A::Ending)) << m->object().name();
        }
    }
    {
        BootAt(LevelType::Wedding, 70);
        Runner().finalEndAnimation();
        // The Wedding stage uses the same bands but its own parameters: health 70 is band 2,
        // written to GroomStatus, with GroomLevelEnding in place of Ending.
        EXPECT_FLOAT_EQ(Anim().datingWomen->get_float(A::GroomStatus), 2);
        EXPECT_TRUE(Anim().datingWomen->get_bool(A::GroomLevelEnding));
    }
    {
        BootAt(LevelType::Maternity, 70);
        Runner().finalEndAnimation();
        // The honeymoon animator has no band parameter at all. The call above must therefore get
        // through this stage without a log entry, which the fixture would count as a failure.
        EXPECT_FALSE(Anim().honeymoonWomen->has_parameter(A::EndingStatus));
    }
}

TEST_F(AnimationTest, AdultCareerIsZeroForTheInfluencerOnly) {
    using Cat = ObstacleCategory;
    // The None row matters because a run can end with no career picked, and that must give the
    // same value as the scientist, 1. Only the influencer gives 0.
    for (auto [career, expected] :
         {std::pair{Cat::None, 1.0f}, std::pair{Cat::ScientistCareer, 1.0f}, std::pair{Cat::InfluencerCareer, 0.0f}}) {
        SCOPED_TRACE(plat::name_of(career));
        BootAt(LevelType::Adult);
        LG::EnvoirnmentPropManager::Instance()->careerSelected = career;
        Runner().finalEndAnimation();
        EXPECT_FLOAT_EQ(Anim().adultMom->get_float(A::CareerEnding), expected);
        EXPECT_FLOAT_EQ(Anim().adult->get_float(A::CareerEnding), expected);
    }
}

TEST_F(AnimationTest, ToddlerFinishRunsTheToddlerAndSwapsInOnlyWhenHidden) {
    {
        BootAt(LevelType::Toddler);
        A& a = Anim();
        Detection().finishReached();
        // The toddler is already shown, so the finish only raises its walk to 2 and leaves the
        // baby hidden.
        EXPECT_FLOAT_EQ(a.toddler->get_float(A::Movement), 2);
        EXPECT_FALSE(a.baby->object().active_self());

        // The opposite state is set up by hand: baby shown, toddler hidden. The finish must then
        // exchange them, and the toddler must have Play set or it would appear without running.
        a.toddler->object().set_active(false);
        a.baby->object().set_active(true);
        Detection().finishReached();
        EXPECT_TRUE(a.toddler->object().active_self());
        EXPECT_FALSE(a.baby->object().active_self());
        EXPECT_TRUE(a.toddler->get_bool(A::Play));
    }
    BootAt(LevelType::Kid);
    // Other stages must not get the toddler's finishing run, so the kid's walk is compared with
    // its own value from before the finish.
    const float walk = Anim().kid->get_float(A::Movement);
    Detection().finishReached();
    EXPECT_FLOAT_EQ(Anim().kid->get_float(A::Movement), walk);
}

// ---------------------------------------------------------------- honeymoon

TEST_F(AnimationTest, PregnantModelWalksAverageUntilTheNextHealthChange) {
    BootAt(LevelType::Maternity, 10);
    A& a = Anim();
    // The walk is set to the worst style first, so that the 1 expected on the pregnant model below
    // cannot be a value carried over from the honeymoon model.
    Stats().Walk(0, true);
    Runner().tunrOffNormalWomen();
    EXPECT_FALSE(a.honeymoonWomen->object().active_self());

    Runner().switchToPregnat();
    EXPECT_EQ(A::momTypes.get(), MomTypes::PregnantMom);
    EXPECT_EQ(a.animator, a.pregnantWomen);
    EXPECT_TRUE(a.pregnantWomen->object().active_self());
    EXPECT_TRUE(a.pregnantWomen->get_bool(A::Play));
    EXPECT_FLOAT_EQ(a.pregnantWomen->get_float(A::Movement), 1);
    // The swap is covered by a spin with index 0, the one good spins use.
    EXPECT_FLOAT_EQ(a.pregnantWomen->get_float(A::SpinIndex), 0);
    EXPECT_TRUE(a.pregnantWomen->get_bool(A::Spin));

    // The comparison must use the new model's walk, which is 1. Measured against the 0 of the
    // model before it, this call would start a blend and the next would not, the reverse of what
    // is expected.
    Stats().Walk(1, false);  // the same style: nothing
    EXPECT_FALSE(a.switchSpeed);
    Stats().Walk(0, false);
    EXPECT_TRUE(a.switchSpeed);

    Runner().turnOffPregnantWomen();
    EXPECT_FALSE(a.pregnantWomen->object().active_self());
}

// ---------------------------------------------------------------- clip props

TEST_F(AnimationTest, ClipEventsBringOutTheCareerProps) {
    BootAt(LevelType::Adult);
    A& a = Anim();
    auto& props = *a.adult->object().get<AnimationTrigger>();
    // The career has to be chosen before the ending runs, because the ending clip depends on it
    // and the tubes come from events in that clip.
    LG::EnvoirnmentPropManager::Instance()->careerSelected = ObstacleCategory::ScientistCareer;
    Runner().finalEndAnimation();
    Frames(5);  // past 0.3 s of the scientist ending
    for (const auto& tube : props.testTube) EXPECT_TRUE(tube->active_self());
    EXPECT_FALSE(props.iPhone->active_self());
    // With the five frames above, this makes 30 frames or 3.0 s.
    Frames(25);  // past 2.5 s: put away again
    for (const auto& tube : props.testTube) EXPECT_FALSE(tube->active_self());

    // The event is fired directly on the animator, so the phone's handler is tested without
    // playing the clip that carries it.
    a.adult->fire_event("ActiveIphone");
    EXPECT_TRUE(props.iPhone->active_self());
}

// ---------------------------------------------------------------- faults

TEST_F(AnimationTest, ABlendTimeOfZeroIsAnInstantChangeNotANumberlessOne) {
    BootAt(LevelType::Kid);
    A& a = Anim();
    // A division by this time could give infinity or NaN. EXPECT_FLOAT_EQ fails on NaN, so the
    // check after the first frame catches it. The end keeps its usual two steps: the target is
    // reached in one frame and switchSpeed clears in the next.
    a.speedSwitchTimer = 0;
    Stats().Walk(2, true);
    Stats().Walk(0, false);
    Frames();
    EXPECT_FLOAT_EQ(a.kidMom->get_float(A::Movement), 0);
    Frames();
    EXPECT_FALSE(a.switchSpeed);
}

TEST_F(AnimationTest, BeforeAnyLevelIsAnnouncedStageRulesDoNothing) {
    BootAt(LevelType::Kid);
    A& a = Anim();
    const int before = a.statusDownParticle->play_count();
    // This empties the current level while the Kid models stay in place. The same drop from 2 to 0
    // plays the particle on a Kid stage, so an unchanged count shows that the stage rule is
    // skipped when no level is known.
    LG::LevelManagement::Instance()->levelCurrent.reset();
    Stats().Walk(2, true);
    Stats().Walk(0, false);
    EXPECT_EQ(a.statusDownParticle->play_count(), before);
    Runner().finalEndAnimation();
    EXPECT_FALSE(a.kidMom->get_bool(A::Ending));
    Cameras().ShowEndingZoomInCamera();
    auto& brain = *Cameras().main->object().get<plat::CameraBrain>();
    // The ending camera also has to cope with the missing level, and the brain must be left with
    // the ease-in-out blend.
    EXPECT_EQ(brain.default_blend.style, plat::BlendStyle::EaseInOut);
}

}  // namespace
}  // namespace runtest
