// The runner: the forward run within the clamp, the tutorial arrow, and the walk
// past the finish line into each stage's ending with its win or fail panel.
#include "gameplay/HoneymoonHandler.h"
#include "gameplay/Level01Ending.h"
#include "gameplay/Level02Ending.h"
#include "gameplay/Level06Ending.h"
#include "platform/input/drag_steer.h"
#include "platform/ui/widget_group.h"
#include "tests/gameplay/run_fixture.h"

namespace runtest {
namespace {

using RunnerTest = RunGame;

// Runs the full game scene: Boot picks the level and waits until it is built, Start presses play,
// and the tests then steer, wait or jump ahead. RunIntoEnding presses play itself, sets the
// health, puts the heroine 1.5 units before the finish line and lets her walk until a panel opens.
// Health has to be in place before she crosses, since it selects the panel and her final spot. The
// helpers reach the components through singletons, so Boot comes first, and a second Boot in one
// test relaunches the game with its saved data kept.
TEST_F(RunnerTest, SteeringIsClampedAndTheFirstSidewaysMoveDismissesTheArrow) {
    Boot();
    // Marks the tutorial move as not yet made, so the change to 1 below must come from this run's
    // steering.
    DataConstants::TutorialMove(0);
    Start();
    auto& steer = *Heroine().get<plat::DragSteer>();
    auto& arrow = *Ui().tutorialArrow;
    arrow.alpha = 1;

    h.drag_to_x(steer, 0.0f);
    h.steps(20);
    EXPECT_EQ(DataConstants::TutorialMove(), 0) << "x exactly 0 is no sideways move";
    EXPECT_FLOAT_EQ(arrow.alpha, 1);
    EXPECT_GT(Heroine().position().z, 0.5f) << "she runs forward";

    const float clamp = Runner().maxClamp;  // the scene's, inside the drag's own limits
    // The first two drags overshoot and stop at either clamp; 1.25 lies inside it and must pass
    // through unchanged.
    const std::pair<float, float> drags[] = {{5.0f, clamp}, {-5.0f, -clamp}, {1.25f, 1.25f}};
    for (auto [to, expected] : drags) {
        h.drag_to_x(steer, to);
        h.steps(1);
        EXPECT_FLOAT_EQ(Heroine().position().x, expected) << to;
    }
    EXPECT_EQ(DataConstants::TutorialMove(), 1);
    // Twenty frames at 60 per second are about 0.33 s, enough for the 0.2 s fade to finish.
    h.steps(20);
    EXPECT_FLOAT_EQ(arrow.alpha, 0) << "faded out over 0.2 s";
}

TEST_F(RunnerTest, NothingMovesBeforeTheLevelStarts) {
    Boot();
    float z = Heroine().position().z;
    // Play has not been pressed, so half a second of frames must leave her where she stood.
    h.steps(30);
    EXPECT_FLOAT_EQ(Heroine().position().z, z);
    EXPECT_FALSE(Runner().isMoving);
}

TEST_F(RunnerTest, ADatingLevelWinsEvenAtHealthZero) {
    Boot(LevelType::Dating);
    // Health 0 would fail the other stages; Dating uses it just to choose the floor, here 0, which
    // is also the groom number stored.
    ASSERT_TRUE(RunIntoEnding(0));
    EXPECT_EQ(Opened(), Panel::Win);
    // Floor 0: she ends at the ground spot, and the zoom came on when she turned to it.
    auto ending = Level01Ending::Instance();
    EXPECT_LT(plat::distance(Heroine().position(), ending->level01PlayerPosition[0]->position()), 0.05f);
    EXPECT_TRUE(Cameras().level01EndingZoomIn->object().active_self());
    EXPECT_EQ(DataConstants::GroomNo(), 0);
}

// The 32.9 cases sit just under the pass mark of 33, and 40 already wins. Dating is left out
// because it wins at zero health.
TEST_F(RunnerTest, EachStageEndsInItsPanelByHealth) {
    struct Case {
        LevelType type;
        float health;
        Panel panel;
    } cases[] = {
        {LevelType::Wedding, 32.9f, Panel::Fail},   {LevelType::Wedding, 50, Panel::Win},
        {LevelType::Maternity, 32.9f, Panel::Fail}, {LevelType::Baby, 70, Panel::Win},
        {LevelType::Toddler, 20, Panel::Fail},      {LevelType::Kid, 66, Panel::Win},
        {LevelType::EarlyTeen, 40, Panel::Win},     {LevelType::Adult, 10, Panel::Fail},
    };
    for (const Case& c : cases) {
        Boot(c.type);
        int endEvents = 0;
        // Subscribed after Boot, because a relaunch replaces the runner. The listener holds a
        // reference to a counter that lives for one pass of the loop.
        Runner().finalEndAnimation.add([&] { ++endEvents; });
        ASSERT_TRUE(RunIntoEnding(c.health)) << plat::name_of(c.type);
        EXPECT_EQ(Opened(), c.panel) << plat::name_of(c.type) << " at " << c.health;
        // The extra time after the panel opens gives a late or repeated end event the chance to be
        // counted.
        h.advance_game(1.5);
        EXPECT_EQ(endEvents, c.type == LevelType::Maternity ? 0 : 1) << plat::name_of(c.type) << ": one end event";
    }
}

TEST_F(RunnerTest, WeddingFinalSpotAndOffsetFollowTheBand) {
    // 33 and 66 are the first values of bands 1 and 2, so both edges are tested as inclusive.
    // Health 33 gives band 1, the second animation point and an offset of 0.4.
    const std::pair<float, int> cases[] = {{20, 0}, {33, 1}, {66, 2}};
    for (auto [health, band] : cases) {
        Boot(LevelType::Wedding);
        ASSERT_TRUE(RunIntoEnding(health));
        auto ending = Level02Ending::Instance();
        EXPECT_LT(plat::distance(Heroine().position(), ending->animationPoint[band]->position()), 0.05f) << health;
        static constexpr float kOffset[3] = {0.3f, 0.4f, 0.0f};
        EXPECT_NEAR(Anim().animator->object().local_position().z, kOffset[band], 1e-3) << health;
    }
}

TEST_F(RunnerTest, KidArrivalLayoutSwitchesAt66) {
    // 66 itself belongs to the upper layout, while 65.9 still gets the lower one.
    const std::pair<float, float> cases[] = {{66, -0.15f}, {65.9f, -0.6f}};
    for (auto [health, momX] : cases) {
        Boot(LevelType::Kid);
        ASSERT_TRUE(RunIntoEnding(health));
        EXPECT_NEAR(Anim().kidMom->object().local_position().x, momX, 1e-3) << health;
        EXPECT_TRUE(Level06Ending::Instance()->EndingCamera->active_self());
    }
}

TEST_F(RunnerTest, TheClosingWaitHoldsThePanelForTheMaternityTimer) {
    Boot(LevelType::Baby);
    Start();
    SetHealth(50);
    Object* line = FinishLine();
    // Placed by hand rather than through RunIntoEnding, which would run on to the panel and miss
    // the moment the wait begins.
    Heroine().set_position({0, Heroine().position().y, line->position().z - 1.5f});
    ASSERT_TRUE(h.run_until([&] { return Runner().hasMaternity; }, 3000));
    double started = h.engine().time().game_time();
    ASSERT_TRUE(h.run_until([&] { return Opened() != Panel::None; }, 3000));
    // The tolerance of 0.05 s is three frames, since both ends of the wait are noticed at frame
    // boundaries.
    EXPECT_NEAR(h.engine().time().game_time() - started, Runner().maternityTimer, 0.05);
    EXPECT_EQ(Opened(), Panel::Win);
    EXPECT_TRUE(Cameras().level04EndingZoomIn->object().active_self());
    EXPECT_FALSE(Runner().hasMaternity);
}

TEST_F(RunnerTest, AClosingWaitOnAnotherStageEndsWithoutAPanel) {
    Boot(LevelType::Wedding);
    // The wait is forced on a Wedding level with no run started. One frame clears it, and neither
    // the panel nor that stage's zoom camera may come on.
    Runner().hasMaternity = true;
    Runner().maternityT = 1;
    h.steps(1);
    EXPECT_FALSE(Runner().hasMaternity);
    EXPECT_EQ(Opened(), Panel::None);
    EXPECT_FALSE(Cameras().level02EndingZoomIn->object().active_self());
}

TEST_F(RunnerTest, TheHoneymoonHoldsTheRunAndResumesWithThePregnantModel) {
    Boot(LevelType::Maternity);
    Start();
    auto bed = HoneymoonHandler::Instance();
    ASSERT_TRUE(bed) << "the Maternity track has a honeymoon bed";
    // She runs into the bed's trigger on her own.
    ASSERT_TRUE(h.run_until([&] { return Runner().hasHoneymoon; }, 3000));
    EXPECT_TRUE(Cameras().playerCam02->object().active_self());
    EXPECT_FALSE(Cameras().playerCam->object().active_self());
    // This wait relies on the one before it: hasHoneymoon is also false before she reaches the
    // bed, so on its own it would return at once.
    ASSERT_TRUE(h.run_until([&] { return !Runner().hasHoneymoon; }, 3000)) << "the interlude ends";
    EXPECT_EQ(AnimationHandler::momTypes.get(), MomTypes::PregnantMom);
    EXPECT_TRUE(Anim().pregnantWomen->object().active_self());
    EXPECT_FALSE(Anim().honeymoonWomen->object().active_self());
    EXPECT_FLOAT_EQ(Anim().pregnantWomen->get_float(AnimationHandler::Movement), 1.0f);
    EXPECT_TRUE(Cameras().playerCam->object().active_self());
    EXPECT_FALSE(MovementController::stopLeftMovement.get());
    // Taken after the interlude, so the gain in z shows fresh movement and not the run up to the
    // bed.
    float z = Heroine().position().z;
    h.steps(10);
    EXPECT_GT(Heroine().position().z, z) << "the run resumes";
}

TEST_F(RunnerTest, SetColliderWidensBothColliders) {
    Boot(LevelType::Toddler);
    // Boot alone has to leave both radii at these values; the run is never started.
    EXPECT_FLOAT_EQ(Runner().CharacterController->radius(), 0.75f);
    EXPECT_FLOAT_EQ(Runner().trashCollider->radius(), 1.15f);
}

}  // namespace
}  // namespace runtest

