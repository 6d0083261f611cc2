// The ad manager over both real adapters and the simulated networks: the start-up
// order and the memory rule, which network serves each format and the fallback,
// the interstitial gap and its autoplay, rewarded requests and their one settling,
// and paid impressions reaching the revenue reports.
#include <gtest/gtest.h>

#include <optional>

#include "ads_fixture.h"
#include "platform/device/android_bridge.h"

namespace monetest {
namespace {

using Status = AdsImpressionStatusType;

// ---------------------------------------------------------------- start-up

TEST_F(Ads, StartUpStartsTheFirstNetworkThenTheMediationASecondLater) {
    h().boot();
    h().steps(1);  // first frame: the routine starts the analytics back end
    // The time of this single dependency check is the zero point for both delays. The first
    // network must follow 0.1 s later and the mediation 1.0 s after that, 1.1 s in all, which the
    // 1.5 s advanced below covers.
    ASSERT_EQ(m.calls("Firebase", "check_dependencies").size(), 1u);
    const double analytics = m.calls("Firebase", "check_dependencies")[0].time;
    h().advance_real(1.5);
    // These stop the test on a wrong count because the next lines read element 0 of the received
    // calls, which would be out of range if a network had never been started.
    ASSERT_EQ(Count("Admob", "initialize"), 1);
    ASSERT_EQ(Count("Applovin", "initialize"), 1);
    const double first = Received("Admob", "initialize")[0].time;
    const double mediation = Received("Applovin", "initialize")[0].time;
    EXPECT_NEAR(first - analytics, 0.1, 0.02);
    EXPECT_NEAR(mediation - first, 1.0, 0.02);
    EXPECT_TRUE(h().log().has_info("All SDKs Initialized"));
    h().advance_real(1.0);
    // Each network preloads once it has started: rewarded, banner, interstitial, app-open.
    for (const char* format : {"Rewarded", "Banner", "Interstitial", "AppOpen"}) {
        // At least one request, not exactly one: a network may ask more than once for a format,
        // for instance when it has several ad units.
        EXPECT_GE(Count("Admob", "request", format), 1) << format;
        EXPECT_GE(Count("Applovin", "request", format), 1) << format;
    }
    EXPECT_EQ(Count("Admob", "request", "Mrec"), 0) << "the first network's MREC loads on its first show";
    EXPECT_EQ(Count("Applovin", "request", "Mrec"), 1);
}

TEST_F(Ads, TheMemoryRuleDecidesWhetherTheMediationStarts) {
    // The edge lies between 2048 and 2049 MB: without the permission 2048 keeps the mediation off
    // and 2049 starts it. With the permission the amount no longer matters, so even 1000 MB starts
    // it.
    struct Case {
        int megabytes;
        bool allowOn2Gb;
        bool mediation;
    } cases[] = {
        {2048, false, false}, {2049, false, true}, {1024, true, true}, {1000, false, false}, {1000, true, true}};
    for (const Case& c : cases) {
        m.settings().showMediationOn2Gb = c.allowOn2Gb;
        h().relaunch();
        // The memory size is set after the relaunch but before time moves on, so it is in place
        // when start-up reaches the mediation about 1.1 s in. The 2 s below cover that moment.
        m.engine().service<plat::Device>().set_system_memory_mb(c.megabytes);
        // Received calls add up over all launches of the test, so each round compares against the
        // count taken before its own start-up.
        const int before = Count("Applovin", "initialize");
        h().advance_real(2);
        EXPECT_EQ(Count("Applovin", "initialize") - before, c.mediation ? 1 : 0) << c.megabytes;
        const AdsSetting& s = *ads().adsSettings;
        // All five formats must move to the first network together when the mediation stays off.
        // The comparison works both ways: when the mediation starts, at least one format must
        // still belong to it.
        const bool allOnFirst = s.bannerAdSdkType == AdSdkType::Admob && s.mrecAdSdkType == AdSdkType::Admob &&
                                s.interstitialAdPriority == AdSdkType::Admob &&
                                s.rewardedAdPriority == AdSdkType::Admob && s.appOpenSdkType == AdSdkType::Admob;
        EXPECT_EQ(allOnFirst, !c.mediation) << c.megabytes;
        EXPECT_EQ(h().log().contains("Not Enough Memory to Initialize Applovin, switching all priorities to Admob"),
                  !c.mediation);
        // Without clearing, the switch-over line of the 2048 MB round would still be found in the
        // 2049 MB round, where it must be absent.
        h().log().clear();
    }
}

// ---------------------------------------------------------------- network per format

TEST_F(Ads, FullScreenFormatsGoToTheNetworkPutFirstAndFallBackToTheOther) {
    // Each network is put first twice, once with an ad and once without. With Admob first and
    // empty, for example, the show must arrive at Applovin.
    struct Case {
        AdSdkType priority;
        bool firstHasNone;
        const char* shownBy;
    } cases[] = {{AdSdkType::Admob, false, "Admob"},
                 {AdSdkType::Admob, true, "Applovin"},
                 {AdSdkType::Applovin, false, "Applovin"},
                 {AdSdkType::Applovin, true, "Admob"}};
    for (const char* format : {"Interstitial", "Rewarded"}) {
        // The loop variable is a plain character pointer, so it is turned into a string to compare
        // the text and not the address.
        const bool inter = std::string(format) == "Interstitial";
        for (const Case& c : cases) {
            const char* first = c.priority == AdSdkType::Admob ? "Admob" : "Applovin";
            if (c.firstHasNone) {
                auto& book = c.priority == AdSdkType::Admob ? h().world().get<plat::sdk::AdNetworkScript>().book
                                                            : h().world().get<plat::sdk::MediationScript>().book;
                // The failures are scripted before the relaunch because the networks preload as
                // soon as they have started. One failure could be followed by a retry that
                // succeeds, so fifty are lined up to keep the first network empty until the
                // request.
                book.on_load(inter ? AdFormat::Interstitial : AdFormat::Rewarded).fails().times(50);
            }
            m.settings().interstitialAdPriority = m.settings().rewardedAdPriority = c.priority;
            h().relaunch();
            BootStarted();
            // A new launch begins with the gap running, which would refuse the interstitial
            // whichever network had one ready.
            ads().adsGapOver = true;
            const int admob = Count("Admob", "show", format), applovin = Count("Applovin", "show", format);
            if (inter)
                ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
            else
                ads().PlayRewardedAd(AdCallLocation::Revive, [](bool) {});
            // Both networks are counted, so a request that shows an ad on each of them fails as
            // surely as one that shows none.
            EXPECT_EQ(Count("Admob", "show", format) - admob, std::string(c.shownBy) == "Admob" ? 1 : 0)
                << format << " first " << first << (c.firstHasNone ? " without an ad" : "");
            EXPECT_EQ(Count("Applovin", "show", format) - applovin, std::string(c.shownBy) == "Applovin" ? 1 : 0)
                << format << " first " << first << (c.firstHasNone ? " without an ad" : "");
            // Both scripts are emptied, since failures left over from the fifty would otherwise
            // carry into the next round and leave the wrong network without an ad.
            h().world().get<plat::sdk::AdNetworkScript>().book = {};
            h().world().get<plat::sdk::MediationScript>().book = {};
        }
    }
}

TEST_F(Ads, BannerAndMrecShowOnTheirConfiguredNetworkOnly) {
    // The third row is the special one: the banner is configured for Applovin, yet the collapsible
    // switch sends it to Admob. The other rows put banner and MREC on different networks, so
    // mixing up the two settings would show.
    struct Case {
        AdSdkType banner;
        bool collapsible;
        AdSdkType mrec;
        const char* bannerBy;
        const char* mrecBy;
    } cases[] = {{AdSdkType::Admob, false, AdSdkType::Applovin, "Admob", "Applovin"},
                 {AdSdkType::Applovin, false, AdSdkType::Admob, "Applovin", "Admob"},
                 {AdSdkType::Applovin, true, AdSdkType::Applovin, "Admob", "Applovin"}};
    for (const Case& c : cases) {
        m.settings().bannerAdSdkType = c.banner;
        m.settings().useAdmobCollapsableBanner = c.collapsible;
        m.settings().mrecAdSdkType = c.mrec;
        h().relaunch();
        BootStarted();
        ads().ShowBanner(AdCallLocation::Banner);
        h().advance_real(1);
        ads().ShowBanner(AdCallLocation::Banner);  // the first network's first call may only load it
        // Exactly one ad on screen also proves that the second ShowBanner did not add another
        // banner beside the first.
        ASSERT_EQ(screen().showing().size(), 1u) << c.bannerBy;
        EXPECT_EQ(screen().showing()[0].network, c.bannerBy);
        EXPECT_TRUE(AdsManager::BannerIsVisible.get());
        ads().ShowMrec(AdCallLocation::LoadingScreen);
        h().advance_real(1);
        ads().ShowMrec(AdCallLocation::LoadingScreen);  // the first network's first show only loads it
        h().advance_real(0.1);
        // The size is asserted before element 0 is read. A count of 1 means the banner was taken
        // down when the MREC appeared, since two visible ads would give 2.
        ASSERT_EQ(screen().showing().size(), 1u) << "the banner gives way to the MREC";
        EXPECT_EQ(screen().showing()[0].format, AdFormat::Mrec);
        EXPECT_EQ(screen().showing()[0].network, c.mrecBy);
        ads().HideMrec();
        h().advance_real(1);
        // No ShowBanner is made after HideMrec, so the manager itself must remember that a banner
        // was wanted and bring it back.
        ASSERT_EQ(screen().showing().size(), 1u) << "the banner comes back after the MREC";
        EXPECT_EQ(screen().showing()[0].format, AdFormat::Banner);
    }
}

TEST_F(Ads, ABannerAskedForWhileTheMrecShowsIsHiddenAndComesBackOnlyWithShowOnLoad) {
    for (bool showOnLoad : {false, true}) {
        m.settings().bannerAdSdkType = m.settings().mrecAdSdkType = AdSdkType::Applovin;
        m.settings().showBannerOnLoad = showOnLoad;
        h().relaunch();
        BootStarted();
        // With the MREC on the mediation one call is enough, because that network preloads it at
        // start-up. The banner request can therefore follow at once and finds the MREC already
        // visible.
        ads().ShowMrec(AdCallLocation::LoadingScreen);
        ads().ShowBanner(AdCallLocation::Banner);
        EXPECT_TRUE(h().log().contains("Mrec is visible Hiding Banner"));
        ads().HideMrec();
        // Read with no frame in between, so HideMrec itself has to bring the banner back, or leave
        // it hidden, before it returns.
        EXPECT_EQ(AdsManager::BannerIsVisible.get(), showOnLoad) << showOnLoad;
        h().log().clear();
    }
}

// ---------------------------------------------------------------- interstitial gap

TEST_F(Ads, TheGapCountsGameTimeAndRestartsWithEveryCloseAndRewardedSettling) {
    BootStarted();
    ads().AdsGapTime(10);  // as the A/B tester may set it, without the floor
    // Stops 0.1 s short of the 10 s gap. The 30 s of real time at time scale 0 must add nothing,
    // and the later 0.2 s brings the game time to 10.1 s, just past the end.
    h().advance_game(9.9);
    EXPECT_FALSE(ads().adsGapOver);
    m.engine().time().set_time_scale(0);
    h().advance_real(30);
    EXPECT_FALSE(ads().adsGapOver) << "a paused game holds the gap";
    m.engine().time().set_time_scale(1);
    h().advance_game(0.2);
    EXPECT_TRUE(ads().adsGapOver);

    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    EXPECT_EQ(Count("Applovin", "show", "Interstitial"), 1);
    m.engine().time().set_time_scale(0);  // a panel paused the game meanwhile
    // The ad runs in real time, so it closes even though the game clock stands still. If the close
    // left the scale at 0, the restarted gap could never run down.
    h().advance_real(3.5);
    EXPECT_EQ(m.engine().time().time_scale(), 1) << "the close sets the time scale to 1";
    EXPECT_FALSE(ads().adsGapOver);
    // The timer is back near its full 10 s; the tolerance allows for game time that passed between
    // the close and this check.
    EXPECT_NEAR(ads().adGapTimer, 10, 0.5);

    h().advance_game(11);
    ASSERT_TRUE(ads().adsGapOver);
    ads().PlayRewardedAd(AdCallLocation::Revive, [](bool) {});
    // Long enough for the simulated rewarded ad to run, pay its reward and close, after which the
    // gap that had just ended must be running again.
    h().advance_real(6);
    EXPECT_FALSE(ads().adsGapOver) << "a settled rewarded ad restarts the gap";
    EXPECT_TRUE(h().log().contains("Interstitial is blocked") == false);
}

TEST_F(Ads, AnInterstitialShowsOnlyUnblockedReadyWithAdsOnAndTheGapOver) {
    BootStarted();
    // Each of the first three rows breaks exactly one condition and leaves the others in order, so
    // a missing check shows up in its own row. The last row proves that the same setup does show
    // an ad when nothing stands in the way.
    struct Case {
        const char* what;
        bool blocked, removed, gapOver;
        bool shown;
        const char* line;
    } cases[] = {{"blocked", true, false, true, false, "Interstitial is blocked"},
                 {"ads removed", false, true, true, false, nullptr},
                 {"gap running", false, false, false, false, nullptr},
                 {"all clear", false, false, true, true, nullptr}};
    for (const Case& c : cases) {
        // All three switches are written in every round, so no row inherits a value from the one
        // before. The last row leaves them clear for the part after the loop.
        AdsManager::BlockInterstitials = c.blocked;
        AdsManager::AdsRemoved = c.removed;
        ads().adsGapOver = c.gapOver;
        const int shows = Count("Applovin", "show", "Interstitial") + Count("Admob", "show", "Interstitial");
        ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
        // The location is stored even for a refused request: the first row is blocked and must
        // still report LevelEnd.
        EXPECT_EQ(ads().lastInterCallLocation, AdCallLocation::LevelEnd) << c.what;
        EXPECT_EQ(Count("Applovin", "show", "Interstitial") + Count("Admob", "show", "Interstitial") - shows,
                  c.shown ? 1 : 0)
            << c.what;
        // Only the blocked row expects a log line. A null entry means that no line is checked for
        // that row.
        if (c.line) {
            EXPECT_TRUE(h().log().contains(c.line)) << c.what;
        }
    }
    // None ready anywhere: the request says so and starts loads.
    h().advance_real(4);
    // The failures are scripted before the loaded ads expire, so a load set off by the expiry
    // cannot bring in a new ad ahead of the request.
    net().on_load(AdFormat::Interstitial).fails();
    med().on_load(AdFormat::Interstitial).fails();
    net().expire_loaded(AdFormat::Interstitial);
    med().expire_loaded(AdFormat::Interstitial);
    const int requests = Count("Applovin", "request", "Interstitial");
    // The interstitial shown by the last row restarted the gap when it closed, so it has to be
    // opened again or the request would stop there and never look for an ad.
    ads().adsGapOver = true;
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    EXPECT_TRUE(h().log().contains("Interstitial is not a available"));
    EXPECT_GT(Count("Applovin", "request", "Interstitial"), requests);
}

TEST_F(Ads, AutoplayAnnouncesAndPlaysWhenReadyAndOtherwiseRestartsTheGapQuietly) {
    m.settings().autoplayInterstitial = true;
    h().relaunch();
    ads().playInterstitialAdAfterThisTime = true;
    ads().invokeGapBeforeAutoInterstitialPlay = 2;
    int announced = 0;
    ads().beforeAutoInterstitialPlay.add_listener([&] { ++announced; });
    AdsManager::BlockInterstitials = true;
    // Starts high so that the first frame is not taken for a restart. After that, a timer more
    // than 10 above the lowest value seen can only come from a restart, as when it falls to about
    // 0 and jumps back to the full gap.
    float lowest = 100;
    bool restarted = false;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        h().steps(1);
        restarted = restarted || ads().adGapTimer > lowest + 10;
        lowest = std::min(lowest, ads().adGapTimer);
    }
    EXPECT_TRUE(restarted) << "blocked: the gap ran out and started again";
    EXPECT_EQ(announced, 0);
    // The quiet restart must also leave the gap closed; were it left open, a request from the game
    // could show an interstitial straight away.
    EXPECT_FALSE(ads().adsGapOver);

