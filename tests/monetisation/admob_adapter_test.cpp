// The first network's adapter: unit lists and their passes, sample units in test
// mode, app-open retries and the hand-over to the other network, what it loads at
// start, its banner views, and the failures it recovers from.
#include <gtest/gtest.h>

#include <set>

#include "ads_fixture.h"

namespace monetest {
namespace {

using Status = AdsImpressionStatusType;

// The constructor runs before the launch, so its settings are in place when a test calls boot,
// relaunch or BootStarted. A test that changes more settings does so before that launch, or
// relaunches afterwards.
class AdmobAdapter : public Ads {
protected:
    AdmobAdapter() {
        // Everything on the first network, the mediation quiet.
        m.settings().bannerAdSdkType = m.settings().mrecAdSdkType = AdSdkType::Admob;
        m.settings().interstitialAdPriority = m.settings().rewardedAdPriority = AdSdkType::Admob;
        m.settings().appOpenSdkType = AdSdkType::Admob;
        // With no start time the mediation never starts. BootStarted reads this same script and
        // then waits for the first network alone instead of running out its 600 seconds.
        med().start_after(std::nullopt);
    }
};

// Three failures at 0.1 s each fit well inside the three seconds, so the pass is over when the
// index is read. It is back at 0, which is why the request made by HasInterstitial(true) asks for
// int-1. No time passes after that call, so its failure has not arrived and the count stops at 4.
TEST_F(AdmobAdapter, AFailingInterstitialListIsTriedOnceInOrderAndStartsAgainFromTheTop) {
    net().on_load(AdFormat::Interstitial).fails("No fill", 0.1);
    h().boot();
    h().advance_real(3);
    EXPECT_EQ(Units("Admob", "request", "Interstitial"), (std::vector<std::string>{"int-1", "int-2", "int-3"}));
    EXPECT_EQ(admob()._interIndex, 0);
    EXPECT_FALSE(admob().HasInterstitial(false));
    EXPECT_EQ(Count("Admob", "request", "Interstitial"), 3) << "without doRequest nothing starts";
    EXPECT_FALSE(admob().HasInterstitial(true));
    EXPECT_EQ(Units("Admob", "request", "Interstitial").back(), "int-1");
    EXPECT_EQ(Count("Admob", "request", "Interstitial"), 4) << "one request";
}

// The failing list shows the two things apart: the unit sent is the sample one every time, yet the
// number of requests, three, is the length of the configured list. Rewarded and banner loads are
// not scripted to fail, so one request is enough for them.
TEST_F(AdmobAdapter, TestModeAsksForTheSampleUnitsWhileTheIndexFollowsTheList) {
    m.settings().testAds = true;
    h().relaunch();
    net().on_load(AdFormat::Interstitial).fails("No fill", 0.1);
    h().advance_real(3);
    const auto units = Units("Admob", "request", "Interstitial");
    EXPECT_EQ(units, std::vector<std::string>(3, plat::sdk::sample_units::kInterstitial));
    EXPECT_EQ(Units("Admob", "request", "Rewarded"), std::vector<std::string>{plat::sdk::sample_units::kRewarded});
    EXPECT_EQ(Units("Admob", "request", "Banner"), std::vector<std::string>{plat::sdk::sample_units::kBanner});
}

// Covers both ways of having no unit: a list holding one empty string and a list with no entries.
TEST_F(AdmobAdapter, AnEmptyUnitOrListLeavesThatFormatUnloaded) {
    m.settings().interstitialIds = {""};
    m.settings().appOpenIds = {};
    h().relaunch();
    h().advance_real(3);
    EXPECT_EQ(Count("Admob", "request", "Interstitial"), 0);
    EXPECT_EQ(Count("Admob", "request", "AppOpen"), 0);
    EXPECT_EQ(Count("Admob", "request", "Rewarded"), 1) << "the other formats still load";
}

TEST_F(AdmobAdapter, AFailingAppOpenListRetriesTenTimesThenWaitsForTheNextShow) {
    net().on_load(AdFormat::AppOpen).fails("No fill", 0.1);
    h().boot();
    h().advance_real(5);
    const auto units = Units("Admob", "request", "AppOpen");
    // Eleven is the first request plus ten retries. The two units alternate across them, so even
    // positions are open-1 and the last, position 10, is open-1 again.
    ASSERT_EQ(units.size(), 11u);
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(units[i], i % 2 ? "open-2" : "open-1") << i;
    EXPECT_TRUE(h().log().contains("App open error is No fill"));
    // A later show with nothing loading starts a new pass of up to eleven.
    admob().ShowAppOpen();
    h().advance_real(5);
    EXPECT_EQ(Count("Admob", "request", "AppOpen"), 22);
}

TEST_F(AdmobAdapter, WithAdsRemovedOnlyTheRewardedAdAndTheBannerLoad) {
    // Stored before the boot so that the loads made at start already see it.
    m.engine().prefs().set_int("AdsRemoved", 1);
    h().boot();
    h().advance_real(3);
    EXPECT_EQ(Count("Admob", "request", "Interstitial"), 0);
    EXPECT_EQ(Count("Admob", "request", "AppOpen"), 0);
    EXPECT_EQ(Count("Admob", "request", "Rewarded"), 1);
    EXPECT_EQ(Count("Admob", "request", "Banner"), 1);
}

TEST_F(AdmobAdapter, FullScreenAdsReportEachStepAndLoadTheNextOnClose) {
    BootStarted();
    // Set by hand because the show comes right after the start, with no wait for the flag to turn
    // true.
    ads().adsGapOver = true;
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    h().advance_real(3.5);
    // The single load entry belongs to the ad preloaded at start. The request sent at the close is
    // counted below but has added no load entry by 3.5 s, so a longer wait here could change this
    // list.
    EXPECT_EQ(Impressions("interstitial"),
              (std::vector<std::string>{"interstitial load Simple_Admob", "interstitial show Simple_Admob",
                                        "interstitial click Simple_Admob", "interstitial complete Simple_Admob",
                                        "interstitial close Simple_Admob"}));
    EXPECT_EQ(Count("Admob", "request", "Interstitial"), 2) << "the next one is loaded at the close";
    EXPECT_EQ(admob()._interIndex, 0);
}

TEST_F(AdmobAdapter, AnAppOpenCloseLoadsTheNextBeforeTheManagerHearsOfIt) {
    BootStarted();
    ads()._canShowNextAppOpen = true;
    ads().ShowAppOpen(AdCallLocation::AppUnpause);
    ASSERT_TRUE(AdsManager::ShowingAppOpen.get());
    // The start logged a load of its own. Without clearing, the search for the first match could
    // find that line instead of the one written at the close.
    h().log().clear();
    h().advance_real(3.5);
    const auto& lines = h().log().lines();
    auto at = [&](const std::string& text) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == text) return static_cast<long>(i);
        return -1L;
    };
    ASSERT_GE(at("Ads Manager: App open Dismissed"), 0);
    EXPECT_LT(at("Admob: Loading App open"), at("Ads Manager: App open Dismissed"));
    EXPECT_EQ(admob()._appOpenIndex, 0);
    EXPECT_TRUE(AdsManager::ShowingAppOpen.get()) << "held for five seconds after the close";
    // The close fell somewhere within the 3.5 s already run, so at most five seconds of the hold
    // are left and 5.1 is enough.
    h().advance_game(5.1);
    EXPECT_FALSE(AdsManager::ShowingAppOpen.get());
}

