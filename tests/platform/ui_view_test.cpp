// What the renderer is given of the canvases: every visible widget, in the order
// the pointer finds the topmost one, with its corners on the screen, the colour
// it is drawn in and how much of it a fill shows.
#include "platform/render/ui_view.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/input/pointer.h"
#include "platform/render/sprite_look.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_group.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Object;
using plat::Vec2;

class UiViewTest : public ::testing::Test {
protected:
    UiViewTest() : h(testsupport::scene_of([](plat::Engine&) {})) {
        h.boot();
        canvas = &h.engine().create_object("Canvas");
        canvas->add<plat::Canvas>();
    }
    plat::Image& image(const char* name, Object& parent, Vec2 at, Vec2 size) {
        auto& o = h.engine().create_object(name, &parent);
        auto& r = o.add<plat::UiRect>();
        r.set_size_delta(size);
        r.set_anchored_position(at);
        return o.add<plat::Image>(name);
    }
    plat::UiView view() {
        plat::UiView v;
        plat::collect_ui(h.engine(), v);
        return v;
    }
    plat::testing::Harness h;
    Object* canvas = nullptr;
};

TEST_F(UiViewTest, WidgetsComeInTheOrderThePointerHitsThem) {
    // Canvases go by sort order, whatever their place among the roots.
    canvas->get<plat::Canvas>()->sort_order = 10;
    auto& top = h.engine().create_object("Top");
    top.add<plat::Canvas>().sort_order = 5;
    image("OnTop", top, {0, 0}, {200, 200});
    image("Back", *canvas, {0, 0}, {400, 400});
    auto& front = image("Front", *canvas, {0, 0}, {300, 300});
    image("FrontChild", front.object(), {0, 0}, {100, 100});
    auto v = view();
    ASSERT_EQ(v.items.size(), 4u);
    EXPECT_EQ(*v.items[0].sprite, "OnTop");
    EXPECT_EQ(*v.items[1].sprite, "Back");
    EXPECT_EQ(*v.items[2].sprite, "Front");
    EXPECT_EQ(*v.items[3].sprite, "FrontChild");
    // The last one drawn under the screen's centre is the one a press there reaches.
    EXPECT_EQ(h.engine().service<plat::Pointer>().hit_test({540, 960})->name(), "FrontChild");
}

TEST_F(UiViewTest, CornersAreScreenPixelsThroughTheCanvasScale) {
    // A layout authored for 540 × 960 on the 1080 × 1920 screen is drawn twice as large.
    auto& c = *canvas->get<plat::Canvas>();
    c.reference_resolution = Vec2{540, 960};
    c.sync();
    auto& img = image("Box", *canvas, {100, 50}, {40, 20});
    auto& label = h.engine().create_object("Label", &img.object()).add<plat::Text>("满");
    label.font_size = 30;
    auto v = view();
    ASSERT_EQ(v.items.size(), 2u);
    const auto& box = v.items[0];
    EXPECT_NEAR(box.corners[0].x, 540 + 2 * (100 - 20), 1e-3f);
    EXPECT_NEAR(box.corners[0].y, 960 + 2 * (50 - 10), 1e-3f);
    EXPECT_NEAR(box.corners[2].x, 540 + 2 * (100 + 20), 1e-3f);
    EXPECT_NEAR(box.width(), 80, 1e-3f);
    EXPECT_NEAR(box.height(), 40, 1e-3f);
    EXPECT_EQ(v.items[1].kind, plat::UiItem::Kind::Text);
    EXPECT_NEAR(v.items[1].text_px, 60, 1e-3f);
    EXPECT_FALSE(v.items[1].sized);
    EXPECT_EQ(v.screen, (Vec2{1080, 1920}));
}

TEST_F(UiViewTest, GroupsFadeAndHideAndFillsCut) {
    auto& group = h.engine().create_object("Group", canvas);
    auto& g = group.add<plat::WidgetGroup>();
    auto& faded = image("Faded", group, {}, {100, 100});
    faded.set_color({1, 0, 0, 0.8f});
    g.alpha = 0.5f;
    auto& gone = h.engine().create_object("Gone", canvas);
    gone.add<plat::WidgetGroup>().alpha = 0;
    image("Invisible", gone, {}, {100, 100});
    auto& bar = image("HealthFill", *canvas, {0, 0}, {400, 40});
    bar.set_fill_amount(0.25f);
    auto& column = image("Column", *canvas, {0, 0}, {40, 400});
    column.set_fill_amount(0.5f);
    auto v = view();
    ASSERT_EQ(v.items.size(), 3u);
    EXPECT_NEAR(v.items[0].colour.a, 0.4f, 1e-5f);
    EXPECT_TRUE(v.items[0].coloured);
    EXPECT_FALSE(v.items[1].coloured);
    // A wide bar fills from the left, a tall one from the bottom.
    auto wide = plat::filled_corners(v.items[1]);
    EXPECT_NEAR(wide[1].x - wide[0].x, 100, 1e-3f);
    EXPECT_NEAR(wide[3].y - wide[0].y, 40, 1e-3f);
    auto tall = plat::filled_corners(v.items[2]);
    EXPECT_NEAR(tall[3].y - tall[0].y, 200, 1e-3f);
    EXPECT_NEAR(tall[1].x - tall[0].x, 40, 1e-3f);
}

TEST_F(UiViewTest, TheSafeAreaIsTheDevicesAndEmptyTextIsSkipped) {
    plat::ScreenInfo s;
    s.safe_area_height = 1800;
    h.engine().service<plat::Device>().set_screen(s);
    h.engine().create_object("Empty", canvas).add<plat::Text>("");
    image("Plain", *canvas, {}, {10, 10}).sprite.clear();
    auto v = view();
    EXPECT_EQ(v.safe_area.max.y, 1800);
    ASSERT_EQ(v.items.size(), 1u);
    EXPECT_TRUE(v.items[0].sprite->empty());
}

// Each image carries its sprite's authored look, found by its id; an id the game gave no look has none.
TEST_F(UiViewTest, ImagesCarryTheLookTheirSpriteIdNames) {
    image("Plain", *canvas, {0, 0}, {100, 100});
    EXPECT_EQ(view().items[0].look, nullptr);  // no book yet: nothing is made for the asking
    EXPECT_FALSE(h.engine().has_service<plat::SpriteBook>());
    h.engine().service<plat::SpriteBook>().add("Gear", {plat::Tile::Disc, {0.5f, 0.3f, 0.9f}, plat::Icon::Gear});
    image("Gear", *canvas, {0, 0}, {100, 100});
    const auto v = view();
    ASSERT_EQ(v.items.size(), 2u);
    EXPECT_EQ(v.items[0].look, nullptr);
    ASSERT_NE(v.items[1].look, nullptr);
    EXPECT_EQ(v.items[1].look->icon, plat::Icon::Gear);
}

}  // namespace
