// The camera: projection into the viewport and onto the screen, cull distances
// and which camera is the main one.
#include "platform/camera/camera.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Camera;
using plat::Vec3;

// Places cameras in an otherwise empty scene and checks the numbers they return without stepping a
// frame. Projection goes from world to viewport, where 0..1 spans the view and z is the depth, and
// then to screen pixels; the inverse calls need that depth to recover the point. Main-camera
// selection is queried directly after each change, so it must reflect the current state. The empty
// scene matters there, because the first query expects no camera.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() : h(testsupport::scene_of([](plat::Engine&) {})) { h.boot(); }
    // Creates a new object on every call, so the order of calls is the creation order that
    // main-camera selection depends on.
    Camera& camera(const char* name = "cam", const char* tag = "MainCamera") {
        auto& o = h.engine().create_object(name);
        o.set_tag(tag);
        return o.add<Camera>();
    }
    plat::testing::Harness h;
};

TEST_F(CameraTest, ProjectsIntoTheViewportWithDepth) {
    Camera& cam = camera();
    cam.field_of_view = 90;
    cam.set_screen_size(200, 100);  // aspect 2: half width = 2 × depth, half height = depth
    struct Case {
        Vec3 world, viewport;
    };
    // For {5, 0, 5} the half width is 10, so x = 0.5 + 5 / 20 = 0.75. Viewport y grows upwards,
    // with 1 at the top.
    const Case cases[] = {
        {{0, 0, 5}, {0.5f, 0.5f, 5}},  {{10, 5, 5}, {1, 1, 5}},         // top-right corner, exactly on the edge
        {{-10, -5, 5}, {0, 0, 5}},                                      // bottom-left corner
        {{5, 0, 5}, {0.75f, 0.5f, 5}}, {{0, 0, -3}, {0.5f, 0.5f, -3}},  // behind: negative depth
    };
    for (const auto& c : cases) {
        Vec3 v = cam.world_to_viewport(c.world);
        EXPECT_TRUE(plat::near(v, c.viewport, 1e-5f))
            << c.world.x << "," << c.world.y << "," << c.world.z << " -> " << v.x << "," << v.y << "," << v.z;
    }
    // The viewport point (0.75, 0.5) times 200 × 100 pixels gives (150, 50); depth stays in world
    // units.
    Vec3 s = cam.world_to_screen({5, 0, 5});
    EXPECT_TRUE(plat::near(s, {150, 50, 5}, 1e-3f));
}

TEST_F(CameraTest, FollowsItsObjectsPoseAndRoundTrips) {
    Camera& cam = camera();
    cam.object().set_position({3, 1, -2});
    cam.object().set_euler({10, 40, 0});
    // A point 7 units along the view direction lands in the centre at depth 7, whatever the
    // rotation.
    Vec3 ahead = cam.object().position() + cam.object().forward() * 7.0f;
    EXPECT_TRUE(plat::near(cam.world_to_viewport(ahead), {0.5f, 0.5f, 7}, 1e-4f));
    Vec3 p{4, 2, 6};
    EXPECT_TRUE(plat::near(cam.viewport_to_world(cam.world_to_viewport(p)), p, 1e-3f));
    EXPECT_TRUE(plat::near(cam.screen_to_world(cam.world_to_screen(p)), p, 1e-3f));
    EXPECT_FLOAT_EQ(cam.world_to_viewport(cam.object().position()).z, 0.0f);  // own plane: finite, depth 0
}

TEST_F(CameraTest, TheScreenIsTheDevicesUnlessTheCameraIsGivenOne) {
    Camera& cam = camera();
    h.engine().service<plat::Device>().set_screen({400, 200, 200});
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    EXPECT_TRUE(plat::near(cam.world_to_screen({0, 0, 3}), {200, 100, 3}, 1e-3f));
    // A size given to the camera takes precedence over the device's 400 × 200 until the device
    // screen is chosen again.
    cam.set_screen_size(100, 100);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    cam.set_screen_size(0, 0);  // never a division by zero
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    cam.use_device_screen();
    EXPECT_EQ(cam.screen_width(), 400);
}

TEST_F(CameraTest, CullDistancesDefaultToTheFarPlane) {
    Camera& cam = camera();
    cam.far_clip = 300;
    cam.layer_cull_distances[10] = 50;
    cam.layer_cull_distances[12] = 50;
    // Layer 0 has no distance of its own and so falls back to the far plane's 300.
    EXPECT_FLOAT_EQ(cam.cull_distance(0), 300);
    EXPECT_FLOAT_EQ(cam.cull_distance(10), 50);
    // The limit is inclusive: exactly 50 is still within.
    EXPECT_TRUE(cam.within_cull_distance(12, 50));
    EXPECT_FALSE(cam.within_cull_distance(12, 50.5f));
    // Valid layers are 0 to 31; either side of that throws instead of reading outside the table.
    EXPECT_THROW(cam.cull_distance(32), plat::ArgumentOutOfRange);
    EXPECT_THROW(cam.cull_distance(-1), plat::ArgumentOutOfRange);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstLiveActiveTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    camera("untagged", "Untagged");
    Camera& inactive = camera("inactive");
    inactive.object().set_active(false);
    Camera& first = camera("first");
    Camera& second = camera("second");
    EXPECT_EQ(Camera::main(), &first);
    // Disabling the component is enough to be passed over, even while its object stays active.
    first.set_enabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.set_enabled(true);
    h.engine().destroy(first.object());
    // The destroyed camera is skipped at once, with no step in between; its reference must not be
    // used from here on.
    EXPECT_EQ(Camera::main(h.engine()), &second);
    inactive.object().set_active(true);
    EXPECT_EQ(Camera::main(), &inactive);  // created earlier than `second`
}

}  // namespace