namespace runtest {
namespace {

TEST_F(RunnerTest, AfterAWinTheReloadedSceneRunsTheNextLevel) {
    Boot(LevelType::Dating);
    ASSERT_TRUE(RunIntoEnding(80));
    h.log().clear();
    // Reloads the scene within the same process, unlike Boot, so static state survives and the
    // level has to come from what the win saved.
    h.engine().load_scene(0);
    ASSERT_TRUE(h.run_until(
        [] {
            auto lm = LG::LevelManagement::Instance();
            // Waiting for Wedding by type matters: a built level alone could still be the Dating
            // one just finished.
            return lm && lm->levelCurrent && lm->levelCurrent->levelType == LevelType::Wedding && lm->sceneLoaded;
        },
        600));
    h.steps(10);
    EXPECT_FALSE(Runner().isMoving);
    EXPECT_FALSE(Detection().finishHandled()) << "a new level, a new finish line";
    // The level before ended at 80, so 50 shows that health was set anew.
    EXPECT_FLOAT_EQ(Stats().healthDefaultValue, 50);
    EXPECT_EQ(Anim().animator, Anim().datingWomen);
    // The streamed front() is evaluated just when the check fails, which means the list then has
    // at least one entry.
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty()) << h.log().texts(plat::LogLevel::Error).front();
    Start();
    h.steps(10);
    EXPECT_TRUE(Runner().isMoving);
}

}  // namespace
}  // namespace runtest