// An app-open ad that fails to show ends as a close would: banners come back and
// later app-open ads show.
TEST_F(AdmobAdapter, AnAppOpenAdThatFailsToShowReleasesTheBannerAndTheNextAppOpen) {
    m.settings().showBannerOnLoad = true;
    h().relaunch();
    BootStarted();
    ASSERT_TRUE(AdsManager::BannerIsVisible.get());
    // Limited to one failure so that the second show below can succeed. The failure arrives once
    // time advances, so the checks straight after ShowAppOpen still see the ad as showing and the
    // banner gone.
    net().on_show(AdFormat::AppOpen).fails("Ad expired").times(1);
    ads()._canShowNextAppOpen = true;
    ads().ShowAppOpen(AdCallLocation::AppUnpause);
    EXPECT_TRUE(AdsManager::ShowingAppOpen.get());
    EXPECT_TRUE(screen().showing().empty()) << "the banner made way";
    h().advance_real(1);
    ASSERT_EQ(screen().showing().size(), 1u) << "the banner is back";
    EXPECT_EQ(screen().showing()[0].format, AdFormat::Banner);
    h().advance_game(5.1);
    EXPECT_FALSE(AdsManager::ShowingAppOpen.get());
    ads()._canShowNextAppOpen = true;
    ads().ShowAppOpen(AdCallLocation::AppUnpause);
    h().advance_real(0.5);
    // A failed show leaves no impression, so the one counted here comes from the second attempt.
    EXPECT_EQ(Count("Admob", "impression", "AppOpen"), 1) << "the next app-open ad shows";
}

