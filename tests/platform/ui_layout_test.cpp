// Widget layout on a screen-space canvas: anchored and world positions agree.
#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/testing/harness.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Engine;
using plat::Object;
using plat::UiRect;
using plat::Vec2;
using plat::Vec3;

// Adds a widget with both anchors at one point. Its pivot then lies at the parent's bottom left
// corner plus anchor times parent size plus pos, which is how the expected positions in these
// tests are worked out. The scene owns the widget; callers get only a reference.
UiRect& widget(Engine& e, Object& parent, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 pos) {
    auto& r = e.create_object("w", &parent).add<UiRect>();
    r.set_anchor(anchor);
    r.set_pivot(pivot);
    r.set_size_delta(size);
    r.set_anchored_position(pos);
    return r;
}

// The pointers are null until the scene installer has run, and they point at components owned by
// the scene, so they are good only while those live.
struct Layout {
    plat::Canvas* canvas = nullptr;
    UiRect* corner = nullptr;  // bottom left, pivot bottom left, at (10, 20)
    UiRect* top_right = nullptr;
    UiRect* panel = nullptr;   // centred, 600 x 400
    UiRect* inside = nullptr;  // child of panel, anchored to its left edge
};

// The installer keeps a reference to l and fills it when the scene is built. The Layout must
// therefore outlive the harness, which is why the tests declare it first.
plat::testing::Harness::Install layout_scene(Layout& l) {
    return testsupport::scene_of([&l](Engine& e) {
        Object& root = e.create_object("Canvas");
        l.canvas = &root.add<plat::Canvas>();
        l.canvas->sync();
        l.corner = &widget(e, root, {0, 0}, {0, 0}, {50, 50}, {10, 20});
        l.top_right = &widget(e, root, {1, 1}, {1, 1}, {50, 50}, {-10, -10});
        l.panel = &widget(e, root, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400}, {0, 100});
        l.inside = &widget(e, l.panel->object(), {0, 0.5f}, {0, 0.5f}, {100, 40}, {25, 0});
    });
}

TEST(UiLayout, AnchoredPositionsMapToScreenPixels) {
    Layout l;
    plat::testing::Harness h(layout_scene(l));
    h.boot();
    // The expected pixels below assume a screen of 1080 x 1920, so a different width stops the
    // test here.
    ASSERT_EQ(plat::Screen::width(), 1080);
    EXPECT_TRUE(plat::near(l.corner->world_position(), {10, 20, 0}));
    EXPECT_TRUE(plat::near(l.top_right->world_position(), {1070, 1910, 0}));
    // The panel's anchor is the screen centre (540, 960), and the offset of 100 lifts it to 1060.
    // Its left edge is at 540 - 300 = 240, which is where the next widget is anchored.
    EXPECT_TRUE(plat::near(l.panel->world_position(), {540, 1060, 0}));
    EXPECT_TRUE(plat::near(l.inside->world_position(), {540 - 300 + 25, 1060, 0}));

    // Placing a widget by world position reads back as the matching anchored position.
    l.inside->set_world_position(l.corner->world_position());
    Vec2 a = l.inside->anchored_position();
    // The anchor point is (240, 1060) in the world, so world (10, 20) reads back as (-230, -1040).
    EXPECT_NEAR(a.x, 10 - (540 - 300), 1e-3);
    EXPECT_NEAR(a.y, 20 - 1060, 1e-3);
    // Setting x alone must leave y where the world placement put it.
    l.inside->set_anchored_x(0);
    EXPECT_NEAR(l.inside->world_position().x, 240, 1e-3);
    EXPECT_NEAR(l.inside->world_position().y, 20, 1e-3);
}

