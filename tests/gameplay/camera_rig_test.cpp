// The orbit-camera rig in its own small scene: set-up by child names, view
// switches and their blends, the return to the player, focus requests, the
// shake envelope, the player follow, the view switcher the player walks through,
// and the authoring tool's operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/scene/camera_rig_scene.h"
#include "gameplay/CameraCallsExtensions.h"
#include "gameplay/CameraManager.h"
#include "platform/camera/camera_brain.h"
#include "platform/core/build_flavour.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Object;
using plat::Vec3;
using V = CameraViewType;

class CameraRig : public ::testing::Test {
protected:
    CameraRig() {
        plat::set_build_flavour(plat::BuildFlavour::Authoring);  // the rig's lines go through the silent logger
        h.boot();
        h.steps(1);
    }
    ~CameraRig() override { plat::set_build_flavour(plat::BuildFlavour::Device); }

    CameraManager& Rig() { return CameraManager::Rig(); }
    plat::CameraBrain& Brain() { return *Rig().mainCamera->object().get<plat::CameraBrain>(); }
    plat::FreeLookCamera& Cam(CineMachineFreeLookerHolder& holder) { return *holder.cineMachineFreeLooker; }
    plat::FreeLookCamera* Live() { return dynamic_cast<plat::FreeLookCamera*>(Brain().live_camera().get()); }
    Object& Player() { return *h.engine().find_with_tag("Player"); }
    float Gain() { return Cam(Rig().forwardCam).middle_rig().noise->amplitude_gain; }
    // The amplitude gain of every frame of one shake of the forward view, from the call to its end.
    std::vector<float> ShakeGains(float duration) {
        CameraManager::ShakeCamera(duration);
        std::vector<float> gains;
        for (int frame = 0; frame < 600 && Rig().IsShaking(); ++frame) {
            h.steps(1);
            gains.push_back(Gain());
        }
        return gains;
    }

    plat::testing::Harness h{testsupport::scene_of(content::scene::build_camera_rig_scene)};
};

TEST_F(CameraRig, TheRigFindsItsPartsByNameAppliesEveryViewAndShowsTheForwardOne) {
    CameraManager& rig = Rig();
    EXPECT_EQ(&rig.mainCamera->object(), h.engine().find_by_name("Main Camera"));
    EXPECT_EQ(rig.cameraControllerPoint.get(), h.engine().find_by_name("CameraControlPoint"));
    EXPECT_TRUE(rig.mainCamera->object().compare_tag("MainCamera"));
    EXPECT_TRUE(h.engine().find_by_name("Right_Camera")->compare_tag("CameraManagement"));
    EXPECT_FALSE(rig._gameobjectsAreVisible()) << "hidden in the authoring hierarchy";

    const std::vector<V> types{V::Forward,    V::Right,     V::Left,       V::ForwardFocus,
                               V::RightFocus, V::LeftFocus, V::Transition, V::Transition};
    const char* names[] = {"Forward_Camera",    "Right_Camera",     "Left_Camera",         "ForwardFocus_Camera",
                           "RightFocus_Camera", "LeftFocus_Camera", "Transition_Camera-1", "Transition_Camera-2"};
    auto holders = rig.Holders();
    for (std::size_t i = 0; i < holders.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(holders[i]->cameraViewType, types[i]);
        EXPECT_EQ(holders[i]->CameraObject()->name(), names[i]);
        EXPECT_EQ(holders[i]->cineMachineFreeLooker->follow.get(), rig.cameraControllerPoint.get());
        EXPECT_EQ(holders[i]->cineMachineFreeLooker->priority, i == 0 ? 15 : 10);
        EXPECT_EQ(holders[i]->isLive, i == 0);
    }
    EXPECT_EQ(Live(), &Cam(rig.forwardCam));
    EXPECT_EQ(rig.forwardCam.Clr(), (plat::Color{0.6f, 1, 0.6f, 1}));

    // The right view: angle 60 locks the axis at 300; auto-adjusted radii are a third.
    plat::FreeLookCamera& right = Cam(rig.rightCam);
    EXPECT_EQ(right.x_axis.value, 300);
    EXPECT_EQ(right.x_axis.min, 300);
    EXPECT_EQ(right.x_axis.max, 300);
    EXPECT_EQ(right.orbit(plat::FreeLookCamera::Middle).radius, 6);
    EXPECT_EQ(right.orbit(plat::FreeLookCamera::Top).radius, 2);
    EXPECT_NEAR(right.orbit(plat::FreeLookCamera::Middle).height, (4.5f - 0.4f) * 0.45f, 1e-5f);
    EXPECT_EQ(right.spline_curvature, 1);
    EXPECT_EQ(right.field_of_view, 40);
    EXPECT_EQ(right.middle_rig().aim.tracked_object_offset, (Vec3{0.5f, 1.2f, 0}));
    // The second transition camera took the first one's settings.
    EXPECT_EQ(Cam(rig.TransitionCam2()).orbit(plat::FreeLookCamera::Middle).radius, 4.5f);
}

