// The interface's texts, measured with the font the window draws them in, on
// every screen a player meets: each stays inside the card, button or panel it is
// written on, no two run into each other, and no icon or button covers one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/ui/button_names.h"
#include "platform/render/sprite_look.h"
#include "platform/render/ui_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/window/font_atlas.h"
#include "tests/interface/game_fixture.h"

namespace {

using plat::Vec2;
namespace buttons = content::ui::buttons;

struct Box {
    Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    bool inside(const Box& outer) const {
        return min.x >= outer.min.x && min.y >= outer.min.y && max.x <= outer.max.x && max.y <= outer.max.y;
    }
    bool overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

Box box_of(const std::array<Vec2, 4>& corners) {
    Box b;
    for (Vec2 c : corners) {
        b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
        b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
    }
    return b;
}

enum class Reach { MainMenu, Run, WinPanel, FailPanel, SettingsPanel };

struct Screenful {
    const char* name;
    int counter;  // the level it is met on
    int cash;     // saved cash: enough for the upgrade cards to show prices, or none
    Reach reach;
};

class InterfaceTexts : public uitest::Game, public ::testing::WithParamInterface<Screenful> {
protected:
    void SetUp() override {
        std::string problem;
        if (!atlas_.load(plat::FontAtlas::candidate_fonts(), problem)) GTEST_SKIP() << problem;
    }

    struct Drawn {
        const plat::UiItem* item;
        const plat::Object* widget;
        Box box;
        std::string what;
    };

    // What is drawn now, each with the widget that draws it and, for texts, the
    // box its glyphs fill.
    std::vector<Drawn> Picture(plat::UiView& view) {
        plat::collect_ui(h.engine(), view);
        std::map<const void*, const plat::Object*> owners;
        for (plat::Object* root : h.engine().roots()) {
            for (auto* t : root->get_all_in_children<plat::Text>(true)) owners[&t->text()] = &t->object();
            for (auto* i : root->get_all_in_children<plat::Image>(true)) owners[&i->sprite] = &i->object();
        }
        std::vector<Drawn> drawn;
        for (const plat::UiItem& item : view.items) {
            const bool text = item.kind == plat::UiItem::Kind::Text;
            const auto owner = owners.find(text ? static_cast<const void*>(item.text) : item.sprite);
            if (owner == owners.end()) continue;
            Box box = box_of(item.corners);
            if (text) {
                const float w = atlas_.width(*item.text, item.text_px) / 2;
                const float lines = 1.0f + static_cast<float>(std::count(item.text->begin(), item.text->end(), '\n'));
                const Vec2 c = item.centre();
                box = {{c.x - w, c.y - item.text_px * lines / 2}, {c.x + w, c.y + item.text_px * lines / 2}};
            }
            drawn.push_back(
                {&item, owner->second, box,
                 (text ? "text \"" + *item.text : "image \"" + *item.sprite) + "\" of " + owner->second->name()});
        }
        return drawn;
    }

    // From the main menu to the screen, settled: every pop-up done.
    bool Reach(Reach screen) {
        switch (screen) {
            case Reach::MainMenu: break;
            case Reach::Run:
                if (!Press(buttons::Play)) return false;
                break;
            case Reach::WinPanel:
            case Reach::FailPanel:
                if (!PlayToPanel(screen == Reach::WinPanel ? 80 : 10)) return false;
                break;
            case Reach::SettingsPanel:
                if (!Press(buttons::OpenSettings)) return false;
                break;
        }
        h.steps(200);
        return true;
    }

    plat::FontAtlas atlas_;
};

// Whether a text's box reaches into what an image draws: its rectangle, or for a
// gauge's band the ring sector it is drawn as.
bool Reaches(const Box& text, const plat::UiItem& image, const Box& rect) {
    if (!text.overlaps(rect)) return false;
    if (!image.look || image.look->tile != plat::Tile::Sector) return true;
    const plat::SectorShape& s = image.look->sector;
    const Vec2 foot{(rect.min.x + rect.max.x) / 2, rect.min.y};
    const float outer = std::min((rect.max.x - rect.min.x) / 2, rect.max.y - rect.min.y);
    for (float x : {text.min.x, (text.min.x + text.max.x) / 2, text.max.x})
        for (float y : {text.min.y, (text.min.y + text.max.y) / 2, text.max.y}) {
            const Vec2 d{x - foot.x, y - foot.y};
            const float r = std::sqrt(d.x * d.x + d.y * d.y);
            const float degrees = std::atan2(d.x, d.y) / plat::kDeg2Rad;
            if (r >= s.inner * outer && r <= outer && degrees >= s.from && degrees <= s.to) return true;
        }
    return false;
}

bool Within(const plat::Object& o, const plat::Object& ancestor) {
    for (const plat::Object* p = o.parent(); p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// The screen a widget belongs to: the interface manager's child that holds it.
const plat::Object* ScreenOf(const plat::Object& o) {
    const plat::Object* at = &o;
    while (at->parent() && at->parent()->parent() && at->parent()->parent()->parent()) at = at->parent();
    return at;
}

TEST_P(InterfaceTexts, StayOnWhatTheyAreWrittenOnAndClearOfEachOtherAndOfIcons) {
    h.engine().prefs().set_int("USER_CASH", GetParam().cash);
    Boot(GetParam().counter);
    ASSERT_TRUE(Reach(GetParam().reach));
    plat::UiView view;
    const std::vector<Drawn> drawn = Picture(view);
    const Box screen{{0, 0}, view.screen};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& t = drawn[i];
        if (t.item->kind != plat::UiItem::Kind::Text) continue;
        EXPECT_TRUE(t.box.inside(screen)) << t.what << " runs off the screen";
        for (std::size_t j = 0; j < drawn.size(); ++j) {
            const Drawn& other = drawn[j];
            if (j == i || ScreenOf(*other.widget) != ScreenOf(*t.widget)) continue;
            if (Within(*t.widget, *other.widget)) {
                // Written on it: a card, a button, a panel (the screen-wide ones hold anything).
                if (other.box.max.x - other.box.min.x < view.screen.x * 0.99f) {
                    EXPECT_TRUE(t.box.inside(other.box)) << t.what << " is cut off by the edge of " << other.what;
                }
            } else if (other.item->kind == plat::UiItem::Kind::Text) {
                if (j > i) {
                    EXPECT_FALSE(t.box.overlaps(other.box)) << t.what << " runs into " << other.what;
                }
            } else if (j > i) {
                EXPECT_FALSE(Reaches(t.box, *other.item, other.box)) << t.what << " is covered by " << other.what;
            } else if (!t.box.inside(other.box)) {
                // Drawn before it: a backdrop it sits on (a pill, a disc), or an icon it must stay clear of.
                EXPECT_FALSE(Reaches(t.box, *other.item, other.box)) << t.what << " runs into " << other.what;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, InterfaceTexts,
                         ::testing::Values(Screenful{"MainMenuWithAds", 1, 0, Reach::MainMenu},
                                           Screenful{"MainMenuWithPrices", 1, 99999, Reach::MainMenu},
                                           Screenful{"Run", 1, 0, Reach::Run},
                                           Screenful{"WinPanel", 1, 0, Reach::WinPanel},
                                           Screenful{"FailPanel", 2, 0, Reach::FailPanel},
                                           Screenful{"SettingsPanel", 1, 0, Reach::SettingsPanel}),
                         [](const ::testing::TestParamInfo<Screenful>& info) { return std::string(info.param.name); });

}  // namespace