TEST_F(AdmobAdapter, BannerSizeFollowsTheSettingsWidth) {
    m.engine().service<plat::Device>().set_screen({1080, 2400, 2300, 2.75f});
    for (BannerWidth width : {BannerWidth::Half, BannerWidth::Full}) {
        for (bool collapsible : {false, true}) {
            m.settings().admobBannerSize = width;
            m.settings().useAdmobCollapsableBanner = collapsible;
            h().relaunch();
            // Set again after the relaunch and before time runs, so that the banner view created
            // in the next three seconds is sized for this screen.
            m.engine().service<plat::Device>().set_screen({1080, 2400, 2300, 2.75f});
            h().advance_real(3);
            auto views = m.calls("Admob", "create_banner_view");
            ASSERT_FALSE(views.empty());
            // The calls include those of earlier launches, so the last view is the one from this
            // round. Half is a fixed 320, while Full follows the screen: 1080 / 2.75 = 392.7,
            // rounded to 393.
            EXPECT_EQ(views.back().args["width"], width == BannerWidth::Half ? 320 : 393) << collapsible;
            EXPECT_EQ(views.back().args["position"], collapsible ? 1 : 1);
        }
    }
}

TEST_F(AdmobAdapter, TheStandardBannerShowsOnceLoadedAndAFailingListEndsWithNoView) {
    BootStarted();
    admob().ShowBanner();
    EXPECT_TRUE(AdsManager::BannerIsVisible.get());
    admob().ShowBanner();
    EXPECT_EQ(Count("Admob", "show", "Banner"), 1) << "a second show does nothing";
    h().advance_real(0.5);
    auto banner = Impressions("banner");
    EXPECT_EQ(banner, (std::vector<std::string>{"banner load Simple_Admob", "banner show Simple_Admob",
                                                "banner complete Simple_Admob"}));
    admob().HideBanner();
    EXPECT_FALSE(AdsManager::BannerIsVisible.get());
    admob().ShowBanner();
    // Forced to true so that the check after DestroyBanner proves the destroy did not touch the
    // flag, whatever the show before it did.
    AdsManager::BannerIsVisible = true;
    admob().DestroyBanner();
    EXPECT_TRUE(AdsManager::BannerIsVisible.get()) << "a destroy leaves the flag";

    net().on_load(AdFormat::Banner).fails("No fill", 0.1);
    admob().ShowBanner();  // no view: a new pass over both units
    h().advance_real(1);
    // The first ban-1 is the load at start, and the other two are the new pass. Showing again
    // after a hide therefore sent no request, as the view was still there.
    EXPECT_EQ(Units("Admob", "request", "Banner"), (std::vector<std::string>{"ban-1", "ban-1", "ban-2"}));
    EXPECT_FALSE(admob()._bannerView);
    EXPECT_EQ(admob()._bannerIndex, 0);
    EXPECT_FALSE(admob()._bannerStatus);
}