struct SwitchStep {
    V to;
    float blendSeconds;  // the brain's default blend for this switch
};

TEST_F(CameraRig, SwitchesBlendByTheSideBlendDoubledFromSideToSideAndReturnWithTheLastOne) {
    // Side blend 1.2 s, focus blend 0.6 s.
    const SwitchStep steps[] = {
        {V::Right, 1.2f},                             // from forward
        {V::Left, 2.4f},                              // straight across
        {V::Forward, 1.2f},                           // the stored return blend: the side one
        {V::ForwardFocus, 0.6f}, {V::Forward, 0.6f},  // the focus blend is now the return blend
        {V::RightFocus, 1.2f},   {V::LeftFocus, 2.4f},
        {V::Left, 1.2f},  // from a focus view to a side view is not side to side
        {V::Right, 2.4f},
    };
    for (const SwitchStep& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.to));
        CameraManager::SwitchToCamera(s.to);
        EXPECT_FLOAT_EQ(Brain().default_blend.time, s.blendSeconds);
        EXPECT_EQ(CameraManager::CurrentCameraType(), s.to);
        h.steps(1);
        ASSERT_TRUE(Brain().is_blending());
        CineMachineFreeLookerHolder* holder = nullptr;
        for (auto* x : Rig().Holders())
            if (x->cameraViewType == s.to) holder = x;
        EXPECT_EQ(Live(), &Cam(*holder));
        EXPECT_TRUE(holder->isLive);
    }
    EXPECT_THROW(CameraManager::SwitchToCamera(V::Transition), plat::ArgumentOutOfRange);
    EXPECT_EQ(CameraManager::CurrentCameraType(), V::Right);
}

TEST_F(CameraRig, ASwitchCanAimAtAnotherTargetAndKeepsItsCallbackForTheArrival) {
    Object& statue = h.engine().create_object("Statue");
    int reached = 0;
    CameraManager::SwitchToCamera(V::LeftFocus, statue, [&] { ++reached; });
    EXPECT_EQ(Cam(Rig().leftFocusCam).look_at.get(), &statue);
    EXPECT_EQ(reached, 0);
    Rig().invoke("OnDimensionalCamReached");
    EXPECT_EQ(reached, 1);
}

TEST_F(CameraRig, FocusOnPlayerReturnsToTheViewOfTheCurrentSide) {
    const std::pair<V, CineMachineFreeLookerHolder CameraManager::*> cases[] = {
        {V::ForwardFocus, &CameraManager::forwardCam}, {V::RightFocus, &CameraManager::rightFocusCam},
        {V::LeftFocus, &CameraManager::leftFocusCam},  {V::Right, &CameraManager::rightCam},
        {V::Forward, &CameraManager::forwardCam},
    };
    for (auto [view, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(view));
        CameraManager::SwitchToCamera(view);
        h.steps(1);
        Brain().default_blend = plat::Blend::cut();
        CameraManager::FocusOnPlayer();
        EXPECT_TRUE((Rig().*expected).isLive);
        EXPECT_FLOAT_EQ(Brain().default_blend.time, 1.0f) << "the transition settings' constant time";
        h.steps(1);
        EXPECT_EQ(Live(), &Cam(Rig().*expected));
    }
    // With nothing queued, the next transition is the way back to the player.
    CameraManager::SwitchToCamera(V::ForwardFocus);
    CameraManager::CheckForNextTransitions();
    EXPECT_TRUE(Rig().forwardCam.isLive);
}

