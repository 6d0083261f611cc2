// Where the interface puts things, read off the picture a renderer is handed:
// the progress fill inside its track, the health bar in its status colour, the
// band under the needle marked with what stopping it there pays, and a main menu
// that leaves the heroine in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/ui/button_names.h"
#include "interface/UIScalerHandler.h"
#include "platform/camera/camera.h"
#include "platform/core/text.h"
#include "platform/render/scene_view.h"
#include "platform/render/sprite_look.h"
#include "platform/render/ui_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "tests/interface/game_fixture.h"

namespace {

using plat::Vec2;
namespace buttons = content::ui::buttons;

// Starts inside out, with min above max, so the first point added becomes both corners. A box
// given no points overlaps nothing, yet counts as inside any ordinary box.
struct Box {
    Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    void add(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // The slack lets an edge stick out by up to half a unit by default, so rounding in the layout
    // does not fail a test.
    bool inside(const Box& outer, float slack = 0.5f) const {
        return min.x >= outer.min.x - slack && min.y >= outer.min.y - slack && max.x <= outer.max.x + slack &&
               max.y <= outer.max.y + slack;
    }
    // Strict comparisons: boxes that only share an edge do not overlap.
    bool overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// The upright box around four corners; for a turned item it is larger than the item itself.
Box box_of(const std::array<Vec2, 4>& corners) {
    Box b;
    for (Vec2 c : corners) b.add(c);
    return b;
}

class InterfaceLayout : public uitest::Game {
protected:
    // Collects the interface afresh at each call, so a picture taken before a step does not show
    // what the step changed.
    plat::UiView Picture() {
        plat::UiView view;
        plat::collect_ui(h.engine(), view);
        return view;
    }
    // The drawn item of a widget; none when it is not drawn.
    static const plat::UiItem* ItemOf(const plat::UiView& view, const plat::Object& widget) {
        // Matched by the address of the widget's own sprite or text string, not by its value, so
        // two widgets showing the same words stay apart. The result points into the view's items
        // and must not outlive the view.
        const auto* image = widget.get<plat::Image>();
        const auto* text = widget.get<plat::Text>();
        for (const plat::UiItem& item : view.items)
            if ((image && item.sprite == &image->sprite) || (text && item.text == &text->text())) return &item;
        return nullptr;
    }
    plat::Object& Find(const char* path) {
        plat::Object* o = Ui().object().find(path);
        // Throws because a fatal gtest assertion cannot be used in a function that returns a
        // value.
        if (!o) throw std::runtime_error(std::string("no ") + path);
        return *o;
    }
};

TEST_F(InterfaceLayout, TheProgressFillGrowsInsideItsTrackWithTheLevelNumbersAtItsEnds) {
    Boot(3);
    ASSERT_TRUE(Press(buttons::Play));
    h.steps(90);  // the display has faded in
    plat::Object& heroine = MovementController::Instance()->object();
    const float start = heroine.position().z;
    const float finish = h.engine().find_with_tag("Finish")->position().z + 6;  // the finale's end point
    plat::Object& bar = Find("GameplayPanel/LevelProgress");
    for (float share : {0.1f, 0.5f, 0.9f}) {
        SCOPED_TRACE(share);
        // Puts her at a share of the run from where she stood at the start: with a start of 0 and
        // a finish of 200, a share of 0.5 puts her at 100.
        heroine.set_position({0, heroine.position().y, start + share * (finish - start)});
        h.steps(2);
        const plat::UiView view = Picture();
        const plat::UiItem* track = ItemOf(view, *bar.find("Track"));
        const plat::UiItem* fill = ItemOf(view, *bar.find("Fill"));
        ASSERT_TRUE(track && fill);
        const Box shown = box_of(plat::filled_corners(*fill));
        EXPECT_TRUE(shown.inside(box_of(track->corners)));
        // The shown part is measured against the fill's whole width, so a share of 0.1 passes
        // between 0.05 and 0.15.
        EXPECT_NEAR((shown.max.x - shown.min.x) / fill->width(), share, 0.05f) << "the fill shows how far she ran";
    }
    // The temporary picture lives until the end of this statement, long enough for the box to copy
    // the corners out.
    const Box track = box_of(ItemOf(Picture(), *bar.find("Track"))->corners);
    plat::Object& here = *bar.find("LevelNo");
    plat::Object& next = *bar.find("NextLevelNo");
    EXPECT_EQ(here.get<plat::Text>()->text(), "3");
    EXPECT_EQ(next.get<plat::Text>()->text(), "4");
    EXPECT_NEAR(here.position().x, track.min.x, 60);
    EXPECT_NEAR(next.position().x, track.max.x, 60);
}

TEST_F(InterfaceLayout, TheHealthBarFillsInItsStatusColourUnderItsHeart) {
    Boot(2);
    ASSERT_TRUE(Press(buttons::Play));
    h.steps(90);
    plat::Object& bar = Find("GameplayPanel/HealthBar");
    for (float health : {15.0f, 50.0f, 90.0f}) {
        SCOPED_TRACE(health);
        // The default is set first, since the next call starts her health from it.
        Stats().healthDefaultValue = health;
        Stats().SetInitialHealthValue();
        h.steps(20);
        const plat::UiView view = Picture();
        // In this bar the item named Track carries the fill amount, unlike the progress bar, where
        // Track is the background.
        const plat::UiItem* fill = ItemOf(view, *bar.find("Track"));
        ASSERT_NE(fill, nullptr);
        // The status colour, red, yellow or green, shows in the fill: its strongest channel is the status's.
        const plat::Color status = Ui().statusInfo->color, drawn = fill->colour;
        // Red needs a lead of more than 0.3 over green; a smaller lead or a tie is yellow, and
        // more green than red is green. So red 0.9 with green 0.8 gives y, and with green 0.2
        // gives r. Blue is ignored.
        auto strongest = [](plat::Color c) { return c.r >= c.g ? (c.r - c.g > 0.3f ? 'r' : 'y') : 'g'; };
        EXPECT_EQ(strongest(drawn), strongest(status));
        EXPECT_NEAR(fill->fill, health / 100, 0.02f);
    }
    const plat::UiView view = Picture();
    const plat::UiItem* heart = ItemOf(view, *bar.find("Heart"));
    const plat::UiItem* frame = ItemOf(view, *bar.find("Frame"));
    ASSERT_TRUE(heart && frame);
    // Heights grow upwards, so the heart's lower edge may hang at most 60 units below the frame's
    // top.
    EXPECT_GT(box_of(heart->corners).min.y, box_of(frame->corners).max.y - 60)
        << "the heart sits at the top of the bar";
}

TEST_F(InterfaceLayout, TheBandUnderTheNeedleIsMarkedWithWhatStoppingItThereGives) {
    Boot(1);
    ASSERT_TRUE(PlayToPanel(80));
    h.steps(150);  // the panel has popped up
    // Stopped first, because the loop below sets the needle's angle by hand.
    Ui().uiScalerHandler->isStop = true;
    plat::UiRect& pivot = Ui().uiScalerHandler->scalerPivot.checked();
    plat::Object& needle = *pivot.object().find("Needle");
    plat::Object& bands = *Ui().uiScalerHandler->object().find("Bands");
    const auto& book = h.engine().service<plat::SpriteBook>();
    const plat::Vec3 foot = pivot.object().position();

    // The pairs stand one degree either side of -30, -15, 15 and 40, to catch a band drawn
    // slightly off from what it pays.
    for (float degrees : {-69.0f, -45.0f, -31.0f, -29.0f, -16.0f, -14.0f, 0.0f, 14.0f, 16.0f, 39.0f, 41.0f, 69.0f}) {
        SCOPED_TRACE(degrees);
        pivot.set_z_rotation(degrees);
        // Where the needle's tip points, as a sector measures it: 0 upright, positive to the right.
        const plat::Vec3 tip = needle.transform_point({0, needle.get<plat::UiRect>()->size().y / 2, 0});
        // The arguments are x then y, the reverse of the usual order, which puts zero upright: a
        // tip one unit right and one up gives 45. Measuring the tip avoids relying on which way a
        // positive rotation turns.
        const float pointing = std::atan2(tip.x - foot.x, tip.y - foot.y) / plat::kDeg2Rad;
        std::vector<std::string> under;
        for (plat::Object* band : bands.children()) {
            const plat::SpriteLook* look = book.find(band->find("Sector")->get<plat::Image>()->sprite);
            ASSERT_TRUE(look && look->tile == plat::Tile::Sector);
            // Both ends count, so a needle exactly on a shared border would collect two marks; the
            // comparison below wants exactly one.
            if (pointing >= look->sector.from && pointing <= look->sector.to)
                under.push_back(band->find("Mark")->get<plat::Text>()->text());
        }
        // Negative angles are passed as their equal within a full turn: -69 becomes 291.
        const float pays = UIScalerHandler::Multiplier(degrees < 0 ? degrees + 360 : degrees);
        EXPECT_EQ(under, std::vector<std::string>{"×" + plat::float_text(pays)});
    }
}

TEST_F(InterfaceLayout, AtTheMainMenuNothingCoversTheHeroine) {
    Boot(1);
    h.steps(60);
    // Her figure on the screen: from her feet to above her head, as wide as her shoulders.
    plat::Camera& camera = *plat::Camera::main(h.engine());
    plat::SceneView scene;
    plat::collect_scene(h.engine(), camera, scene);
    const plat::UiView view = Picture();
    const plat::Vec3 feet = MovementController::Instance()->object().position();
    Box her;
    // Two opposite corners are enough, since the box spans everything between them.
    for (plat::Vec3 p : {feet + plat::Vec3{-0.4f, 0, 0}, feet + plat::Vec3{0.4f, 1.9f, 0}}) {
        const plat::Vec3 ndc = scene.view_projection.project(p);
        // Projected coordinates run from -1 to 1 and are mapped to the picture's size: 0 lands in
        // the middle, 0.5 at three quarters.
        her.add({(ndc.x * 0.5f + 0.5f) * view.screen.x, (ndc.y * 0.5f + 0.5f) * view.screen.y});
    }
    // A figure squashed to almost nothing would let the overlap loop pass without proving
    // anything.
    ASSERT_GT(her.max.y - her.min.y, 50) << "she is on the screen";
    for (const plat::UiItem& item : view.items) {
        const std::string what = item.text ? "text " + *item.text : "image " + *item.sprite;
        EXPECT_FALSE(box_of(item.corners).overlaps(her)) << what << " covers her";
    }
}

}  // namespace
