// The two loading screens as the scene authors them, over the ad manager: which
// load each covers, how the bar fills and fills fast, the MREC on later loads with
// the interstitial that may follow it, and the rewarded-ad button's loading icon.
#include <gtest/gtest.h>

#include <cmath>

#include "ads_fixture.h"
#include "content/scene/scene_parts.h"
#include "framework/Data/DataConstants.h"
#include "monetisation/AB_TestValues.h"
#include "monetisation/MrecLoadingScreen.h"
#include "monetisation/RewardedAdButton.h"
#include "monetisation/SplashScreenManager.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace monetest {
namespace {

using KZ::Hypercasual::Data::DataConstants;

// The monetisation scene with the game's loading screens, and a button decorated
// by the rewarded-ad button.
class LoadingScreens : public ::testing::Test {
protected:
    // Tests change these settings before the boot. The scene builder copies them, so a change made
    // after a load does not reach the manager already running.
    std::shared_ptr<AdsSetting> settings = [] {
        auto s = std::make_shared<AdsSetting>(AdTestSettings());
        s->adLoadingIcon = "AdLoadingIcon";
        return s;
    }();
    // The lambda runs for each engine the harness makes, so a relaunch gets its services and scene
    // again. The builder runs only once the scene loads, when the members declared below already
    // exist.
    plat::testing::Harness h{[this](plat::Engine& e) {
        plat::sdk::install_services(e);
        e.register_scene(0, [this](plat::Engine& engine) { Build(engine); });
    }};
    // These point into the scene built last; a reload sets them again, so do not keep copies
    // across one.
    plat::Ref<plat::Image> icon;
    plat::Ref<plat::Button> button;
    plat::Ref<RewardedAdButton> decoration;
    bool clockwise = false;
    // Seconds between the button's checks for a ready ad; 0 checks every frame. Like the direction
    // flag, it has to be set before the boot, because the builder copies it into the component.
    float recheck = 0;