TEST_F(CameraRig, FocusRequestsOnlyRunTheirCallbackAndMoveNoCamera) {
    Object& point = h.engine().create_object("Point");
    std::vector<int> ran;
    CameraCallsExtensions::DoFocus(point);
    CameraCallsExtensions::DoFocus(point, [&] { ran.push_back(1); });
    CameraCallsExtensions::DoFocus(point, 2.0f);
    CameraCallsExtensions::DoFocus(point, 2.0f, [&] { ran.push_back(2); });
    CameraCallsExtensions::DoFocusStay(point);
    CameraCallsExtensions::DoFocusStay(point, [&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Rig().QueuedFocusCount(), 0u);
    EXPECT_FALSE(Rig().IsTransiting());
    h.steps(1);
    EXPECT_FALSE(Brain().is_blending());
    EXPECT_EQ(Live(), &Cam(Rig().forwardCam));
}

TEST_F(CameraRig, AShakeRisesToHalfItsAmplitudeMidwayAndFallsBackForAnyDuration) {
    // Configured: 0.6 s, amplitude 1.5, frequency 2. Frames of 1/60 s.
    for (float duration : {0.0f, 0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(duration);
        const float seconds = duration > 0 ? duration : 0.6f;
        const auto gains = ShakeGains(duration);
        ASSERT_GT(gains.size(), 3u);
        EXPECT_EQ(gains[0], 0) << "the first frame only counts down the frame skipper";
        const auto peak = std::max_element(gains.begin(), gains.end());
        EXPECT_NEAR(*peak, 1.5f * 0.5f, 1.5f / (60 * seconds));
        const float peakAt = static_cast<float>(peak - gains.begin()) / 60.0f;
        EXPECT_NEAR(peakAt, seconds / 2, 2.0f / 60) << "the switch lies half way";
        // No jumps: each frame moves the gain by at most one step of the envelope.
        for (std::size_t i = 1; i < gains.size(); ++i)
            ASSERT_LE(std::fabs(gains[i] - gains[i - 1]), 1.5f / (60 * seconds) + 1e-4f) << "frame " << i;
        EXPECT_EQ(gains.back(), 0);
        EXPECT_EQ(Cam(Rig().forwardCam).middle_rig().noise->frequency_gain, 0);
        EXPECT_EQ(Rig().ShakeProgress(), 0);
    }
    EXPECT_EQ(Cam(Rig().forwardCam).middle_rig().noise->profile, "Handheld Strong");
}

TEST_F(CameraRig, AShakeDuringAShakeComplainsAndKeepsItsProgressAndAViewWithoutNoiseDoesNotShake) {
    CameraManager::ShakeCamera(1.0f, 3.0f, 4.0f);
    h.steps(31);  // the skipped frame and half of the shake
    const float progress = Rig().ShakeProgress();
    ASSERT_NEAR(progress, 0.5f, 0.02f);
    CameraManager::ShakeCamera(1.0f);
    EXPECT_TRUE(h.log().contains("Cannot shake cam as it's already being shaken"));
    EXPECT_EQ(Gain(), 0) << "the old gains are cleared";
    h.steps(2);
    EXPECT_NEAR(Rig().ShakeProgress(), progress + 1 / 60.0f, 1e-4f);
    EXPECT_NEAR(Gain(), 1.5f * (1 - Rig().ShakeProgress()), 1e-4f) << "the configured amplitude now";
    h.steps(60);
    EXPECT_FALSE(Rig().IsShaking());

    Cam(Rig().forwardCam).middle_rig().noise.reset();
    CameraManager::ShakeCamera();
    EXPECT_TRUE(h.log().contains("null"));
    EXPECT_FALSE(Rig().IsShaking());
}

TEST_F(CameraRig, TheControlPointFollowsThePlayerAndTheViewsFollowIt) {
    Player().set_position({2, 0, 5});
    h.steps(1);
    EXPECT_EQ(Rig().cameraControllerPoint->position(), (Vec3{2, 0, 5}));
    // The forward view sits behind the point at its middle orbit.
    const Vec3 cam = Cam(Rig().forwardCam).object().position();
    EXPECT_NEAR(cam.x, 2, 1e-4f);
    EXPECT_NEAR(cam.z, 5 - 6, 1e-4f);
}

TEST_F(CameraRig, WalkingThroughTheViewSwitcherTurnsTheViewAndWalkingBackRestoresIt) {
    // The switcher stands at z 10 facing +z; the player starts behind it.
    auto walk = [&](float fromZ, float toZ) {
        const int frames = 120;
        for (int i = 0; i <= frames; ++i) {
            Player().set_position({0, 0, fromZ + (toZ - fromZ) * static_cast<float>(i) / frames});
            h.steps(1);
        }
    };
    // Coming the other way first, with no entry from behind yet: the remembered view is Forward.
    Player().set_position({0, 0, 16});
    h.steps(2);
    walk(16, 4);
    EXPECT_EQ(CameraManager::CurrentCameraType(), V::Forward);

    walk(4, 16);
    EXPECT_EQ(CameraManager::CurrentCameraType(), V::Right) << "given on entry, kept on exit";
    EXPECT_TRUE(Rig().rightCam.isLive);
    walk(16, 4);
    EXPECT_EQ(CameraManager::CurrentCameraType(), V::Forward);
    EXPECT_TRUE(Rig().forwardCam.isLive);
}

TEST_F(CameraRig, TheAuthoringOperationsCopyMirrorAssignAndRefuseADuplicate) {
    CameraManager& rig = Rig();
    // Mirroring the right view onto the left one: angle 360 - 60, aim x negated.
    rig.rightCam.rotateAroundAngle = 70;
    rig.rightCam.lookAtOffset = {0.8f, 1, 0};
    rig.rightCam.MirrorThisSideCamera();
    EXPECT_EQ(rig.leftCam.rotateAroundAngle, 290);
    EXPECT_EQ(rig.leftCam.lookAtOffset, (Vec3{-0.8f, 1, 0}));
    EXPECT_EQ(Cam(rig.leftCam).x_axis.value, 70);
    EXPECT_TRUE(rig.leftCam.isLive) << "the edited view is shown";
    rig.forwardCam.MirrorThisSideCamera();
    EXPECT_TRUE(h.log().contains("Can't Mirror ForwardCam Property"));
    rig.rightFocusCam.MirrorThisSideFocusCameraToMainSideCam();
    EXPECT_EQ(rig.rightFocusCam.rotateAroundAngle, 70);
    rig.forwardFocusCam.CopyForwardCamera();
    EXPECT_EQ(Cam(rig.forwardFocusCam).field_of_view, 40);

    // The by-value copies leave the caller's holder as it was.
    CineMachineFreeLookerHolder probe = rig.transitionCam;
    rig.CopyRightCamProperties(probe);
    EXPECT_EQ(probe.rotateAroundAngle, rig.transitionCam.rotateAroundAngle);

    rig.UnassignPlayer();
    EXPECT_FALSE(rig.player);
    rig.UnassignPlayer();
    EXPECT_TRUE(h.log().contains("user shouldn't land here"));
    Player().set_position({1, 0, 3});
    rig.AssignPlayer();
    EXPECT_EQ(rig.player.get(), &Player());
    EXPECT_EQ(rig.cameraControllerPoint->position(), (Vec3{1, 0, 3}));

    rig.ShowGameobjects();
    EXPECT_TRUE(rig._gameobjectsAreVisible());

    auto& second = rig.object().add<CameraManager>();
    second.OnAddedOrReset();
    EXPECT_FALSE(second.alive());
    EXPECT_TRUE(h.log().contains("already has a camera manager"));
    EXPECT_EQ(&CameraManager::Rig(), &rig) << "the first rig stays in charge";
}

}  // namespace
