// Which camera has the view along a level: the run camera and its targets, the
// career band cameras, the finish-line glide, the honeymoon hold and release, and
// each stage's ending camera with its blend.
#include <gtest/gtest.h>

#include "tests/gameplay/stage_fixture.h"

namespace {

using namespace stagetest;
using VC = plat::Ref<plat::VirtualCamera>;

// Reads the camera object's own active flag, which is separate from the brain's choice of live
// camera. The tests check the two apart: the flag right after a call, the brain once a frame has
// run.
bool shown(const VC& c) { return c->object().active_self(); }

TEST(CameraHandlerStart, TargetsAreTheRunnersPivotsAndOnlyTwoLayersAreCulledEarly) {
    StageRun run(LevelType::Dating);
    CameraHandler& c = run.cams();
    MovementController& r = run.runner();
    // Each camera must both follow and look at one and the same pivot, so each row is checked
    // twice below. A new pivot camera needs its own row here, or a wrong target goes unnoticed.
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
    // Walks every layer rather than just 10 and 12, so a distance put on a wrong layer fails as
    // well, and the message gives its number.
    for (int layer = 0; layer < plat::Camera::kLayerCount; ++layer)
        EXPECT_FLOAT_EQ(c.main->layer_cull_distances[layer], layer == 10 || layer == 12 ? 50.0f : 0.0f) << layer;
    EXPECT_EQ(run.brain().live_camera(), c.playerCam);
}

TEST(CameraHandlerBands, ExactlyOneRunCameraIsShownAndOtherNumbersChangeNothing) {
    StageRun run(LevelType::Adult);
    CameraHandler& c = run.cams();
    // The position in this array is the number ActivateLevelCamera takes: 0 is the run camera, 1
    // bad, 2 average, 3 good. Reordering it breaks both loops below.
    const VC four[] = {c.playerCam, c.playerCamBad, c.playerCamAvg, c.playerCamGood};
    // Each number is picked while another camera is shown, so hiding the previous one is tested
    // every time. The list has to end on 3, because the next loop expects the good camera to be
    // still shown.
    for (int pick : {2, 3, 1, 0, 3}) {
        c.ActivateLevelCamera(pick);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(four[i]), i == pick) << "pick " << pick << " camera " << i;
        run.step();
        EXPECT_EQ(run.brain().live_camera(), four[pick]);
    }
    // 4 and -1 lie just outside the range 0 to 3. Such a number must leave camera 3 shown and not
    // hide all four.
    for (int other : {4, -1}) {
        c.ActivateLevelCamera(other);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(four[i]), i == 3) << "value " << other;
    }
}

TEST(CameraHandlerFinish, TheRunCameraGlidesToTheTrackCentreAndStaysThere) {
    StageRun run(LevelType::Baby);
    CameraHandler& c = run.cams();
    Object& heroine = *run.engine().find_by_name("Heroine");
    heroine.set_position({2.5f, 0.5f, 40});
    c.ActivateLevelCamera(2);  // a band camera shown keeps its own pivot
    c.StopCameraToFollow();
    // Compared before any frame has run: the glide has to start exactly where the run camera was
    // already aimed, or the view would jump at the finish line.
    EXPECT_EQ(c.CenteredPoint->position(), run.runner().levelPivot->position());
    EXPECT_EQ(c.playerCam->follow, c.CenteredPoint);
    EXPECT_EQ(c.playerCam->look_at, c.CenteredPoint);
    EXPECT_EQ(c.playerCamAvg->follow, run.runner().levelPivotAvg);

    heroine.set_position({2.5f, 0.5f, 48});  // she walks on; the point does not
    run.step(12);                            // past 1 s of glide
    // Only x glides, from 2.5 to 0. Height stays at 1.5, which is her 0.5 plus the pivot's 1, and
    // z stays at 40 although she now stands at 48, so the point is not carried along with her.
    EXPECT_NEAR(c.CenteredPoint->position().x, 0, 1e-4);
    EXPECT_FLOAT_EQ(c.CenteredPoint->position().y, 1.5f);
    EXPECT_FLOAT_EQ(c.CenteredPoint->position().z, 40);
}