TEST(UiLayout, StretchedAnchorsSizeWithTheParentAndKeepPositionsOnResize) {
    Layout l;
    UiRect* bar = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        Object& root = e.create_object("Canvas");
        l.canvas = &root.add<plat::Canvas>();
        l.canvas->sync();
        l.panel = &widget(e, root, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400}, {0, 100});
        bar = &e.create_object("bar", &l.panel->object()).add<UiRect>();
        bar->set_anchors({0, 0}, {1, 0});  // full width of the panel, along its bottom
        bar->set_pivot({0.5f, 0});
        // On a stretched axis the size delta is added to the span between the anchors: 600 - 20 =
        // 580 wide. The vertical anchors coincide, so the height is simply 30.
        bar->set_size_delta({-20, 30});
        bar->set_anchored_position({0, 5});
        l.corner = &widget(e, root, {0, 0}, {0, 0}, {50, 50}, {10, 20});
        l.top_right = &widget(e, root, {1, 1}, {1, 1}, {50, 50}, {-10, -10});
    }));
    h.boot();
    EXPECT_NEAR(bar->size().x, 580, 1e-3);
    EXPECT_NEAR(bar->size().y, 30, 1e-3);
    EXPECT_TRUE(plat::near(bar->world_position(), {540, 1060 - 200 + 5, 0}));
    // The bar covers x from 540 - 290 = 250 to 830 and y from 865 to 895, so the two points lie 5
    // pixels either side of its left edge.
    EXPECT_TRUE(bar->contains_world_point({255, 870, 0}));
    EXPECT_FALSE(bar->contains_world_point({245, 870, 0}));

    l.panel->set_size_delta({800, 400});  // the bar grows with the panel and stays at its anchored place
    EXPECT_NEAR(bar->size().x, 780, 1e-3);
    EXPECT_NEAR(bar->anchored_position().y, 5, 1e-3);

    h.engine().service<plat::Device>().set_screen({720, 1280, 1200});
    h.steps(2);  // the canvas follows the screen; anchored positions stay
    EXPECT_TRUE(plat::near(l.top_right->world_position(), {710, 1270, 0}));
    EXPECT_TRUE(plat::near(l.corner->world_position(), {10, 20, 0}));
    // The new centre is (360, 640), and the panel keeps its offset of 100 above it.
    EXPECT_TRUE(plat::near(l.panel->world_position(), {360, 740, 0}));
}

TEST(UiLayout, ReferenceResolutionScalesTheLayout) {
    plat::Canvas* canvas = nullptr;
    UiRect* w = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        // The screen is set before the canvas exists, so the first sync already sees the small
        // size.
        e.service<plat::Device>().set_screen({540, 960, 960});
        Object& root = e.create_object("Canvas");
        canvas = &root.add<plat::Canvas>();
        canvas->reference_resolution = Vec2{1080, 1920};
        canvas->sync();
        w = &widget(e, root, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {530, -280});
    }));
    h.boot();
    EXPECT_FLOAT_EQ(canvas->scale_factor(), 0.5f);
    // The size is in reference units, not in screen pixels.
    EXPECT_NEAR(canvas->size().x, 1080, 1e-3);
    // Offsets shrink by the scale factor: 530 becomes 265 and -280 becomes -140, counted from the
    // screen centre (270, 480).
    EXPECT_TRUE(plat::near(w->world_position(), {270 + 265, 480 - 140, 0}, 1e-3f));
    // The 100 units are 50 pixels on screen, so the right edge is 25 pixels from the centre: 24 is
    // inside and 26 is outside.
    EXPECT_TRUE(w->contains_world_point({535 + 24, 340, 0}));  // 48 px wide on screen
    EXPECT_FALSE(w->contains_world_point({535 + 26, 340, 0}));
}

TEST(UiLayout, ScreenAxisRotationReadsBackFrom0To360) {
    Layout l;
    plat::testing::Harness h(layout_scene(l));
    h.boot();
    l.inside->set_z_rotation(-20);  // world rotation
    EXPECT_NEAR(l.inside->z_rotation(), 340, 1e-3);
    // The panel is not turned yet, so the world and local angles agree.
    EXPECT_NEAR(l.inside->local_z_rotation(), 340, 1e-3);

    l.panel->set_local_z_rotation(30);  // under a turned parent, world and local differ
    // World 10 under a parent at 30 is local -20, which reads as 340.
    l.inside->set_z_rotation(10);
    EXPECT_NEAR(l.inside->local_z_rotation(), 340, 1e-3);
    // 340 + 25 wraps past 360 to 5 locally, and the parent's 30 makes it 35 in the world.
    l.inside->rotate_z(25);
    EXPECT_NEAR(l.inside->local_z_rotation(), 5, 1e-3);
    EXPECT_NEAR(l.inside->z_rotation(), 35, 1e-3);
}

}  // namespace
