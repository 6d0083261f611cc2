// Which camera has the view along a level: the run camera and its targets, the
// band cameras and the career choice, the finish-line glide, the honeymoon hold
// and release, and each stage's ending camera with its blend.
#include "platform/camera/camera.h"

#include "gameplay/FanHandler.h"
#include "gameplay/Level06Ending.h"
#include "gameplay/Level07Ending.h"
#include "gameplay/Level08Ending.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "tests/gameplay/run_fixture.h"

namespace runtest {
namespace {

using VC = plat::Ref<plat::VirtualCamera>;

// True when the camera's own object is switched on. Several cameras can be on at once, as the
// ending tests show, so this alone does not tell which one has the view; Brain().live_camera()
// does.
bool shown(const VC& c) { return c->object().active_self(); }

// Every case plays in the real scene and must leave the log clean.
class CameraTest : public RunGame {
protected:
    // The framework runs this ahead of each test body, so the flag is already set when BootAt
    // loads the stage.
    void SetUp() override { expectCleanLog = true; }
    // Boots the stage; frames of 0.1 s from here on.
    void BootAt(LevelType type) {
        // The frame length is set after every boot, so tests that boot once per case in a loop get
        // it each time. Frames(12) is then 1.2 s.
        Boot(type);
        h.set_real_dt(0.1);
    }
    void Frames(int n = 1) { h.steps(n); }
    // The brain sits on the main camera's object and is looked up on each call, so the result
    // belongs to the current stage even after another BootAt. Don't keep the reference across a
    // boot.
    plat::CameraBrain& Brain() { return *Cameras().main->object().get<plat::CameraBrain>(); }
    // The order matches the numbers ActivateLevelCamera takes: run 0, bad 1, average 2, good 3.
    // Tests rely on this when they set expected[n] for camera n.
    std::vector<bool> RunCameras() {
        auto& c = Cameras();
        return {shown(c.playerCam), shown(c.playerCamBad), shown(c.playerCamAvg), shown(c.playerCamGood)};
    }
};

TEST_F(CameraTest, TargetsAreTheRunnersPivotsAndOnlyTwoLayersAreCulledEarly) {
    BootAt(LevelType::Dating);
    CameraHandler& c = Cameras();
    MovementController& r = Runner();
    // One row per camera with a pivot of its own; the loop demands that pivot for both following
    // and aiming. The hold camera playerCam02 is absent because it gets its target only when the
    // hold begins.
    const std::pair<VC, plat::Ref<Object>> table[] = {
        {c.playerCam, r.levelPivot},
        {c.level01EndingZoomIn, r.level01EndingZoomInPivot},
        {c.level02EndingZoomIn, r.level02EndingZoomInPivot},
        {c.level03EndingZoomIn, r.level03EndingZoomInPivot},
        {c.level04EndingZoomIn, r.level04EndingZoomInPivot},
        {c.level05EndingZoomIn, r.level05ZoomInEndingPoint},
        {c.level08EndingZoomIn, r.level08ZoomInEndingPoint},
        {c.playerCamAvg, r.levelPivotAvg},
        {c.playerCamBad, r.levelPivotBad},
        {c.playerCamGood, r.levlePivotGood},
    };
    for (const auto& [cam, pivot] : table) {
        EXPECT_EQ(cam->follow, pivot) << cam->object().name();
        EXPECT_EQ(cam->look_at, pivot) << cam->object().name();
    }
    // Covers all layers, so that a cull distance set by mistake on a neighbour of 10 or 12 is
    // caught too.
    for (int layer = 0; layer < plat::Camera::kLayerCount; ++layer)
        EXPECT_FLOAT_EQ(c.main->layer_cull_distances[layer], layer == 10 || layer == 12 ? 50.0f : 0.0f) << layer;
    EXPECT_EQ(Brain().live_camera(), c.playerCam);
}

TEST_F(CameraTest, ExactlyOneRunCameraIsShownAndOtherNumbersChangeNothing) {
    BootAt(LevelType::Adult);
    CameraHandler& c = Cameras();
    const VC four[] = {c.playerCam, c.playerCamBad, c.playerCamAvg, c.playerCamGood};
    // No number repeats the one before it, so each pick must also hide the camera shown until
    // then. Ending on 3 sets up the state that the out-of-range loop expects to find unchanged.
    for (int pick : {2, 3, 1, 0, 3}) {
        c.ActivateLevelCamera(pick);
        std::vector<bool> expected(4, false);
        expected[pick] = true;
        EXPECT_EQ(RunCameras(), expected) << "pick " << pick;
        // The flags change at once, but the brain's live camera is read only after a frame.
        Frames();
        EXPECT_EQ(Brain().live_camera(), four[pick]);
    }
    // The nearest numbers on either side of 0 to 3. They must be ignored completely, leaving the
    // good camera on.
    for (int other : {4, -1}) {
        c.ActivateLevelCamera(other);
        EXPECT_EQ(RunCameras(), (std::vector<bool>{false, false, false, true})) << "value " << other;
    }
}

TEST_F(CameraTest, AfterTheCareerChoiceHealthPicksTheBandCamera) {
    BootAt(LevelType::Adult);
    auto& fans = FanHandler::Instance().checked();
    // Written directly instead of playing through the choice. It has to be set before AddFollower,
    // the call after which the band camera is read.
    LG::EnvoirnmentPropManager::Instance()->careerSelected = ObstacleCategory::ScientistCareer;
    // The values sit on the edges of the bands: exactly 0 keeps the run camera, anything above it
    // up to 32.9 gives the bad one, and 33 and 66 already belong to the average and the good band.
    // Changing a comparison from inclusive to exclusive fails here.
    const std::pair<float, int> cases[] = {{0, 0}, {0.01f, 1}, {32.9f, 1}, {33, 2}, {66, 3}};
    for (auto [health, camera] : cases) {
        SetHealth(health);
        fans.AddFollower();
        std::vector<bool> expected(4, false);
        expected[camera] = true;
        EXPECT_EQ(RunCameras(), expected) << health;
    }
    // Read after the last case, at health 66. Five calls were made, so the six followers are not
    // simply one per call.
    EXPECT_EQ(fans.fanFollowers.size(), 6u) << "the good band's crowd";
}

TEST_F(CameraTest, TheFinishLineGlideTakesTheRunCameraToTheTrackCentreAndStaysThere) {
    BootAt(LevelType::Baby);
    CameraHandler& c = Cameras();
    MovementController& r = Runner();
    Heroine().set_position({2.5f, 0.5f, 40});
    c.ActivateLevelCamera(2);  // a band camera shown keeps its own pivot
    // Taken after the heroine has moved and before the glide begins, so it holds the pivot's place
    // at z 40. It serves both as the expected start and, for y and z, as the expected end.
    const Vec3 start = r.levelPivot->position();
    c.StopCameraToFollow();
    EXPECT_EQ(c.CenteredPoint->position(), start);
    EXPECT_EQ(c.playerCam->follow, c.CenteredPoint);
    EXPECT_EQ(c.playerCam->look_at, c.CenteredPoint);
    EXPECT_EQ(c.playerCamAvg->follow, r.levelPivotAvg);

    Heroine().set_position({2.5f, 0.5f, 48});  // she walks on; the point does not
    Frames(12);                                // past 1 s of glide
    // After 1.2 s the glide is over: x has gone from 2.5 to 0 while y and z still equal the start.
    // Had the point followed her to z 48, the last check would be off by 8.
    EXPECT_NEAR(c.CenteredPoint->position().x, 0, 1e-4);
    EXPECT_FLOAT_EQ(c.CenteredPoint->position().y, start.y);
    EXPECT_FLOAT_EQ(c.CenteredPoint->position().z, start.z);
}

TEST_F(CameraTest, TheHoneymoonHoldCentresOnTheRunTargetAndHidesOnlyTheRunCamera) {
    BootAt(LevelType::Maternity);
    CameraHandler& c = Cameras();
    Heroine().set_position({1.5f, 0.5f, 30});
    Frames();
    // The view and the target are both recorded before the hold, which hides the run camera and
    // hands the view to another one.
    const Vec3 runView = c.playerCam->object().position();
    const Vec3 target = c.playerCam->follow->position();
    c.StopCameraAtCentre();
    // The centre is the middle of the track at the target's own height and distance, so only the
    // sideways offset is lost.
    EXPECT_EQ(c.CenteredPoint->position(), (Vec3{0, target.y, target.z}));
    EXPECT_FALSE(shown(c.playerCam));
    EXPECT_TRUE(shown(c.playerCam02));
    EXPECT_EQ(c.playerCam02->follow, c.CenteredPoint);
    EXPECT_EQ(c.playerCam02->look_at, c.CenteredPoint);
    // An equal position means the hold camera starts where the run camera stood. The check has to
    // come before Frames(), after which the hold camera may have moved by itself.
    EXPECT_EQ(c.playerCam02->object().position(), runView);
    for (const VC& band : {c.playerCamBad, c.playerCamAvg, c.playerCamGood}) EXPECT_FALSE(shown(band));
    Frames();
    EXPECT_EQ(Brain().live_camera(), c.playerCam02);

    // Checked without a frame in between: the swap and the new targets must be complete when the
    // call returns.
    c.RestartFollow();
    EXPECT_TRUE(shown(c.playerCam));
    EXPECT_FALSE(shown(c.playerCam02));
    EXPECT_EQ(c.playerCam->follow, Runner().levelPivot);
    EXPECT_EQ(c.playerCam->look_at, Runner().levelPivot);
}

TEST_F(CameraTest, AShownBandCameraGivesTheHoldItsOwnTargetAndIsHidden) {
    BootAt(LevelType::Maternity);
    CameraHandler& c = Cameras();
    c.ActivateLevelCamera(1);
    // The hold must be built from the pivot of whichever camera is shown. Reading the bad pivot
    // here, before the hold, keeps the test independent of its offset in the scene.
    const Vec3 bad = Runner().levelPivotBad->position();
    c.StopCameraAtCentre();
    EXPECT_EQ(c.CenteredPoint->position(), (Vec3{0, bad.y, bad.z}));
    EXPECT_FALSE(shown(c.playerCamBad));
    EXPECT_TRUE(shown(c.playerCam02));
}

TEST_F(CameraTest, EachStageShowsItsEndingCameraOnceWithItsBlend) {
    struct Case {
        LevelType type;
        ObstacleCategory career;  // the Adult stage's choice
        bool quick;               // linear 0.3 s instead of the scene's blend
    };
    // Adult appears twice because its ending camera depends on the career: without one no camera
    // is expected, with the influencer career that ending's own camera is. Both use the quick
    // blend.
    const Case cases[] = {
        {LevelType::Dating, ObstacleCategory::None, false},
        {LevelType::Wedding, ObstacleCategory::None, false},
        {LevelType::Maternity, ObstacleCategory::None, false},
        {LevelType::Baby, ObstacleCategory::None, false},
        {LevelType::Toddler, ObstacleCategory::None, false},
        {LevelType::Kid, ObstacleCategory::None, true},
        {LevelType::EarlyTeen, ObstacleCategory::None, true},
        {LevelType::Adult, ObstacleCategory::None, true},
        {LevelType::Adult, ObstacleCategory::InfluencerCareer, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(plat::name_of(k.type) + " " + plat::name_of(k.career));
        BootAt(k.type);
        CameraHandler& c = Cameras();
        // Set after the boot, which provides the manager, and before the ending call, so that the
        // choice is in place when the camera is picked.
        LG::EnvoirnmentPropManager::Instance()->careerSelected = k.career;
        // Looked up anew for each case, since every case boots its stage again. Up to Toddler the
        // camera belongs to the handler; Kid, EarlyTeen and the influencer career take theirs from
        // the ending object.
        Object* expected = nullptr;  // none: the Adult career camera comes with the career
        switch (k.type) {
            case LevelType::Dating: expected = &c.level01EndingZoomIn->object(); break;
            case LevelType::Wedding: expected = &c.level02EndingZoomIn->object(); break;
            case LevelType::Maternity: expected = &c.level03EndingZoomIn->object(); break;
            case LevelType::Baby: expected = &c.level04EndingZoomIn->object(); break;
            case LevelType::Toddler: expected = &c.level05EndingZoomIn->object(); break;
            case LevelType::Kid: expected = Level06Ending::Instance()->EndingCamera.get(); break;
            case LevelType::EarlyTeen: expected = Level07Ending::Instance()->EndingCamera.get(); break;
            default:
                if (k.career == ObstacleCategory::InfluencerCareer)
                    expected = Level08Ending::Instance()->influencerCamera.get();
                break;
        }
        const Vec3 weddingPivot = Runner().level02EndingZoomInPivot->local_position();
        c.ShowEndingZoomInCamera();
        const auto& blend = Brain().default_blend;
        EXPECT_EQ(blend.style, k.quick ? plat::BlendStyle::Linear : plat::BlendStyle::EaseInOut);
        EXPECT_FLOAT_EQ(blend.time, k.quick ? 0.3f : 0.8f);
        EXPECT_TRUE(shown(c.playerCam)) << "the run camera stays shown";
        // This camera has a pivot like the others, yet it stays hidden in every case, the Adult
        // ones included.
        EXPECT_FALSE(shown(c.level08EndingZoomIn));
        EXPECT_EQ(Runner().level02EndingZoomInPivot->local_position(), weddingPivot);
        Frames();
        if (!expected) {
            EXPECT_EQ(Brain().live_camera(), c.playerCam);
            continue;
        }
        EXPECT_TRUE(expected->active_self());
        VC live = Brain().live_camera();
        // Stops the test before live is dereferenced below; the cases after it are then not run.
        ASSERT_TRUE(live);
        EXPECT_EQ(live.get(), expected->get<plat::VirtualCamera>()) << "the ending camera takes over";
        EXPECT_TRUE(Brain().is_blending());

        // Twice changes nothing: same live camera, same showing, the blend runs on.
        const auto activation = live->activation();
        // One 0.1 s frame into the blend. The second frame makes 0.2 s, still inside the shorter
        // 0.3 s blend, so progress must have grown. A restarted blend would only reach this value
        // again.
        const float progress = Brain().blend_progress();
        c.ShowEndingZoomInCamera();
        Frames();
        EXPECT_EQ(Brain().live_camera(), live);
        EXPECT_EQ(live->activation(), activation);
        EXPECT_GT(Brain().blend_progress(), progress);
    }
}

TEST_F(CameraTest, TheWeddingStepMovesTheZoomPivotOnlyOutsideTheMiddleBand) {
    // Health 50 leaves the pivot at its resting x of -0.55; 70 moves it to -0.8 and 20 to -0.35.
    // Each case boots afresh, so every move starts from the scene's own value.
    const std::pair<float, float> cases[] = {{70, -0.8f}, {50, -0.55f}, {20, -0.35f}};
    for (auto [health, x] : cases) {
        BootAt(LevelType::Wedding);
        SetHealth(health);
        Object* step = h.engine().find_with_tag("FloortStep");
        ASSERT_NE(step, nullptr);
        // The touch both places the pivot and shows the wedding camera. ShowEndingZoomInCamera by
        // itself leaves the pivot alone, as the ending test checks, so the shift comes from the
        // step.
        Touch(*step);
        EXPECT_FLOAT_EQ(Runner().level02EndingZoomInPivot->local_position().x, x) << health;
        EXPECT_TRUE(shown(Cameras().level02EndingZoomIn)) << health;
    }
}

TEST_F(CameraTest, StopFollowLeavesTheRunCameraWithoutTargets) {
    BootAt(LevelType::Dating);
    // An empty reference converts to false, so the checks below mean that the run camera has
    // neither a point to follow nor one to look at.
    Cameras().StopFollow();
    EXPECT_FALSE(Cameras().playerCam->follow);
    EXPECT_FALSE(Cameras().playerCam->look_at);
}

}  // namespace
}  // namespace runtest