TEST(CameraHandlerHoneymoon, HoldCentresOnTheRunTargetAndHidesOnlyTheRunCamera) {
    StageRun run(LevelType::Maternity);
    CameraHandler& c = run.cams();
    run.engine().find_by_name("Heroine")->set_position({1.5f, 0.5f, 30});
    // The frame lets the run camera catch up with her new place, so that runView is a view from
    // the track near z 30 and not the one from the start.
    run.step();
    const Vec3 runView = c.playerCam->object().position();
    c.StopCameraAtCentre();
    // Only x is replaced: her run target at (1.5, 1.5, 30) becomes (0, 1.5, 30).
    EXPECT_EQ(c.CenteredPoint->position(), (Vec3{0, 1.5f, 30}));
    EXPECT_FALSE(shown(c.playerCam));
    EXPECT_TRUE(shown(c.playerCam02));
    EXPECT_EQ(c.playerCam02->follow, c.CenteredPoint);
    EXPECT_EQ(c.playerCam02->look_at, c.CenteredPoint);
    // The hold camera takes over the run camera's position, so the change of camera starts from
    // the same view. This is read before the next frame, while nothing has had time to move it.
    EXPECT_EQ(c.playerCam02->object().position(), runView);
    for (const VC& band : {c.playerCamBad, c.playerCamAvg, c.playerCamGood}) EXPECT_FALSE(shown(band));
    run.step();
    EXPECT_EQ(run.brain().live_camera(), c.playerCam02);

    // The release undoes the hold in both respects: the cameras swap back, and the run camera aims
    // at the moving pivot, not at the centred point.
    c.RestartFollow();
    EXPECT_TRUE(shown(c.playerCam));
    EXPECT_FALSE(shown(c.playerCam02));
    EXPECT_EQ(c.playerCam->follow, run.runner().levelPivot);
    EXPECT_EQ(c.playerCam->look_at, run.runner().levelPivot);
}

TEST(CameraHandlerHoneymoon, AShownBandCameraGivesTheHoldItsOwnTargetAndIsHidden) {
    StageRun run(LevelType::Maternity);
    CameraHandler& c = run.cams();
    c.ActivateLevelCamera(1);  // bad band: levelPivotBad at local (0.5, 1, -1)
    c.StopCameraAtCentre();
    // The z of -1 shows whose target was used, since the run pivot has no z offset and would give
    // 0. The bad pivot's x of 0.5 is dropped, and y is 0.5 plus 1.
    EXPECT_EQ(c.CenteredPoint->position(), (Vec3{0, 1.5f, -1}));
    EXPECT_FALSE(shown(c.playerCamBad));
    EXPECT_TRUE(shown(c.playerCam02));
}

TEST(CameraHandlerEnding, EachStageShowsItsEndingCameraOnceWithItsBlend) {
    struct Case {
        LevelType type;
        const char* camera;  // object shown
        bool quick;          // linear 0.3 s instead of the scene's blend
    };
    const Case cases[] = {
        {LevelType::Dating, "Level01EndingZoomIn", false},    {LevelType::Wedding, "Level02EndingZoomIn", false},
        {LevelType::Maternity, "Level03EndingZoomIn", false}, {LevelType::Baby, "Level04EndingZoomIn", false},
        {LevelType::Toddler, "Level05EndingZoomIn", false},   {LevelType::Kid, "EndingCamera", true},
        {LevelType::EarlyTeen, "EndingCamera", true},         {LevelType::Adult, nullptr, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(plat::name_of(k.type));
        // A fresh stage for each case, so neither the blend nor a shown ending camera carries over
        // from the case before.
        StageRun run(k.type);
        CameraHandler& c = run.cams();
        // Recorded before the call, because showing the ending camera must not shift the wedding
        // pivot on any stage.
        const Vec3 weddingPivot = run.runner().level02EndingZoomInPivot->local_position();
        c.ShowEndingZoomInCamera();
        const auto& blend = run.brain().default_blend;
        EXPECT_EQ(blend.style, k.quick ? plat::BlendStyle::Linear : plat::BlendStyle::EaseInOut);
        EXPECT_FLOAT_EQ(blend.time, k.quick ? 0.3f : 0.8f);
        EXPECT_TRUE(shown(c.playerCam));  // the run camera stays shown
        EXPECT_FALSE(shown(c.level08EndingZoomIn));
        EXPECT_EQ(run.runner().level02EndingZoomInPivot->local_position(), weddingPivot);
        run.step();
        // With no career chosen, the Adult stage gets the quick blend but no new camera, so there
        // is no blend to follow and the remaining checks are skipped.
        if (!k.camera) {
            EXPECT_EQ(run.brain().live_camera(), c.playerCam);  // the Adult career camera comes with its ending
            continue;
        }
        plat::Ref<plat::VirtualCamera> live = run.brain().live_camera();
        ASSERT_TRUE(live);
        EXPECT_EQ(live->object().name(), k.camera);
        EXPECT_TRUE(run.brain().is_blending());

        // Twice changes nothing: same live camera, same showing, the blend runs on.
        const auto activation = live->activation();
        // Taken one frame after the switch. If the second call restarted the blend, the next frame
        // would bring it back to this same value, and the strict comparison below would fail.
        const float progress = run.brain().blend_progress();
        c.ShowEndingZoomInCamera();
        run.step();
        EXPECT_EQ(run.brain().live_camera(), live);
        EXPECT_EQ(live->activation(), activation);
        EXPECT_GT(run.brain().blend_progress(), progress);
    }
}

TEST(CameraHandlerEnding, StopFollowLeavesTheRunCameraWithoutTargets) {
    StageRun run(LevelType::Dating);
    // Both targets have to be cleared: with only follow gone, the camera would still turn after
    // her.
    run.cams().StopFollow();
    EXPECT_FALSE(run.cams().playerCam->follow);
    EXPECT_FALSE(run.cams().playerCam->look_at);
}

}  // namespace
