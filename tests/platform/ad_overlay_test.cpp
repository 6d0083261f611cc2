// The stand-ins of the simulated ads on the window: where each kind goes, which
// have a close button, and that presses go to them, not to the game, while a
// full-screen one is up.
#include "platform/render/ad_overlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/sdk_services.h"
#include "platform/testing/harness.h"

namespace {

using plat::Vec2;
using plat::sdk::AdFormat;

constexpr Vec2 kScreen{1080, 1920};

class AdOverlayTest : public ::testing::Test {
protected:
    plat::testing::Harness h{[](plat::Engine& e) {
        plat::sdk::install_services(e);
        e.register_scene(0, [](plat::Engine&) {});
    }};
    void SetUp() override { h.boot(); }
    plat::sdk::AdScreen& screen() { return h.engine().service<plat::sdk::AdScreen>(); }
    plat::sdk::SimAdNetwork& net() { return h.engine().service<plat::sdk::SimAdNetwork>(); }
};

TEST_F(AdOverlayTest, EachFormatHasItsPlaceAndOnlySafeClosesGetAButton) {
    screen().put_up("Admob", AdFormat::Rewarded, "rw", 5.0);  // closes by itself: no button to lose the reward by
    screen().put_up("Admob", AdFormat::Banner, "bn", std::nullopt);
    screen().put_up("Applovin", AdFormat::Interstitial, "in", 5.0);  // may be skipped
    screen().put_up("Admob", AdFormat::AppOpen, "ao", std::nullopt);
    screen().put_up("Applovin", AdFormat::Mrec, "mr", std::nullopt);
    h.advance_real(2);
    auto panels = plat::ad_panels(screen(), kScreen, h.engine().time().real_time());
    ASSERT_EQ(panels.size(), 5u);
    // Banners and MRECs first, then the full-screen ones over them, each in the order they went up.
    EXPECT_EQ(panels[0].ad->unit, "bn");
    EXPECT_EQ(panels[1].ad->unit, "mr");
    EXPECT_EQ(panels[2].ad->unit, "rw");
    EXPECT_EQ(panels[0].area.min.y, 0);  // the banner sits at the bottom, full width
    EXPECT_EQ(panels[0].area.size().x, kScreen.x);
    EXPECT_LT(panels[0].area.size().y, 300);
    EXPECT_GT(panels[1].area.min.y, panels[0].area.max.y - 1);  // the MREC above it
    EXPECT_EQ(panels[2].area.size().y, kScreen.y);
    EXPECT_FALSE(panels[0].close);
    EXPECT_FALSE(panels[2].close);
    EXPECT_TRUE(panels[3].close);
    EXPECT_TRUE(panels[4].close);
    EXPECT_NEAR(*panels[2].left, 3.0, 0.05);
    EXPECT_FALSE(panels[4].left);
}

TEST_F(AdOverlayTest, TheCloseButtonClosesTheAdAndAFullScreenAdTakesEveryPress) {
    net().on_show(AdFormat::Interstitial).stays_open().unpaid();
    std::shared_ptr<plat::sdk::FullScreenAd> ad;
    net().load(AdFormat::Interstitial, "in", {}, [&](auto loaded, auto) { ad = std::move(loaded); });
    ASSERT_TRUE(h.run_until([&] { return ad != nullptr; }, 120));
    ad->show();
    h.steps(2);
    ASSERT_TRUE(screen().covered());
    auto panels = plat::ad_panels(screen(), kScreen, h.engine().time().real_time());
    ASSERT_EQ(panels.size(), 1u);
    ASSERT_TRUE(panels[0].close);
    EXPECT_TRUE(plat::press_ad_panels(h.engine(), {540, 960}));  // taken, and nothing else happens
    h.steps(2);
    EXPECT_TRUE(screen().covered());
    const Vec2 button = (panels[0].close->min + panels[0].close->max) * 0.5f;
    EXPECT_TRUE(plat::press_ad_panels(h.engine(), button));
    h.steps(2);
    EXPECT_FALSE(screen().covered());
    EXPECT_FALSE(plat::press_ad_panels(h.engine(), {540, 960}));  // the game has its screen back
}

TEST_F(AdOverlayTest, ABannerTakesOnlyPressesOnItself) {
    screen().put_up("Admob", AdFormat::Banner, "bn", std::nullopt);
    EXPECT_TRUE(plat::press_ad_panels(h.engine(), {540, 20}));
    EXPECT_FALSE(plat::press_ad_panels(h.engine(), {540, 960}));
}

}  // namespace
