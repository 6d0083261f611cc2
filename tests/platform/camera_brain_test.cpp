// The live-camera rule, blends between live cameras and the brain's default blend.
#include "platform/camera/camera_brain.h"

#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/camera/free_look.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Blend;
using plat::CameraBrain;
using plat::Engine;
using plat::Object;
using plat::Vec3;
using plat::VirtualCamera;

struct Rig {
    CameraBrain* brain = nullptr;
    Object* a = nullptr;  // shown at start
    Object* b = nullptr;  // hidden at start
    Object* c = nullptr;  // hidden at start
};

// Main camera plus three cameras at x = 0, 10, 20; `b_priority` for b, 10 for the others.
plat::testing::Harness::Install three_cameras(Rig& rig, int b_priority = 10, Blend blend = Blend::cut()) {
    return testsupport::scene_of([&rig, b_priority, blend](Engine& e) {
        Object& main = e.create_object("Main Camera");
        main.set_tag("MainCamera");
        main.add<plat::Camera>();
        rig.brain = &main.add<CameraBrain>();
        rig.brain->default_blend = blend;
        float x = 0;
        for (Object** slot : {&rig.a, &rig.b, &rig.c}) {
            Object& o = e.create_object("cam");
            o.set_position({x, 1, -5});
            x += 10;
            auto& cam = o.add<VirtualCamera>();
            if (slot == &rig.b) {
                cam.priority = b_priority;
                cam.field_of_view = 40;
            }
            if (slot != &rig.a) o.set_active(false);
            *slot = &o;
        }
    });
}

plat::testing::HarnessOptions tenth_steps() {
    plat::testing::HarnessOptions o;
    o.real_dt = 0.1;
    return o;
}

VirtualCamera* live(const Rig& r) { return r.brain->live_camera().get(); }
VirtualCamera* cam(Object* o) { return o->get<VirtualCamera>(); }

TEST(CameraLiveness, HighestPriorityWinsAndTiesGoToTheMostRecentlyShown) {
    Rig r;
    plat::testing::Harness h(three_cameras(r));
    h.boot();
    h.steps(1);
    EXPECT_EQ(live(r), cam(r.a));
    EXPECT_FLOAT_EQ(r.brain->object().position().x, 0.0f);

    r.b->set_active(true);  // same priority, shown later: takes over while a stays shown
    h.steps(1);
    EXPECT_EQ(live(r), cam(r.b));
    EXPECT_TRUE(cam(r.a)->shown());
    EXPECT_FLOAT_EQ(r.brain->object().position().x, 10.0f);

    r.a->set_active(true);  // already shown: not a new showing, twice changes nothing
    h.steps(1);
    EXPECT_EQ(live(r), cam(r.b));

    r.a->set_active(false);  // hiding and showing again is a new showing
    r.a->set_active(true);
    h.steps(1);
    EXPECT_EQ(live(r), cam(r.a));

    cam(r.c)->priority = 11;  // a higher priority beats recency
    r.c->set_active(true);
    r.b->set_active(false);
    r.b->set_active(true);
    h.steps(1);
    EXPECT_EQ(live(r), cam(r.c));

    h.engine().destroy(*r.c);  // a destroyed live camera hands over to the next in line
    h.steps(1);
    EXPECT_EQ(live(r), cam(r.b));
}

TEST(CameraLiveness, HigherPriorityCameraHiddenInTheSceneStaysOutOfCharge) {
    Rig r;
    plat::testing::Harness h(three_cameras(r, /*b_priority=*/20));
    h.boot();
    h.steps(2);
    EXPECT_EQ(live(r), cam(r.a));
    r.b->set_active(true);
    h.steps(1);
    EXPECT_EQ(live(r), cam(r.b));
    r.b->set_active(false);
    h.steps(1);
    EXPECT_EQ(live(r), cam(r.a));
}

TEST(CameraBlend, BlendsInGameTimeAndStandsStillAtTimeScaleZero) {
    Rig r;
    plat::testing::Harness h(three_cameras(r, 10, Blend::linear(1.0f)), tenth_steps());
    h.boot();
    h.steps(1);  // the first live camera is cut to, never blended into
    EXPECT_FALSE(r.brain->is_blending());
    EXPECT_FLOAT_EQ(r.brain->object().position().x, 0.0f);

    r.b->set_active(true);
    h.steps(1);  // the switch frame starts the blend at the old view
    EXPECT_TRUE(r.brain->is_blending());
    EXPECT_EQ(r.brain->outgoing_camera().get(), cam(r.a));
    EXPECT_NEAR(r.brain->object().position().x, 0.0f, 1e-4);
    h.steps(5);
    EXPECT_NEAR(r.brain->blend_progress(), 0.5f, 1e-4);
    EXPECT_NEAR(r.brain->object().position().x, 5.0f, 1e-3);
    EXPECT_NEAR(plat::Camera::main(h.engine())->field_of_view, 50.0f, 1e-3);  // the lens blends too

    h.engine().time().set_time_scale(0);
    h.steps(10);
    EXPECT_NEAR(r.brain->object().position().x, 5.0f, 1e-3);
    h.engine().time().set_time_scale(1);
    h.steps(5);
    EXPECT_FALSE(r.brain->is_blending());
    EXPECT_FLOAT_EQ(r.brain->object().position().x, 10.0f);
}

