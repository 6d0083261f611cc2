// The flat part of the picture: tiles cut to their fill, texts centred where the
// widget is, sign captions that shrink with distance, and the ads' stand-ins.
#include "platform/window/ui_batch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/render/icon_set.h"
#include "platform/render/sprite_look.h"
#include "platform/sdk/ad_screen.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Vec2;

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

Box bounds(const std::vector<plat::UiVertex>& v, std::size_t from = 0, float kind = -1) {
    Box b;
    for (std::size_t i = from; i < v.size(); ++i) {
        if (kind >= 0 && v[i].kind != kind) continue;
        b.x0 = std::min(b.x0, v[i].x), b.x1 = std::max(b.x1, v[i].x);
        b.y0 = std::min(b.y0, v[i].y), b.y1 = std::max(b.y1, v[i].y);
    }
    return b;
}

class UiBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        if (!atlas.load(plat::FontAtlas::candidate_fonts(), problem)) GTEST_SKIP() << problem;
        batch.set_zoom(0.5f);  // a 540 × 960 window on the 1080 × 1920 screen
    }
    plat::FontAtlas atlas;
    plat::UiBatch batch{atlas};
};

// A text is one outlined quad per glyph, centred where it is written, and is
// listed with what drew it; an ad stand-in's dark text on its card has no outline.
TEST_F(UiBatchTest, TextIsCentredOutlinedAndListed) {
    batch.text("金币不足", {540, 960}, 60, plat::Color::white(), plat::TextKind::Widget, "CoinWarning");
    const auto& v = batch.vertices();
    ASSERT_EQ(v.size(), 4u * 6);
    const Box text = bounds(v);
    EXPECT_NEAR((text.x0 + text.x1) / 2, 540, 4);
    EXPECT_NEAR((text.y0 + text.y1) / 2, 960, 16);
    EXPECT_NEAR(text.y1 - text.y0, 60 + 2 * plat::FontAtlas::kSpread * 60.0f / plat::FontAtlas::kBake, 16);
    EXPECT_GT(v.front().p0, 0);  // outlined
    batch.text("closes in 5 s", {540, 200}, 30, plat::Color::black(), plat::TextKind::Ad);
    EXPECT_EQ(batch.vertices().back().p0, 0);
    ASSERT_EQ(batch.texts().size(), 2u);
    EXPECT_EQ(batch.texts()[0].text, "金币不足");
    EXPECT_EQ(batch.texts()[0].owner, "CoinWarning");
    EXPECT_EQ(batch.texts()[1].kind, plat::TextKind::Ad);
    batch.clear();
    batch.text("", {0, 0}, 60, plat::Color::white());
    batch.text("A", {0, 0}, 60, plat::Color::clear());
    EXPECT_TRUE(batch.vertices().empty());
    EXPECT_TRUE(batch.texts().empty());  // nothing a player could read
}

TEST_F(UiBatchTest, AFilledTileKeepsItsShapeAndShowsItsPart) {
    plat::UiView view;
    plat::UiItem bar;
    bar.corners = {Vec2{100, 100}, Vec2{500, 100}, Vec2{500, 140}, Vec2{100, 140}};
    static const std::string sprite = "HealthFill";
    bar.sprite = &sprite;
    bar.fill = 0.25f;
    bar.colour = plat::Color::white();
    view.items.push_back(bar);
    plat::add_widgets(batch, view);
    const auto& v = batch.vertices();
    ASSERT_EQ(v.size(), 6u);  // a sprite without a look: one plain tile
    const Box drawn = bounds(v);
    EXPECT_NEAR(drawn.x1 - drawn.x0, 100, 1e-3f);
    // Every vertex knows where it lies in the whole tile, so its shape is not squeezed.
    for (const auto& p : v) EXPECT_NEAR(p.hw, 200, 1e-3f);
    EXPECT_NEAR(std::min_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.lx < b.lx; })->lx, -200, 1e-3f);
}

// A button stands on a darker strip along its bottom edge; a panel casts a soft
// shadow below it; an image the game colours shows its own colour, not the look's.
TEST_F(UiBatchTest, SpriteLooksDrawTheirTilesInOrder) {
    plat::UiItem item;
    item.corners = {Vec2{100, 100}, Vec2{500, 100}, Vec2{500, 240}, Vec2{100, 240}};
    item.colour = plat::Color::white();
    const plat::Color pink{1, 0.56f, 0.69f};
    plat::add_sprite(batch, item, {plat::Tile::Button, pink});
    const auto& v = batch.vertices();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_LT(v[0].r, pink.r);  // the strip, darker, first
    EXPECT_EQ(bounds(v, 0).y0, 100);
    const Box face = bounds(v, 6);
    EXPECT_GT(face.y0, 100);
    EXPECT_EQ(face.y1, 240);
    EXPECT_EQ(v[6].g, pink.g);

    batch.clear();
    plat::add_sprite(batch, item, {plat::Tile::Panel, pink});
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].kind, static_cast<float>(plat::UiShape::Soft));
    EXPECT_LT(bounds(v, 0).y0, 100);  // the shadow reaches below the panel
    EXPECT_LT(v[0].a, 0.5f);

    batch.clear();
    item.coloured = true;
    item.colour = {0.2f, 0.8f, 0.4f, 0.5f};
    plat::add_sprite(batch, item, {plat::Tile::Rounded, pink});
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].g, 0.8f);
    EXPECT_EQ(v[0].a, 0.5f);
    batch.clear();
    plat::add_sprite(batch, item, {plat::Tile::None, pink});
    EXPECT_TRUE(v.empty());
}