// A collapsible banner without fill is asked for again with the same unit and a
// new request id each time, after waits that grow instead of a busy loop.
TEST_F(AdmobAdapter, AFailingCollapsibleBannerRetriesTheSameUnitWithGrowingWaits) {
    m.settings().useAdmobCollapsableBanner = true;
    net().on_load(AdFormat::Banner).fails("No fill", 0.1);
    h().boot();
    h().advance_real(61);
    auto requests = Received("Admob", "request", "Banner");
    // The gaps are 4.1, 8.1, 16.1 and 32.1 s: the 0.1 s a failure takes plus a wait that doubles
    // from 4 to 32. Running 61 s takes in the fifth request at 60.8.
    ASSERT_EQ(requests.size(), 5u) << "at about 0.4, 4.5, 12.6, 28.7 and 60.8 s, not hundreds";
    std::set<std::string> ids;
    for (auto& r : requests) {
        EXPECT_EQ(r.args["unit"], "ban-1");
        ASSERT_EQ(r.args["extras"].size(), 2u);
        EXPECT_EQ(r.args["extras"][0]["key"], "collapsible");
        EXPECT_EQ(r.args["extras"][0]["value"], "bottom");
        EXPECT_EQ(r.args["extras"][1]["key"], "collapsible_request_id");
        const std::string id = r.args["extras"][1]["value"];
        EXPECT_EQ(id.size(), 36u);
        ids.insert(id);
    }
    // The set drops duplicates, so equal sizes mean that no id was used twice.
    EXPECT_EQ(ids.size(), requests.size()) << "a new id every time";
    // Starts at 2 because comparing two neighbouring gaps takes three requests.
    for (std::size_t i = 2; i < requests.size(); ++i)
        EXPECT_GT(requests[i].time - requests[i - 1].time, requests[i - 1].time - requests[i - 2].time);

    // Once one fills it shows at once, and a hide takes it down without a retry bringing it back.
    net().on_load(AdFormat::Banner).fills(0.1);
    // The fifth request fails at about 60.9 s, and another doubling would put the next one 64 s
    // later, near 125. Running to 131 reaches it and its fill. The same 70 s after the hide leaves
    // room for a retry of that length to show itself.
    h().advance_real(70);
    EXPECT_TRUE(AdsManager::BannerIsVisible.get());
    EXPECT_EQ(screen().showing().size(), 1u);
    ads().HideBanner();
    h().advance_real(70);
    EXPECT_TRUE(screen().showing().empty());
}

TEST_F(AdmobAdapter, TheFirstMrecShowOnlyLoadsItTheNextHidesTheBannerAndShowsIt) {
    BootStarted();
    ads().ShowBanner(AdCallLocation::Banner);
    ASSERT_TRUE(AdsManager::BannerIsVisible.get());
    admob().ShowMrec();
    EXPECT_EQ(Count("Admob", "request", "Mrec"), 1);
    EXPECT_FALSE(AdsManager::MrecIsVisible.get());
    h().advance_real(1);
    admob().ShowMrec();
    EXPECT_TRUE(AdsManager::MrecIsVisible.get());
    // The flag and the screen differ on purpose here: the flag stays true for the hidden banner,
    // while the screen lists the mrec alone.
    EXPECT_TRUE(AdsManager::BannerIsVisible.get()) << "kept, to be restored";
    ASSERT_EQ(screen().showing().size(), 1u);
    EXPECT_EQ(screen().showing()[0].format, AdFormat::Mrec);
    auto mrec = Impressions("mrec");
    EXPECT_EQ(mrec, (std::vector<std::string>{"mrec load Simple_Admob", "mrec show Simple_Admob"}));
}

}  // namespace
}  // namespace monetest