    AdsManager::BlockInterstitials = false;
    ASSERT_TRUE(h().run_until([&] { return announced == 1; }, 60 * 25));
    EXPECT_EQ(Count("Applovin", "show", "Interstitial"), 0) << "the ad follows the announcement after its delay";
    // Just past the 2 s set as the delay between announcement and ad. The count of 0 above and 1
    // below places the show inside that delay.
    h().advance_game(2.1);
    EXPECT_EQ(Count("Applovin", "show", "Interstitial"), 1);
    EXPECT_EQ(ads().lastInterCallLocation, AdCallLocation::Auto);
}

TEST_F(Ads, AFrameStepOfMoreThanASecondPastTheEndDoesNotEndTheGap) {
    BootStarted();
    ads().AdsGapTime(20);
    h().advance_game(19.5);
    // The single long frame jumps over the whole range from zero down to one second below it,
    // where the end of the gap is noticed. The timer then stays below that range, so waiting
    // longer would not end the gap.
    h().step(1.6);  // from 0.5 s left to -1.1
    EXPECT_FALSE(ads().adsGapOver);
    ads().ResetAdTimer();  // the next restart recovers it
    // A full new gap of 20 s plus a little, run in ordinary frames, so the timer meets its end in
    // a small step this time.
    h().advance_game(20.1);
    EXPECT_TRUE(ads().adsGapOver);
}

// ---------------------------------------------------------------- rewarded

TEST_F(Ads, ARewardedRequestIsSettledOnceByRewardCloseOrTheTwentyFiveSecondRule) {
    BootStarted();
    // Whichever network serves, its ad stays until the test closes it.
    med().on_show(AdFormat::Rewarded).no_reward().stays_open();
    net().on_show(AdFormat::Rewarded).no_reward().stays_open();
    // The last two rows give no reward and differ only in how long the ad stayed open. With the
    // 0.5 s before it that is 10.5 s and 26.5 s, on either side of the 25 s after which a close
    // counts as earned.
    struct Case {
        const char* what;
        bool reward;
        double openFor;
        bool earned;
    } cases[] = {{"reward then close", true, 2, true},
                 {"closed after 10 s", false, 10, false},
                 {"closed after 26 s", false, 26, true}};
    for (const Case& c : cases) {
        std::vector<bool> answers;
        int dismissed = 0;
        // The listener holds a reference to this round's counter, which is gone when the round
        // ends, so the previous listener must be removed before the next ad closes.
        ads().onRewardedDismiss.remove_all_listeners();
        ads().onRewardedDismiss.add_listener([&] { ++dismissed; });
        // The ad of the previous round has been used up, so each round waits until a replacement
        // has loaded.
        ASSERT_TRUE(h().run_until([&] { return ads().RewardedAdAvailable(); }, 300)) << c.what;
        ads().PlayRewardedAd(AdCallLocation::Revive, [&](bool earned) { answers.push_back(earned); });
        h().advance_real(0.5);
        // The test need not know which network is serving: the second call runs only when the
        // mediation had no rewarded ad showing.
        if (c.reward) med().reward_showing(AdFormat::Rewarded) || net().reward_showing(AdFormat::Rewarded);
        h().advance_real(c.openFor);
        med().close_showing(AdFormat::Rewarded) || net().close_showing(AdFormat::Rewarded);
        h().steps(2);
        // Comparing the whole list catches a missing answer as well as a second one. In the first
        // row the reward answers true, and the close that follows must not add a false.
        EXPECT_EQ(answers, std::vector<bool>{c.earned}) << c.what;
        EXPECT_EQ(dismissed, 1) << c.what;
        EXPECT_FALSE(ads().RewardCompleted) << c.what;
    }
}

// The networks answer a full-screen show through the callback handed with it,
// and only through it: the manager hears nothing of a show it did not ask for.
TEST_F(Ads, EachNetworkAnswersAShowThroughTheCallbackHandedWithIt) {
    BootStarted();
    med().on_show(AdFormat::Rewarded).no_reward().stays_open();
    net().on_show(AdFormat::Rewarded).no_reward().stays_open();
    int managerHeard = 0;
    ads().onRewardedDismiss.add_listener([&] { ++managerHeard; });
    // The casts give both adapters the same base pointer type, which the braced list needs before
    // the loop can run over them.
    for (VeldrinMonetization::AdsManagement::AdNetworkBase* network :
         {static_cast<VeldrinMonetization::AdsManagement::AdNetworkBase*>(&admob()),
          static_cast<VeldrinMonetization::AdsManagement::AdNetworkBase*>(&applovin())}) {
        ASSERT_TRUE(h().run_until([&] { return network->HasRewarded(false); }, 300));
        std::vector<bool> answers;
        // Called on the adapter directly, past the manager, so only the callback passed here may
        // hear the outcome.
        network->ShowRewardedAd([&](bool earned) { answers.push_back(earned); });
        h().advance_real(0.5);
        med().reward_showing(AdFormat::Rewarded) || net().reward_showing(AdFormat::Rewarded);
        h().steps(1);
        med().close_showing(AdFormat::Rewarded) || net().close_showing(AdFormat::Rewarded);
        h().steps(2);
        // An adapter answers twice for one ad, so a false after a true is not a refusal. The
        // manager is what reduces this pair to a single answer for the game.
        EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "the reward, then the close";
    }
    EXPECT_EQ(managerHeard, 0);
    EXPECT_FALSE(ads().RewardCompleted);
}

TEST_F(Ads, ARewardedRequestWithoutAdOrInternetOrWhileOneIsPendingIsAnsweredAtOnceAndThePendingOneGoesOn) {
    BootStarted();
    auto& toasts = m.engine().service<plat::AndroidBridge>();
    std::vector<std::string> answers;
    auto note = [&](const char* who) {
        // The name is copied into the returned callback because the parameter is gone by the time
        // an ad answers, while the list is held by reference so that every callback writes to the
        // same one.
        return [&answers, who](bool earned) { answers.push_back(std::string(who) + (earned ? " yes" : " no")); };
    };

    m.engine().service<plat::Device>().set_reachability(plat::Reachability::NotReachable);
    ads().PlayRewardedAd(AdCallLocation::Revive, note("offline"));
    m.engine().service<plat::Device>().set_reachability(plat::Reachability::ViaCarrier);

    med().on_show(AdFormat::Rewarded).stays_open().no_reward();
    ads().PlayRewardedAd(AdCallLocation::Revive, note("first"));
    ads().PlayRewardedAd(AdCallLocation::CashMultiplier, note("second"));
    // No time has passed since the requests, so both refusals were given inside the calls. The
    // first request is missing from the list because its ad is still open.
    EXPECT_EQ(answers, (std::vector<std::string>{"offline no", "second no"}));
    EXPECT_TRUE(h().log().has_error("Already in a rewarded ad"));
    // The connection drops while the first ad is up: a request now is refused, and
    // the first one still hears back.
    m.engine().service<plat::Device>().set_reachability(plat::Reachability::NotReachable);
    ads().PlayRewardedAd(AdCallLocation::UpgradeCard, note("offline again"));
    m.engine().service<plat::Device>().set_reachability(plat::Reachability::ViaCarrier);
    // Only the mediation is told to pay the reward, as it is the network serving the first request
    // under these settings.
    med().reward_showing(AdFormat::Rewarded);
    h().steps(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"offline no", "second no", "offline again no", "first yes"}))
        << "the pending one goes on";

    // With no ad on either network: "not earned", the toast, and the next app-open is skipped.
    med().close_showing(AdFormat::Rewarded);
    net().on_load(AdFormat::Rewarded).fails();
    med().on_load(AdFormat::Rewarded).fails();
    // Gives the closed ad time to finish and any load it starts time to fail, before the ads that
    // are still loaded are expired.
    h().advance_real(1);
    net().expire_loaded(AdFormat::Rewarded);
    med().expire_loaded(AdFormat::Rewarded);
    // Set to true beforehand so that the false checked at the end must come from this request and
    // not from an earlier one.
    ads()._canShowNextAppOpen = true;
    ads().PlayRewardedAd(AdCallLocation::Revive, note("none"));
    EXPECT_EQ(answers.back(), "none no");
    // The answer comes inside the call, but the toast is looked for only after a frame has run.
    h().steps(1);
    EXPECT_EQ(toasts.toasts().back().text, "金币不足");
    EXPECT_FALSE(ads()._canShowNextAppOpen);
}

