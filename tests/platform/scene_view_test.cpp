// What the renderer is given of the scene: the matrices agree with the camera's
// own projection, and only the visuals a player could see are listed, in the
// order they must be drawn.
#include "platform/render/scene_view.h"

#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/render/look.h"
#include "platform/render/mat4.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Color;
using plat::Shape;
using plat::Vec3;
using plat::Visual;

class SceneViewTest : public ::testing::Test {
protected:
    SceneViewTest() : h(testsupport::scene_of([](plat::Engine&) {})) {
        h.boot();
        auto& o = h.engine().create_object("cam");
        o.set_tag(plat::Camera::kMainCameraTag);
        o.set_position({0, 2, -5});
        o.set_euler({15, 0, 0});
        cam = &o.add<plat::Camera>();
        cam->set_screen_size(1080, 1920);
        cam->far_clip = 100;
    }
    plat::Object& shape(const char* name, Vec3 at, Color c = Color::white(), plat::Object* parent = nullptr) {
        auto& o = h.engine().create_object(name, parent);
        o.set_position(at);
        visuals.push_back(&o.add<Visual>(Shape::Box, Vec3{1, 2, 1}, c));
        return o;
    }
    plat::SceneView view() {
        plat::SceneView v;
        plat::collect_scene(h.engine(), *cam, v);
        return v;
    }
    plat::testing::Harness h;
    plat::Camera* cam = nullptr;
    std::vector<Visual*> visuals;
};

// The clip-space projection the card draws with lands points where the camera
// says they are, so captions, the canvases and the pointer all agree with the picture.
TEST_F(SceneViewTest, ProjectsPointsWhereTheCameraDoes) {
    cam->object().set_euler({20, -30, 5});
    plat::SceneView v = view();
    for (Vec3 p : {Vec3{0, 0, 10}, Vec3{3, -1, 8}, Vec3{-6, 4, 30}, Vec3{1, 1, 90}}) {
        Vec3 ndc = v.view_projection.project(p);
        Vec3 vp = cam->world_to_viewport(p);
        EXPECT_NEAR(ndc.x * 0.5f + 0.5f, vp.x, 1e-4f);
        EXPECT_NEAR(ndc.y * 0.5f + 0.5f, vp.y, 1e-4f);
        EXPECT_NEAR(v.view.transform_point(p).z, vp.z, 1e-3f);
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
    }
}

TEST_F(SceneViewTest, ModelMatricesPlaceTheShapeLikeTheTransform) {
    auto& parent = h.engine().create_object("parent");
    parent.set_position({1, 0, 10});
    parent.set_euler({0, 30, 0});
    parent.set_local_scale({2, 1, 1});
    auto& child = shape("child", {0, 0, 0}, Color::white(), &parent);
    child.set_local_position({0.5f, 1, 0});
    child.set_local_euler({0, 0, 45});
    auto v = view();
    ASSERT_EQ(v.opaque.size(), 1u);
    // A corner of the unit shape, scaled by the visual's size, is the object's local point.
    for (Vec3 corner : {Vec3{0.5f, 0.5f, 0.5f}, Vec3{-0.5f, 0.5f, -0.5f}}) {
        Vec3 local = plat::scale(corner, visuals.back()->size);
        EXPECT_TRUE(plat::near(v.opaque[0].model.transform_point(corner), child.transform_point(local), 1e-4f));
    }
}

TEST_F(SceneViewTest, ListsOnlyWhatCanBeSeen) {
    shape("ahead", {0, 0, 10});
    shape("behind", {0, 0, -20});
    shape("far off to the side", {80, 0, 10});
    shape("past the far clip", {0, 0, 200});
    auto& hidden_parent = h.engine().create_object("hidden");
    shape("under an inactive parent", {0, 0, 10}, Color::white(), &hidden_parent);
    hidden_parent.set_active(false);
    shape("disabled", {0, 0, 12});
    visuals.back()->set_enabled(false);
    // Decoration on layer 12 is dropped past 30 units, though the far clip is 100.
    cam->layer_cull_distances[12] = 30;
    shape("near decoration", {2, 0, 20}).set_layer(12);
    shape("far decoration", {2, 0, 40}).set_layer(12);
    auto v = view();
    EXPECT_EQ(v.opaque.size(), 2u);  // "ahead" and "near decoration"
    EXPECT_EQ(v.culled, 4u);         // the inactive and the disabled are not even considered
}

TEST_F(SceneViewTest, SeeThroughShapesComeFarToNearAfterTheOpaque) {
    shape("near glass", {0, 0, 8}, {1, 1, 1, 0.5f});
    shape("wall", {0, 0, 30});
    shape("far glass", {0, 0, 25}, {1, 1, 1, 0.5f});
    auto v = view();
    ASSERT_EQ(v.transparent.size(), 2u);
    EXPECT_GT(v.transparent[0].depth, v.transparent[1].depth);
    EXPECT_EQ(v.opaque.size(), 1u);
}