TEST(CameraBlend, InterruptedBlendContinuesFromTheCurrentView) {
    Rig r;
    plat::testing::Harness h(three_cameras(r, 10, Blend::linear(1.0f)), tenth_steps());
    h.boot();
    h.steps(1);
    r.b->set_active(true);
    h.steps(6);  // halfway to b: x = 5
    r.c->set_active(true);
    h.steps(1);
    EXPECT_EQ(live(r), cam(r.c));
    EXPECT_NEAR(r.brain->object().position().x, 5.0f, 1e-3);  // no jump back to a or b
    h.steps(5);
    EXPECT_NEAR(r.brain->object().position().x, 12.5f, 1e-3);  // halfway from 5 to 20
}

TEST(CameraBlend, StylesShapeTheWeight) {
    struct Case {
        Blend blend;
        float at_quarter;
    };
    const Case cases[] = {
        {Blend::cut(), 1.0f},
        {Blend::linear(1.0f), 0.25f},
        {Blend::ease_in_out(1.0f), 0.15625f},
        {Blend::custom(1.0f, [](float t) { return t * t; }), 0.0625f},
        {Blend::custom(1.0f, {}), 0.25f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.blend.weight(0.25f), c.at_quarter, 1e-6);
}

TEST(CameraBlend, CodeOverwritesTheDefaultBlendUntilTheSceneReloads) {
    Rig r;
    plat::testing::Harness h(three_cameras(r, 10, Blend::ease_in_out(2.0f)), tenth_steps());
    h.boot();
    h.steps(1);
    r.brain->default_blend = Blend::linear(0.3f);
    r.b->set_active(true);
    h.steps(1);
    EXPECT_TRUE(r.brain->is_blending());
    h.steps(3);
    EXPECT_FALSE(r.brain->is_blending());  // 0.3 s, not the authored 2 s
    EXPECT_FLOAT_EQ(r.brain->object().position().x, 10.0f);

    h.engine().load_scene(0);
    h.steps(1);  // the new scene's brain has the authored blend again
    EXPECT_EQ(r.brain->default_blend.style, plat::BlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(r.brain->default_blend.time, 2.0f);
}

TEST(VirtualCameraPose, FollowsAndLooksAtItsTargets) {
    Object* target = nullptr;
    VirtualCamera* vcam = nullptr;
    CameraBrain* brain = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        brain = &e.create_object("Main Camera").add<CameraBrain>();
        target = &e.create_object("heroine");
        vcam = &e.create_object("run cam").add<VirtualCamera>();
        vcam->follow_offset = {0, 3, -4};
        vcam->set_follow(target);
        vcam->set_look_at(target);
    }));
    h.boot();
    target->set_position({1, 0, 20});
    h.steps(1);
    EXPECT_TRUE(plat::near(brain->object().position(), {1, 3, 16}));
    EXPECT_TRUE(plat::near(vcam->object().position(), {1, 3, 16}));  // the camera's own object moves along
    Vec3 fwd = brain->object().forward();
    EXPECT_TRUE(plat::near(fwd, plat::normalized(Vec3{0, -3, 4})));

    h.engine().destroy(*target);  // a dead target: the camera stays where it was
    h.steps(1);
    EXPECT_TRUE(plat::near(brain->object().position(), {1, 3, 16}));
}

TEST(FreeLookCamera, OrbitsItsTargetAndAimsAtTheTrackedOffset) {
    Object* target = nullptr;
    plat::FreeLookCamera* fl = nullptr;
    CameraBrain* brain = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        brain = &e.create_object("Main Camera").add<CameraBrain>();
        e.create_object("plain").add<VirtualCamera>().priority = 10;
        target = &e.create_object("point");
        fl = &e.create_object("Forward_Camera").add<plat::FreeLookCamera>();
        fl->priority = 15;
        fl->orbits[plat::FreeLookCamera::Middle] = {2.0f, 5.0f};
        fl->x_axis = {270.0f, 270.0f, 270.0f};  // locked, three quarter turns: from behind (-z) round to +x
        fl->middle_rig().aim.tracked_object_offset = {0, 1, 0};
        fl->middle_rig().noise = plat::FreeLookCamera::Noise{"6D Shake", 0, 0};
        fl->set_follow(target);
        fl->set_look_at(target);
    }));
    h.boot();
    h.steps(1);
    EXPECT_EQ(brain->live_camera().get(), fl);
    EXPECT_TRUE(plat::near(brain->object().position(), {5, 2, 0}, 1e-3f));
    EXPECT_TRUE(plat::near(brain->object().forward(), plat::normalized(Vec3{-5, -1, 0}), 1e-3f));

    fl->y_axis_value = 1.0f;  // the top orbit
    h.steps(1);
    EXPECT_TRUE(plat::near(brain->object().position(), {1.75f, 4.5f, 0}, 1e-3f));
}

}  // namespace
