// The mediation adapter: what it sets up when the SDK starts, its banner and MREC
// with their wrong-state lines and the custom MREC point, app-open ads with the one
// hand-over to the first network, and the display failures it recovers from.
#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace monetest {
namespace {

// The constructor picks the mediation for banner, MREC and app-open before any boot. A test that
// needs another route changes the setting first and boots or relaunches afterwards.
class ApplovinAdapter : public Ads {
protected:
    ApplovinAdapter() {
        m.settings().bannerAdSdkType = m.settings().mrecAdSdkType = AdSdkType::Applovin;
        m.settings().appOpenSdkType = AdSdkType::Applovin;
    }
};

// The calculation is a static function, so it is tested without booting. The 2.75 density and the
// 1080, 2400 and 2300 pixel sizes are the ones the next test gives to the device, which ties both
// tests to the same expected point.
TEST(MrecPoint, TheCustomPointFollowsTheScreenTheDensityAndTheSafeArea) {
    auto p = AdNetworkAppLovin::CustomMrecPoint(0.5f, 1.0f, 2.75f, 1080, 2400, 2300);
    EXPECT_NEAR(p.x, 121.36f, 0.005f);
    EXPECT_NEAR(p.y, 1191.48f, 0.005f);  // a = 68.75
    // A relative point of 0, 0 gives exactly zero at density 3, so no tolerance is needed here.
    auto top = AdNetworkAppLovin::CustomMrecPoint(0.0f, 0.0f, 3.0f, 1080, 1920, 1920);
    EXPECT_EQ(top.x, 0.0f);
    EXPECT_EQ(top.y, 0.0f);
}

TEST_F(ApplovinAdapter, TheCustomMrecPointIsWhereTheMrecIsCreated) {
    m.settings().useCustomApplovinMrecPos = true;
    // The screen has to be set before the boot, because the MREC is created during start-up and
    // its position is recorded at that moment.
    m.engine().service<plat::Device>().set_screen({1080, 2400, 2300, 2.75f});
    BootStarted();
    auto created = Received("Applovin", "create", "Mrec");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_NEAR(created[0].args["x_dp"].get<double>(), 121.36, 0.01);
    EXPECT_NEAR(created[0].args["y_dp"].get<double>(), 1191.48, 0.01);
}

// The fixture still names the mediation as banner SDK, so this shows that the collapsible setting
// overrides that choice.
TEST_F(ApplovinAdapter, WithTheCollapsibleBannerNoMediationBannerIsMadeAndBannersGoToTheFirstNetwork) {
    m.settings().useAdmobCollapsableBanner = true;
    BootStarted();
    EXPECT_EQ(Count("Applovin", "create", "Banner"), 0);
    ads().ShowBanner(AdCallLocation::Banner);
    h().advance_real(1);
    ASSERT_EQ(screen().showing().size(), 1u);
    EXPECT_EQ(screen().showing()[0].network, "Admob");
    ads().HideBanner();
    EXPECT_TRUE(screen().showing().empty()) << "hiding destroys the collapsible banner";
}

TEST_F(ApplovinAdapter, WithAdsRemovedNoInterstitialIsSetUpUntilAskedFor) {
    m.engine().prefs().set_int("AdsRemoved", 1);
    BootStarted();
    EXPECT_EQ(Count("Applovin", "request", "Interstitial"), 0);
    // The query is not read-only: it answers false, and the same call sends the first load
    // request, which the next line finds for unit m-int.
    EXPECT_FALSE(applovin().HasInterstitial(true));
    EXPECT_EQ(Units("Applovin", "request", "Interstitial"), std::vector<std::string>{"m-int"});
}

TEST_F(ApplovinAdapter, BannerCallsInTheWrongStateSaySoAndDoNothing) {
    // Only the first banner load fails, which leaves the adapter without a loaded banner when
    // ShowBanner is called directly below.
    med().on_load(AdFormat::Banner).fails("No fill", 0.1).times(1);
    BootStarted();
    applovin().ShowBanner();  // before any banner has loaded
    std::vector<std::string> banner;
    for (auto& i : Impressions("banner"))
        if (i.find("Simple_Admob") == std::string::npos) banner.push_back(i);
    EXPECT_EQ(banner, std::vector<std::string>{"banner show Undefined"});
    // The first call marked the banner as visible although nothing had loaded, so this second call
    // takes the already visible branch.
    applovin().ShowBanner();
    EXPECT_TRUE(h().log().has_error("Banner is already visible, still trying to call Banner"));
    applovin().HideBanner();
    // The first hide clears the visible state. The second hide, and the destroy after it,
    // therefore find no visible banner and each write their own error line.
    applovin().HideBanner();
    EXPECT_TRUE(h().log().has_error("Banner is not visible, still trying to Hide it"));
    applovin().DestroyBanner();
    EXPECT_TRUE(h().log().has_error("Banner is not visible, still trying to Destroy it"));
    applovin().HideMrec();
    EXPECT_TRUE(h().log().has_info("MREC STATUS: False"));
}

TEST_F(ApplovinAdapter, AnAppOpenRequestWithNoneReadyLoadsOneAndCrossesToTheFirstNetworkOnce) {
    for (AdSdkType owner : {AdSdkType::Applovin, AdSdkType::Admob}) {
        m.settings().appOpenSdkType = owner;
        h().relaunch();
        BootStarted();
        // Start-up has already loaded an app-open ad. Expiring it forces the none ready path.
        med().expire_loaded(AdFormat::AppOpen);
        // Both counts are taken after the boot and compared as differences, so start-up requests
        // do not matter.
        const int loads = Count("Applovin", "request", "AppOpen");
        const int firstAsked = h().log().count(plat::LogLevel::Info, "Admob: Show App open Called");
        // Calling the adapter directly passes by the skip logic of ShowAppOpen in ads(). The
        // hand-over happens only when the mediation owns app-open ads, so the expected difference
        // is 1 for Applovin and 0 for Admob.
        applovin().ShowAppOpen();
        EXPECT_EQ(Count("Applovin", "request", "AppOpen") - loads, 1);
        EXPECT_EQ(h().log().count(plat::LogLevel::Info, "Admob: Show App open Called") - firstAsked,
                  owner == AdSdkType::Applovin ? 1 : 0);
        ads().AppOpenDismissed();  // whatever showed, let the next launch start clean
    }
}

// A rewarded or app-open ad the mediation cannot show ends as a close would.
TEST_F(ApplovinAdapter, DisplayFailuresSettleTheRewardedRequestAndReleaseTheAppOpenState) {
    m.settings().rewardedAdPriority = AdSdkType::Applovin;
    m.settings().showBannerOnLoad = true;
    h().relaunch();
    BootStarted();
    med().on_show(AdFormat::AppOpen).fails("Display failed").times(1);
    // Without this the first request of the install would be skipped and the scripted display
    // failure never reached.
    ads()._canShowNextAppOpen = true;
    ads().ShowAppOpen(AdCallLocation::AppUnpause);
    // The showing state is set as soon as the ad is asked for, before the failure is reported. The
    // banner returns within a second, but the state is released only after the further game-time
    // delay.
    EXPECT_TRUE(AdsManager::ShowingAppOpen.get());
    h().advance_real(1);
    EXPECT_TRUE(AdsManager::BannerIsVisible.get()) << "the banner came back";
    h().advance_game(5.1);
    EXPECT_FALSE(AdsManager::ShowingAppOpen.get());
    EXPECT_GE(Count("Applovin", "request", "AppOpen"), 2) << "and a new one is loading";
}

}  // namespace
}  // namespace monetest