// A rewarded ad that cannot be shown ends its request and is replaced, on both networks.
TEST_F(Ads, ARewardedAdThatFailsToShowIsAnsweredNotEarnedAndTheNextRequestIsServed) {
    for (AdSdkType network : {AdSdkType::Admob, AdSdkType::Applovin}) {
        m.settings().rewardedAdPriority = network;
        h().relaunch();
        BootStarted();
        auto& book = network == AdSdkType::Admob ? h().world().get<plat::sdk::AdNetworkScript>().book
                                                 : h().world().get<plat::sdk::MediationScript>().book;
        // Scripted after the preload, so the ad counts as ready and fails only when shown. The
        // limit of one lets the second request below succeed on the same network.
        book.on_show(AdFormat::Rewarded).fails("Ad expired").times(1);
        std::vector<bool> answers;
        ads().PlayRewardedAd(AdCallLocation::Revive, [&](bool earned) { answers.push_back(earned); });
        h().steps(2);
        EXPECT_EQ(answers, std::vector<bool>{false}) << static_cast<int>(network);
        EXPECT_FALSE(ads().RewardCompleted);
        ASSERT_TRUE(h().run_until([&] { return ads().RewardedAdAvailable(); }, 300)) << "a new one was loaded";
        ads().PlayRewardedAd(AdCallLocation::Revive, [&](bool earned) { answers.push_back(earned); });
        h().advance_real(6);
        // Both callbacks write to one list, so this also proves that the failed request was not
        // answered again when the second ad paid its reward.
        EXPECT_EQ(answers, (std::vector<bool>{false, true})) << static_cast<int>(network);
        h().world().get<plat::sdk::AdNetworkScript>().book = {};
        h().world().get<plat::sdk::MediationScript>().book = {};
    }
}

