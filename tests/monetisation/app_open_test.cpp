// When an app-open ad may show: one request skipped on the first launch of an
// install and after every full-screen request or block, the ad asked for on a
// resume later than 3 s after launch, and nothing while one shows.
#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace monetest {
namespace {

class AppOpen : public Ads {
protected:
    AppOpen() { m.settings().appOpenSdkType = AdSdkType::Applovin; }
    int Shown() { return Count("Applovin", "show", "AppOpen") + Count("Admob", "show", "AppOpen"); }
    void Dismiss() {
        h().advance_real(3.5);  // it closes
        h().advance_game(5.1);  // and is released
    }
};

TEST_F(AppOpen, TheFirstRequestOfAnInstallIsSkippedAndEveryFullScreenRequestSkipsTheNext) {
    BootStarted();
    ads().ShowAppOpen(AdCallLocation::AppUnpause);
    EXPECT_EQ(Shown(), 0) << "first launch of the install";
    ads().ShowAppOpen(AdCallLocation::AppUnpause);
    EXPECT_EQ(Shown(), 1);
    Dismiss();

    struct Case {
        const char* what;
        std::function<void()> request;
    } cases[] = {
        {"interstitial",
         [&] {
             ads().adsGapOver = true;
             ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
         }},
        {"rewarded", [&] { ads().PlayRewardedAd(AdCallLocation::Revive, [](bool) {}); }},
        {"block", [&] { ads().BlockNextAppOpen(); }},
    };
    for (const Case& c : cases) {
        c.request();
        h().advance_real(6);  // a full-screen ad closes
        h().advance_game(5.1);
        const int before = Shown();
        ads().ShowAppOpen(AdCallLocation::AppUnpause);
        EXPECT_EQ(Shown(), before) << c.what << ": skipped";
        ads().ShowAppOpen(AdCallLocation::AppUnpause);
        EXPECT_EQ(Shown(), before + 1) << c.what << ": the next one shows";
        Dismiss();
    }
    // A later launch of the install does not skip its first request.
    h().relaunch();
    BootStarted();
    ads().ShowAppOpen(AdCallLocation::AppUnpause);
    EXPECT_EQ(Shown(), 5);
}

TEST_F(AppOpen, AResumeAsksForOneLaterThanThreeSecondsAfterLaunchAndNotWhileOneShows) {
    h().boot();
    ads()._canShowNextAppOpen = true;
    h().background(1);  // within 3 s of launch: ignored
    h().steps(1);
    EXPECT_EQ(ads().lastAppOpenCallLocation, AdCallLocation::None);
    h().advance_real(3);
    h().background(10);
    h().steps(1);
    EXPECT_TRUE(h().log().has_info("Application Paused: True"));
    EXPECT_TRUE(h().log().has_info("Application Paused: False"));
    EXPECT_EQ(ads().lastAppOpenCallLocation, AdCallLocation::AppUnpause);
    EXPECT_EQ(Shown(), 1);

    // While it shows (and for 5 s after it closes) a resume asks for nothing more.
    h().log().clear();
    h().background(2);
    h().steps(1);
    EXPECT_FALSE(h().log().contains("Application Paused"));
    Dismiss();
    h().background(2);
    h().steps(1);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(AppOpen, TheAppPausingAroundAFullScreenAdDoesNotBringAnAppOpenAdAfterIt) {
    net().pause_app_around_full_screen(true);
    med().pause_app_around_full_screen(true);
    BootStarted();
    ads()._canShowNextAppOpen = true;
    ads().adsGapOver = true;
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    h().advance_real(4);
    EXPECT_TRUE(h().log().has_info("Application Paused: False"));
    EXPECT_EQ(Shown(), 0) << "the resume after the interstitial is the skipped request";
}

}  // namespace
}  // namespace monetest