TEST_F(SceneViewTest, GoodAndBadAreTintedAndOnlySignsHaveCaptions) {
    auto& gate = shape("gate", {0, 0, 10}, {0.5f, 0.5f, 0.5f});
    visuals.back()->shape = Shape::Marker;
    visuals.back()->verdict = plat::Verdict::Good;
    visuals.back()->label = "Date Dress";
    shape("bin", {1, 0, 10}, {0.5f, 0.5f, 0.5f});
    visuals.back()->verdict = plat::Verdict::Bad;
    visuals.back()->label = "Trash";  // a box is no sign: nothing is written on it
    auto v = view();
    ASSERT_EQ(v.opaque.size(), 2u);
    const Color good = v.opaque[0].colour, bad = v.opaque[1].colour;
    EXPECT_GT(good.g, good.r);
    EXPECT_GT(bad.r, bad.g);
    ASSERT_EQ(v.captions.size(), 1u);
    EXPECT_EQ(*v.captions[0].text, "Date Dress");
    EXPECT_TRUE(plat::near(v.captions[0].centre, gate.position(), 1e-4f));
    EXPECT_NEAR(v.captions[0].height, 2.0f, 1e-4f);
}

// An authored look is drawn part by part: each part placed in the look's
// units, scaled with the visual, in its colour times the visual's, tinted by
// its verdict; a figure's shadow lies flat at its pivot, see-through.
TEST_F(SceneViewTest, ALookIsDrawnPartByPartWithItsShadow) {
    const auto skirt = plat::make_profile({{0.2f, 0.5f}, {0.5f, -0.5f}});
    const auto look = plat::make_look({
        {Shape::Sphere, {0, 1.5f, 0}, {0.5f, 0.5f, 0.5f}, {1, 0.8f, 0.7f}},
        plat::LookPart{skirt, {0, 0.8f, 0}, {0.8f, 0.6f, 0.8f}, {1, 0.4f, 0.6f}}
            .turned({0, 90, 0})
            .shaded_from({0.5f, 0.2f, 0.3f}),
        {Shape::Fan, {0, 1, -0.3f}, {1, 1, 1}, {1, 1, 1}},  // no profile: nothing to draw
    });
    auto& figure = h.engine().create_object("figure");
    figure.set_position({1, 0, 10});
    auto& v = figure.add<Visual>(look);
    v.size = {2, 2, 2};
    v.colour = {1, 1, 1, 1};
    v.shadow = {0.4f, 0.3f};
    const auto seen = view();
    ASSERT_EQ(seen.opaque.size(), 2u);
    const plat::DrawItem& head = seen.opaque[0];
    EXPECT_EQ(head.shape, Shape::Sphere);
    EXPECT_TRUE(plat::near(head.model.translation(), {1, 3, 10}, 1e-4f));
    EXPECT_TRUE(plat::near(head.model.transform_point({0.5f, 0, 0}), {1.5f, 3, 10}, 1e-4f));
    const plat::DrawItem& dress = seen.opaque[1];
    EXPECT_EQ(dress.profile, skirt.get());
    // Turned a quarter about y: the part's x no longer runs along the world's.
    EXPECT_NEAR(dress.model.transform_vector({1, 0, 0}).x, 0, 1e-4f);
    EXPECT_NEAR(dress.lower.r, 0.5f, 1e-4f);
    EXPECT_NEAR(dress.colour.g, 0.4f, 1e-4f);
    ASSERT_EQ(seen.transparent.size(), 1u);
    const plat::DrawItem& shadow = seen.transparent[0];
    EXPECT_EQ(shadow.shape, Shape::Disc);
    EXPECT_LT(shadow.colour.a, 0.5f);
    EXPECT_NEAR(shadow.model.translation().y, plat::kShadowLift, 1e-5f);
    EXPECT_NEAR(shadow.model.transform_vector({1, 0, 0}).x, 0.8f, 1e-4f);  // the oval's full width
    EXPECT_NEAR(shadow.model.transform_vector({0, 0, 1}).z, 0.6f, 1e-4f);

    v.verdict = plat::Verdict::Bad;
    const Color tinted = view().opaque[1].colour;
    EXPECT_GT(tinted.r - tinted.g, dress.colour.r - dress.colour.g);
    // Out of view as a whole: a look is culled by the sphere around all its parts.
    figure.set_position({0, 0, -30});
    EXPECT_TRUE(view().opaque.empty());
}

// The sky is no mesh: its colours become the backdrop's, and a scene without one has the default sky.
TEST_F(SceneViewTest, TheSkyVisualGivesTheBackdropItsColours) {
    EXPECT_EQ(view().sky.top, plat::Sky{}.top);
    auto& night = h.engine().create_object("night");
    auto& sky = night.add<Visual>(Shape::Sky, Vec3{400, 400, 400}, Color{0.05f, 0.05f, 0.2f});
    sky.lower = Color{0.3f, 0.2f, 0.4f};
    const auto v = view();
    EXPECT_TRUE(v.opaque.empty() && v.transparent.empty());
    EXPECT_EQ(v.sky.top, (Color{0.05f, 0.05f, 0.2f}));
    EXPECT_EQ(v.sky.horizon, (Color{0.3f, 0.2f, 0.4f}));
    night.set_active(false);
    EXPECT_EQ(view().sky.horizon, plat::Sky{}.horizon);
}

}  // namespace