// ---------------------------------------------------------------- revenue

TEST_F(Ads, PaidImpressionsOfBothNetworksReachTheRevenueReports) {
    // Each network gets one of the two formats, so a single run produces one paid impression from
    // each.
    m.settings().interstitialAdPriority = AdSdkType::Admob;
    m.settings().rewardedAdPriority = AdSdkType::Applovin;
    h().relaunch();
    net().on_show(AdFormat::Interstitial).paid(2500, "EUR", 0.5);
    // The relaunch has not yet reached the preload, so the source name is in place when the
    // rewarded ad loads. Set after BootStarted, it would miss the ad that is shown below.
    med().on_load(AdFormat::Rewarded).network("NetB");
    BootStarted();
    ads().adsGapOver = true;
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    h().advance_real(4);
    ads().PlayRewardedAd(AdCallLocation::Revive, [](bool) {});
    h().advance_real(6);

    // Turns the event's list of name and value pairs into a map, so the checks below do not depend
    // on the order of the parameters.
    auto params = [](const nlohmann::json& event) {
        std::map<std::string, nlohmann::json> p;
        for (auto& x : event["parameters"]) p[x["name"]] = x["value"];
        return p;
    };
    std::vector<std::map<std::string, nlohmann::json>> revenue;
    for (auto& c : m.calls("Firebase", "log_event"))
        if (c.args["name"] == "ad_impression") revenue.push_back(params(c.args));
    ASSERT_EQ(revenue.size(), 2u);
    EXPECT_EQ(revenue[0]["ad_format"], "Admob_Interstitial");
    EXPECT_EQ(revenue[0]["ad_unit_name"], "int-1");
    EXPECT_EQ(revenue[0]["currency"], "EUR");
    // The network reports the amount in millionths of the currency unit, so 2500 becomes 2500 /
    // 1,000,000 = 0.0025 in the report.
    EXPECT_NEAR(revenue[0]["value"].get<double>(), 0.0025, 1e-7);
    EXPECT_EQ(revenue[1]["ad_format"], "Applovin_Rewarded");
    EXPECT_EQ(revenue[1]["ad_source"], "NetB");
    EXPECT_EQ(revenue[1]["ad_unit_name"], "m-rew");
    auto adjust = m.calls("Adjust", "ad_revenue");
    ASSERT_EQ(adjust.size(), 2u);
    EXPECT_EQ(adjust[0].args["source"], "admob_sdk");
    EXPECT_EQ(adjust[1].args["source"], "applovin_max_sdk");

    // The tracker hears every step of both ads, each with its network.
    const std::vector<std::string> expected = {"interstitial load Simple_Admob",
                                               "interstitial show Simple_Admob",
                                               "interstitial click Simple_Admob",
                                               "interstitial complete Simple_Admob",
                                               "interstitial close Simple_Admob",
                                               "rewarded load NetB",
                                               "rewarded show NetB",
                                               "rewarded complete NetB",
                                               "rewarded close NetB"};
    // The two ad types are read separately and then joined, because both preload at start-up and
    // their load events would otherwise be mixed in with the other type's steps.
    std::vector<std::string> fullScreen = Impressions("interstitial");
    for (auto& i : Impressions("rewarded")) fullScreen.push_back(i);
    EXPECT_EQ(fullScreen, expected);
}

}  // namespace
}  // namespace monetest