// An icon fills its square whichever glyphs it is made of, turns with its image
// (a loading ring spins), and a coin is gold on any tile.
TEST_F(UiBatchTest, IconsFillTheirSquareAndTurnWithTheImage) {
    std::string problem;
    if (!atlas.load_icons(plat::FontAtlas::candidate_icon_fonts(), problem)) GTEST_SKIP() << problem;
    const auto& v = batch.vertices();
    for (plat::Icon icon : {plat::Icon::Gear, plat::Icon::Swipe, plat::Icon::ThreeStars, plat::Icon::Heart}) {
        batch.clear();
        batch.icon(icon, {500, 500}, 100, {1, 0}, {0, 1}, plat::Color::white(), false);
        ASSERT_FALSE(v.empty()) << plat::icon_name(icon);
        // The glyphs' quads carry a margin of distance field around their ink.
        const float margin = 2.0f * plat::FontAtlas::kSpread * 100 / plat::FontAtlas::kBake;
        const Box b = bounds(v);
        EXPECT_NEAR(std::max(b.x1 - b.x0, b.y1 - b.y0), 100 + margin, 30) << plat::icon_name(icon);
        EXPECT_NEAR((b.x0 + b.x1) / 2, 500, 12) << plat::icon_name(icon);
    }
    // A quarter turn: the ring's quad stands on its side, still about the same centre.
    batch.clear();
    batch.icon(plat::Icon::Loading, {500, 500}, 100, {0, 1}, {-1, 0}, plat::Color::white(), true);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[1].x, v[0].x, 1e-3f);  // the glyph's bottom edge now runs up the screen
    EXPECT_GT(v[1].y, v[0].y);
    EXPECT_NEAR((bounds(v).y0 + bounds(v).y1) / 2, 500, 12);
    EXPECT_GT(v[0].p0, 0);  // outlined

    batch.clear();
    plat::UiItem item;
    item.corners = {Vec2{0, 0}, Vec2{100, 0}, Vec2{100, 100}, Vec2{0, 100}};
    item.colour = plat::Color::white();
    plat::add_sprite(batch, item, {plat::Tile::Disc, {0.3f, 0.3f, 0.9f}, plat::Icon::Coin});
    ASSERT_GE(v.size(), 4u * 6);  // the disc, then the coin's disc, rim and sign
    EXPECT_NEAR(v[6].r, plat::kCoinGold.r, 1e-4f);
}

TEST_F(UiBatchTest, CaptionsShrinkWithDistance) {
    plat::testing::Harness h(testsupport::scene_of([](plat::Engine&) {}));
    h.boot();
    auto& cam = h.engine().create_object("cam").add<plat::Camera>();
    plat::SceneView scene;
    static const std::string near_text = "Date Dress", far_text = "Date Dress";
    scene.view = plat::Mat4::view({}, {});
    scene.view_projection = plat::Mat4::perspective(60, 0.5625f, 0.3f, 1000) * scene.view;
    scene.captions.push_back({&near_text, {0, 0, 10}, 2.8f, 0.6f, plat::Color::white()});
    scene.captions.push_back({&far_text, {0, 0, 40}, 2.8f, 0.6f, plat::Color::white()});
    scene.captions.push_back({&far_text, {0, 0, -5}, 2.8f, 0.6f, plat::Color::white()});  // behind: not written
    plat::add_captions(batch, scene, cam, {1080, 1920});
    const auto& v = batch.vertices();
    const std::size_t per = v.size() / 2;  // both written captions have the same glyphs
    ASSERT_GT(per, 0u);
    const Box a = bounds({v.begin(), v.begin() + static_cast<long>(per)});
    const Box b = bounds({v.begin() + static_cast<long>(per), v.end()});
    EXPECT_NEAR((a.x1 - a.x0) / (b.x1 - b.x0), 4.0f, 0.5f);
    EXPECT_NEAR((a.x0 + a.x1) / 2, 540, 4);
}

TEST_F(UiBatchTest, AFullScreenStandInCoversTheScreenAndSaysWhatItIs) {
    plat::sdk::StandInAd ad{"Admob", plat::sdk::AdFormat::Interstitial, "sample-interstitial", 0, 5.0};
    plat::AdPanel panel{&ad, {{0, 0}, {1080, 1920}}, plat::Rect{{900, 1740}, {1000, 1840}}, 3.2};
    plat::add_ad_panels(batch, {panel}, {1080, 1920});
    const Box all = bounds(batch.vertices());
    EXPECT_EQ(all.x0, 0);
    EXPECT_EQ(all.y1, 1920);
    EXPECT_GT(bounds(batch.vertices(), 0, plat::UiBatch::kGlyph).x1, 0);  // its texts are written
}

}  // namespace
