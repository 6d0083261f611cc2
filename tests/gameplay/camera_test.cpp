// Camera direction: the run camera and the band cameras, the finish-line slide,
// the honeymoon hold and each stage's ending camera.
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

using CameraTest = RunGame;

std::vector<bool> RunCameras(CameraHandler& c) {
    return {c.playerCam->object().active_self(), c.playerCamBad->object().active_self(),
            c.playerCamAvg->object().active_self(), c.playerCamGood->object().active_self()};
}

TEST_F(CameraTest, TargetsAndCullDistancesAreSetOnTheFirstFrame) {
    Boot();
    auto& c = Cameras();
    EXPECT_EQ(c.playerCam->follow, Runner().levelPivot);
    EXPECT_EQ(c.playerCam->look_at, Runner().levelPivot);
    EXPECT_EQ(c.level02EndingZoomIn->follow, Runner().level02EndingZoomInPivot);
    EXPECT_EQ(c.playerCamGood->follow, Runner().levlePivotGood);
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_FLOAT_EQ(c.main->layer_cull_distances[layer], layer == 10 || layer == 12 ? 50.0f : 0.0f) << layer;
}

TEST_F(CameraTest, ExactlyOneRunCameraIsShownAfterEachBandCall) {
    Boot();
    auto& c = Cameras();
    for (int n : {2, 3, 1, 0, 3}) {
        c.ActivateLevelCamera(n);
        std::vector<bool> expected(4, false);
        expected[n] = true;
        EXPECT_EQ(RunCameras(c), expected) << n;
    }
    c.ActivateLevelCamera(4);
    EXPECT_EQ(RunCameras(c), (std::vector<bool>{false, false, false, true}));
}

TEST_F(CameraTest, AfterTheCareerChoiceHealthPicksTheBandCamera) {
    Boot(LevelType::Adult);
    auto& fans = FanHandler::Instance().checked();
    LG::EnvoirnmentPropManager::Instance()->careerSelected = ObstacleCategory::ScientistCareer;
    const std::pair<float, int> cases[] = {{0, 0}, {0.01f, 1}, {32.9f, 1}, {33, 2}, {66, 3}};
    for (auto [health, camera] : cases) {
        SetHealth(health);
        fans.AddFollower();
        std::vector<bool> expected(4, false);
        expected[camera] = true;
        EXPECT_EQ(RunCameras(Cameras()), expected) << health;
    }
    EXPECT_EQ(fans.fanFollowers.size(), 6u) << "the good band's crowd";
}

TEST_F(CameraTest, TheHoneymoonHoldCentresOnTheRunCameraTarget) {
    Boot(LevelType::Maternity);
    auto& c = Cameras();
    Heroine().set_position({2.0f, 0.5f, 40.0f});
    plat::Vec3 p = c.playerCam->follow->position();
    c.StopCameraAtCentre();
    EXPECT_TRUE(plat::near(c.CenteredPoint->position(), {0, p.y, p.z}));
    EXPECT_EQ(RunCameras(c), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(c.playerCam02->object().active_self());
    EXPECT_EQ(c.playerCam02->follow, c.CenteredPoint);
    EXPECT_TRUE(plat::near(c.playerCam02->object().position(), c.playerCam->object().position()));
    c.RestartFollow();
    EXPECT_EQ(c.playerCam->follow, Runner().levelPivot);
    EXPECT_FALSE(c.playerCam02->object().active_self());
    EXPECT_TRUE(c.playerCam->object().active_self());
}

TEST_F(CameraTest, TheFinishLineSlideGlidesToTheTrackCentre) {
    Boot(LevelType::Toddler);
    auto& c = Cameras();
    Heroine().set_position({2.5f, 0.5f, 30.0f});
    c.StopCameraToFollow();
    EXPECT_FLOAT_EQ(c.CenteredPoint->position().x, 2.5f);
    h.advance_game(1.1);
    EXPECT_NEAR(c.CenteredPoint->position().x, 0.0f, 1e-4);
    EXPECT_EQ(c.playerCam->look_at, c.CenteredPoint);
}

TEST_F(CameraTest, EachStageShowsItsEndingCameraOnceAndOnlyThreeChangeTheBlend) {
    const LevelType stages[] = {LevelType::Dating,  LevelType::Wedding, LevelType::Maternity, LevelType::Baby,
                                LevelType::Toddler, LevelType::Kid,     LevelType::EarlyTeen, LevelType::Adult};
    for (LevelType type : stages) {
        Boot(type);
        if (type == LevelType::Adult)
            LG::EnvoirnmentPropManager::Instance()->careerSelected = ObstacleCategory::InfluencerCareer;
        auto& c = Cameras();
        auto& brain = *c.main->object().get<plat::CameraBrain>();
        c.ShowEndingZoomInCamera();
        h.steps(1);
        plat::Object* shown = nullptr;
        switch (type) {
            case LevelType::Dating: shown = &c.level01EndingZoomIn->object(); break;
            case LevelType::Wedding: shown = &c.level02EndingZoomIn->object(); break;
            case LevelType::Maternity: shown = &c.level03EndingZoomIn->object(); break;
            case LevelType::Baby: shown = &c.level04EndingZoomIn->object(); break;
            case LevelType::Toddler: shown = &c.level05EndingZoomIn->object(); break;
            case LevelType::Kid: shown = Level06Ending::Instance()->EndingCamera.get(); break;
            case LevelType::EarlyTeen: shown = Level07Ending::Instance()->EndingCamera.get(); break;
            default: shown = Level08Ending::Instance()->influencerCamera.get(); break;
        }
        const std::string stage = plat::name_of(type);
        ASSERT_NE(shown, nullptr) << stage;
        EXPECT_TRUE(shown->active_self()) << stage;
        EXPECT_TRUE(c.playerCam->object().active_self()) << stage << ": the run camera stays shown";
        auto live = brain.live_camera();
        EXPECT_EQ(live.get(), shown->get<plat::VirtualCamera>()) << stage << ": the ending camera takes over";
        const bool linear = type == LevelType::Kid || type == LevelType::EarlyTeen || type == LevelType::Adult;
        EXPECT_EQ(brain.default_blend.style, linear ? plat::BlendStyle::Linear : plat::BlendStyle::EaseInOut) << stage;
        EXPECT_FLOAT_EQ(brain.default_blend.time, linear ? 0.3f : 0.8f) << stage;
        // Twice changes nothing.
        auto activation = live->activation();
        c.ShowEndingZoomInCamera();
        h.steps(1);
        EXPECT_EQ(brain.live_camera(), live) << stage;
        EXPECT_EQ(live->activation(), activation) << stage;
    }
}

TEST_F(CameraTest, TheWeddingStepMovesTheZoomPivotOnlyOutsideTheMiddleBand) {
    const std::pair<float, float> cases[] = {{70, -0.8f}, {50, -0.55f}, {20, -0.35f}};
    for (auto [health, x] : cases) {
        Boot(LevelType::Wedding);
        SetHealth(health);
        Object* step = h.engine().find_with_tag("FloortStep");
        ASSERT_NE(step, nullptr);
        Touch(*step);
        EXPECT_FLOAT_EQ(Runner().level02EndingZoomInPivot->local_position().x, x) << health;
        EXPECT_TRUE(Cameras().level02EndingZoomIn->object().active_self()) << health;
    }
}

}  // namespace
}  // namespace runtest