    void Build(plat::Engine& e) {
        // The tracker is created first because the manager is given a pointer to it.
        auto& tracker = e.create_object("EventsTracker").add<EventsTracker>();
        plat::Object& o = e.create_object("AdsManager");
        auto& ads = o.add<AdsManager>();
        // The manager gets its own copy, so whatever it changes while running does not flow back
        // into the test's settings.
        ads.adsSettings = std::make_shared<AdsSetting>(*settings);
        ads.eventsTracker = &tracker;
        ads.admob = &o.add<AdNetworkAdmob>();
        ads.applovin = &o.add<AdNetworkAppLovin>();
        // Uses the game's own scene code for the screens, so the tests cover the layout that is
        // really authored and not an imitation.
        content::scene::add_loading_screens(e);
        plat::Object& canvas = e.create_object("Canvas");
        canvas.add<plat::Canvas>();
        plat::Object& b = e.create_object("ReviveButton", &canvas);
        b.add<plat::UiRect>();
        b.add<plat::Image>("ButtonFace");
        button = &b.add<plat::Button>();
        plat::Object& i = e.create_object("AdIcon", &b);
        i.add<plat::UiRect>();
        icon = &i.add<plat::Image>("AdIcon");
        // An unusual colour and, below, a tilt of 15 degrees make it visible whether the button
        // restores the icon's own look or just resets it.
        icon->color = {1, 0.9f, 0.2f, 1};
        i.set_euler({0, 0, 15});
        auto& d = b.add<RewardedAdButton>();
        d.adIconImage = icon;
        d.loadingIconColor = {0.5f, 0.5f, 0.5f, 1};
        d.clockWiseLoadingIconRotation = clockwise;
        d.recheckingTime = recheck;
        decoration = &d;
    }
    AdsManager& ads() { return *AdsManager::Instance(); }
    // Gives null once a screen has removed itself, which the tests use as proof that it is gone.
    plat::Object* Screen(const char* name) { return h.engine().find_by_name(name); }
    // The bar slides in from the left: x is -640 times the part still empty, so 0 is full. The
    // screen must still exist, because the lookup is not checked for null.
    float FillX(const char* screen) { return Screen(screen)->find("BarFrame/BarFill")->local_position().x; }
    // A later load of the scene, as a level change makes one.
    void Reload() {
        h.engine().load_scene(0);
        h.steps(2);  // the reload at the end of the first, the screens' first frame in the second
    }
};

TEST_F(LoadingScreens, TheSplashCoversTheFirstLoadAndItsBarFillsInAboutSixAndAHalfSeconds) {
    h.boot();
    EXPECT_TRUE(SplashScreenManager::isLoading.get());
    EXPECT_TRUE(MrecLoadingScreen::isLoading.get()) << "both start loading; each decides on its first frame";
    h.steps(1);
    EXPECT_FALSE(MrecLoadingScreen::isLoading.get()) << "the first load is the splash's";
    EXPECT_EQ(Screen("MrecLoadingScreen"), nullptr);
    h.set_real_dt(0.05);
    struct Point {
        double at;
        // The bar fills at 2/7 a second up to 0.7, reached at 2.45 s, then at a quarter of that
        // speed. From there 2.1 s add 0.15, which gives 0.85 at 4.55 s, and the last 0.15 takes
        // until about 6.65 s at most.
        float x;
    } points[] = {{1.0, -640 * (1 - 2 * 1.0f / 7)}, {2.45, -640 * 0.3f}, {4.55, -640 * 0.15f}};
    for (const Point& p : points) {
        // Advancing by the difference from the current game time keeps small overshoots of the
        // frame steps from adding up.
        h.advance_game(p.at - h.engine().time().game_time());
        EXPECT_NEAR(FillX("SplashScreen"), p.x, 4) << p.at;
    }
    EXPECT_FALSE(h.log().has_info("Splash Screen Ended"));
    h.advance_game(6.7 - h.engine().time().game_time());
    EXPECT_FALSE(SplashScreenManager::isLoading.get());
    EXPECT_EQ(Screen("SplashScreen"), nullptr);
    EXPECT_TRUE(h.log().has_info("Splash Screen Ended"));
    // The static call has to survive a splash that is already gone: it logs an error and does
    // nothing else.
    SplashScreenManager::FillImmediately();
    EXPECT_TRUE(h.log().has_error("Splash Screen Instance was not found"));
}

TEST_F(LoadingScreens, AFastFillRacesTheBarTo0925ThenItCrawlsAndALateOneChangesNothing) {
    h.boot();
    h.set_real_dt(0.01);
    SplashScreenManager::FillImmediately();
    h.advance_game(0.38);
    auto* splash = Screen("SplashScreen")->get<SplashScreenManager>();
    EXPECT_NEAR(splash->_lastFill, 0.925f, 0.02f);
    // The last 0.075 goes at the slow rate of 0.5/7 a second and needs about 1.05 s. With the 0.38
    // s before it that makes 1.43 s, inside the 1.48 s allowed here.
    h.advance_game(1.1);
    EXPECT_FALSE(SplashScreenManager::isLoading.get()) << "about 1.4 s in all";

    h.relaunch();
    h.set_real_dt(0.01);
    // The relaunch built a new splash, so the old pointer must not be used again.
    splash = Screen("SplashScreen")->get<SplashScreenManager>();
    // 0.93 lies just past the point the fast fill races to, so the request that follows comes too
    // late to have any effect.
    h.run_until([&] { return splash->_lastFill >= 0.93f; }, 2000);
    SplashScreenManager::FillImmediately();
    const float before = splash->_lastFill;
    h.steps(10);
    // Ten frames of 0.01 s at 0.5/7 a second add about 0.007; a fast fill would add far more.
    EXPECT_NEAR(splash->_lastFill - before, 10 * 0.01f / 7 * 0.5f, 1e-4f) << "the slow rate still";
}

TEST_F(LoadingScreens, ALaterLoadShowsTheMrecScreenAndItsEndMayPlayTheInterstitial) {
    h.boot();
    // Seven seconds outlast the splash, so the reloads below count as later loads.
    h.advance_game(7);
    AB_TestValues::InterstitialCallLocation(InterstitialCallLocations::AfterMrec);
    AB_TestValues::InterstitialStartingLevel(3);
    struct Case {
        int counter;
        bool interstitial;
    } cases[] = {{3, false}, {4, true}};  // strictly above the starting level
    for (const Case& c : cases) {
        DataConstants::LevelCalculation(c.counter);
        // The gap between interstitials is lifted by hand, which leaves the level as the one thing
        // that differs between the two cases.
        ads().adsGapOver = true;
        // The first load logged the end of the splash, so the log must be emptied before checking
        // that a later load does not.
        h.log().clear();
        Reload();
        EXPECT_FALSE(SplashScreenManager::isLoading.get()) << "a later load ends the splash at once";
        EXPECT_FALSE(h.log().has_info("Splash Screen Ended")) << "without its end event";
        EXPECT_TRUE(MrecLoadingScreen::isLoading.get());
        EXPECT_TRUE(AdsManager::MrecIsVisible.get());
        EXPECT_EQ(ads().lastMrecCallLocation, AdCallLocation::LoadingScreen);
        // Cleared so that a LevelEnd found afterwards was set in this pass and not left over from
        // an earlier one.
        ads().lastInterCallLocation = AdCallLocation::None;
        h.advance_game(6.7);
        EXPECT_FALSE(MrecLoadingScreen::isLoading.get());
        EXPECT_FALSE(AdsManager::MrecIsVisible.get()) << "hidden at the end";
        EXPECT_EQ(ads().lastInterCallLocation == AdCallLocation::LevelEnd, c.interstitial) << c.counter;
        h.advance_real(4);  // any interstitial closes
    }
}

TEST_F(LoadingScreens, TheFirstAppOpenAdOverTheSplashFillsItFastEvenWhenTheRequestIsSkipped) {
    // Both values must be set before the boot, when the builder copies the settings.
    settings->showAppOpenOnLoad = true;
    settings->appOpenSdkType = AdSdkType::Admob;
    h.boot();
    h.advance_real(1.5);  // the first network starts and loads its app-open ad
    auto* splash = Screen("SplashScreen")->get<SplashScreenManager>();
    // The fast fill is asked for as soon as the ad has loaded, before it is decided whether the ad
    // may show, so a skipped ad still shortens the splash.
    EXPECT_TRUE(splash->_fillImmediately);
    EXPECT_EQ(ads().lastAppOpenCallLocation, AdCallLocation::LoadingScreen);
    EXPECT_FALSE(AdsManager::ShowingAppOpen.get()) << "the first launch of the install skips it";
    EXPECT_FALSE(ads()._showAppOpenOnLoad) << "only the first loaded app-open ad is considered";
}

// ---------------------------------------------------------------- rewarded-ad button

TEST_F(LoadingScreens, TheAdButtonSpinsItsLoadingIconAfterAPressUntilARewardedAdIsReady) {
    // Each network fails its first rewarded load once, so no ad is ready when the button is
    // pressed, and the next request can succeed.
    h.world().get<plat::sdk::MediationScript>().book.on_load(AdFormat::Rewarded).fails().times(1);
    h.world().get<plat::sdk::AdNetworkScript>().book.on_load(AdFormat::Rewarded).fails().times(1);
    h.boot();
    h.advance_real(2.5);  // both networks start; their first rewarded loads find none
    EXPECT_EQ(icon->sprite, "AdIcon") << "nothing before the first press";
    EXPECT_EQ(button->colors.pressed.a, 0.8f);
    h.click(*button);
    EXPECT_EQ(icon->sprite, "AdLoadingIcon");
    EXPECT_EQ(icon->color, (plat::Color{0.5f, 0.5f, 0.5f, 1}));
    const float start = icon->object().local_euler().z;
    h.steps(3);
    // Three frames of 10 degrees make 30; the remainder by 360 covers a start angle close to a
    // full turn.
    EXPECT_NEAR(icon->object().local_euler().z, std::fmod(start + 30, 360.0f), 0.1f) << "10 degrees a frame";

    // A rewarded ad loads; with checks every frame the icon is itself again at once.
    ads().RewardedAdAvailableIfNotDoRequest();
    ASSERT_TRUE(h.run_until([&] { return ads().RewardedAdAvailable(); }, 300));
    // With a recheck time of 0 a single frame is enough to notice the loaded ad.
    h.steps(1);
    EXPECT_EQ(icon->sprite, "AdIcon");
    EXPECT_EQ(icon->color, (plat::Color{1, 0.9f, 0.2f, 1}));
    EXPECT_NEAR(icon->object().euler().z, 15, 0.01f) << "back to its first rotation";

    // Offline, a ready ad does not count.
    h.engine().service<plat::Device>().set_reachability(plat::Reachability::NotReachable);
    // The loaded ad is still there, but without a network the button goes back to its loading
    // look.
    h.steps(2);
    EXPECT_EQ(icon->sprite, "AdLoadingIcon");
}

TEST_F(LoadingScreens, TheAdButtonChecksOnlyEveryRecheckIntervalAndNotWhileARewardedRequestPausesIt) {
    recheck = 1;
    clockwise = true;
    h.world().get<plat::sdk::MediationScript>().book.on_load(AdFormat::Rewarded).fails().times(1);
    h.world().get<plat::sdk::AdNetworkScript>().book.on_load(AdFormat::Rewarded).fails().times(1);
    h.boot();
    h.advance_real(2.5);
    h.click(*button);
    const float start = icon->object().local_euler().z;
    h.steps(1);
    // 360 is added before the remainder because fmod keeps the sign, and a start below 10 degrees
    // would otherwise give a negative angle.
    EXPECT_NEAR(icon->object().local_euler().z, std::fmod(start - 10 + 360, 360.0f), 0.1f) << "clockwise";
    ads().RewardedAdAvailableIfNotDoRequest();
    ASSERT_TRUE(h.run_until([&] { return ads().RewardedAdAvailable(); }, 300));
    EXPECT_EQ(icon->sprite, "AdLoadingIcon") << "not checked again yet";
    // The pause of 3 s is longer than the 1 s interval. After 2 s a check would have been due but
    // is held back; after 4 s the pause is over and the ready ad is noticed.
    ads().PauseAdButtonCheck(3);
    h.advance_game(2);
    EXPECT_EQ(icon->sprite, "AdLoadingIcon") << "the checks are paused";
    h.advance_game(2);
    EXPECT_EQ(icon->sprite, "AdIcon");
}

}  // namespace
}  // namespace monetest
