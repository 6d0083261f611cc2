// The window tour's own checks: the texts a picture drew may hold no name from
// the code, and a figure drawn alone is measured by how much of it changed.
#include <gtest/gtest.h>

#include "app/window/drawn_texts.h"
#include "app/window/figure_change.h"
#include "platform/assets/assets.h"
#include "platform/render/visual.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "platform/ui/image.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::TextKind;

TEST(TourChecks, ATextThatIsAnObjectSpriteOrTemplateNameIsCaught) {
    plat::testing::Harness h(testsupport::scene_of([](plat::Engine& e) {
        e.create_object("SettingsButton").add<plat::Image>("CashIcon");
        // A gate names the garment it puts on; the garment bears the name too.
        e.create_object("Label").add<plat::Visual>(plat::Shape::Marker, plat::Vec3{2, 1, 0.1f}, plat::Color::white(),
                                                   "Date Dress");
        auto& hidden = e.create_object("Date Dress");
        hidden.set_active(false);
        e.create_object("Ponytail").set_active(false);
        e.service<plat::Assets>().register_template("Obstacles/TrashBin", {"TrashBin", {}});
    }));
    h.boot();
    const auto names = app::code_names(h.engine());
    app::PictureTexts shown{"1-main-menu.png",
                            {{"LEVEL COMPLETE", TextKind::Widget, "Title"},
                             {"Date Dress", TextKind::Caption, "Label"},
                             {"SettingsButton", TextKind::Widget, "Label"},
                             {"CashIcon", TextKind::Widget, "Label"},
                             {"Ponytail", TextKind::Caption, "Label"},
                             {"TrashBin", TextKind::Caption, "Label"},
                             {"CashIcon", TextKind::Widget, "Label"}}};
    EXPECT_EQ(app::code_names_drawn(shown, names),
              (std::vector<std::string>{"SettingsButton", "CashIcon", "Ponytail", "TrashBin"}));
}

// Text widgets are at least 18 pixels tall at 540 × 960 (36 on the 1080-wide
// screen); signs far down the track and the ads' stand-ins may be smaller.
TEST(TourChecks, ATextWidgetTooSmallToReadIsCaught) {
    const app::PictureTexts shown{"2-run.png",
                                  {{"LEVEL", TextKind::Widget, "LevelCaption", 36},
                                   {"1", TextKind::Widget, "LevelNo", 30},
                                   {"Salon Hair", TextKind::Caption, "Label", 12},
                                   {"Applovin Banner", TextKind::Ad, "", 27},
                                   {"1", TextKind::Widget, "NextLevelNo", 34}}};
    EXPECT_EQ(app::texts_too_small(shown, 1080), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(app::texts_too_small(shown, 720).empty());  // a narrower screen: the same pixels are larger
}

plat::FramePicture picture(std::initializer_list<std::array<std::uint8_t, 3>> pixels) {
    plat::FramePicture p;
    p.width = static_cast<int>(pixels.size());
    p.height = 1;
    for (const auto& px : pixels) p.rgb.insert(p.rgb.end(), px.begin(), px.end());
    return p;
}

TEST(TourChecks, AFigureChangesByTheShareOfItsOwnPixelsThatChanged) {
    struct Case {
        const char* what;
        plat::FramePicture before, after;
        double change;
    };
    const Case cases[] = {
        {"the same", picture({{0, 0, 0}, {200, 50, 90}}), picture({{0, 0, 0}, {200, 50, 90}}), 0},
        // Black behind her counts for nothing: one of her two pixels changed colour.
        {"a new garment", picture({{0, 0, 0}, {200, 50, 90}, {90, 60, 40}}),
         picture({{0, 0, 0}, {60, 160, 200}, {90, 60, 40}}), 0.5},
        {"a faint shift is no change", picture({{100, 100, 100}}), picture({{110, 110, 110}}), 0},
        {"she moved over", picture({{200, 50, 90}, {0, 0, 0}}), picture({{0, 0, 0}, {200, 50, 90}}), 1},
        {"nothing drawn", picture({{0, 0, 0}}), picture({{0, 0, 0}}), 0},
        {"pictures of two sizes", picture({{1, 1, 1}}), picture({{1, 1, 1}, {1, 1, 1}}), 1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(app::figure_change(c.before, c.after), c.change) << c.what;
}

}  // namespace
