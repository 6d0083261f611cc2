// The level's life as a player meets it in the real scene: the play button, the
// run to the finish line, the win panel and its reward, the fail panel's revive
// by ad and replay, and the reload into the next level.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "content/run/scripted_run.h"
#include "interface/CurrencyCollector.h"
#include "interface/GameplayPanel.h"
#include "interface/UIScalerHandler.h"
#include "platform/audio/audio_service.h"
#include "platform/device/android_bridge.h"
#include "platform/ui/widget_group.h"
#include "tests/interface/game_fixture.h"

namespace uitest {
namespace {

using content::ui::Screen;

TEST_F(Game, PlayFadesTheMainMenuIntoTheHeadsUpDisplayAndStartsTheRun) {
    Boot();
    EXPECT_EQ(Screen(), Screen::MainMenu);
    const float startZ = MovementController::Instance()->object().position().z;
    ASSERT_TRUE(Press(buttons::Play));
    EXPECT_FALSE(Ui().mainMeun->active_self()) << "hidden in the same press";
    EXPECT_TRUE(Ui().gameplayPanel->active_self());
    EXPECT_EQ(Text(Ui().levelName), LG::LevelManagement::Instance()->levelCurrent->LevelName);
    EXPECT_FALSE(Press(buttons::Play)) << "the play button went with the menu";

    h.advance_game(0.6);  // the menu's fade (0.25 s), then the display's (0.25 s)
    EXPECT_FLOAT_EQ(Ui().gameplayPanel->get<plat::WidgetGroup>()->alpha, 1.0f);
    EXPECT_GT(MovementController::Instance()->object().position().z, startZ);
    EXPECT_EQ(Screen(), Screen::Run);
    EXPECT_EQ(Events("levelStart"), 1);
}

// The early slice the rest of the game waits for: a Dating win, the plain reward,
// and the next scene starting level 2 with the saved cash on the main menu.
TEST_F(Game, APlainRewardIsSavedAndTheNextSceneStartsTheNextLevel) {
    Boot(1);
    const int before = Cash();
    ASSERT_TRUE(PlayToPanel(80));
    EXPECT_EQ(Screen(), Screen::WinPanel);
    EXPECT_EQ(Counter(), 2) << "the finish line moved the counter on";
    EXPECT_EQ(Ui().status->sprite, Ui().good);

    ASSERT_TRUE(PressWhenShown(buttons::NoAdCash));
    ASSERT_TRUE(Press(buttons::AdCash));
    EXPECT_FALSE(Ui().adCashCollectBtnPressed) << "the other reward button is ignored once one was accepted";
    ASSERT_TRUE(RunUntilReload()) << "the reward flew and was paid";
    EXPECT_EQ(Cash(), before + 50);
    EXPECT_EQ(LG::LevelManagement::Instance()->levelCurrent->levelType, LG::LevelType::Wedding);
    EXPECT_EQ(Screen(), Screen::MainMenu);
    EXPECT_EQ(Text(Ui().mainCash), std::to_string(before + 50));
    EXPECT_EQ(Events("levelWin"), 1);
}

// Where the needle stops decides the multiplied reward; the ad must pay first.
TEST_F(Game, TheAdRewardPaysTheNeedlesMultipleOfTheLevelReward) {
    struct Case {
        float angle;
        int paid;  // of the reward of 50
    };
    const Case cases[] = {{0, 150}, {16, 125}, {-16, 125}, {31, 125}, {-31, 100}, {70, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Boot(1);
        auto& net = AttachAdNetwork();
        const int before = Cash();
        ASSERT_TRUE(PlayToPanel(80));
        ASSERT_TRUE(h.run_until([&] { return Driver().pressable(buttons::AdCash); }, 600));
        ASSERT_TRUE(Press(buttons::AdCash));
        EXPECT_EQ(net.rewardedShows, 1);
        // The needle keeps swinging until the ad has paid; it is caught at the angle.
        auto& needle = Ui().uiScalerHandler.checked();
        h.engine().time().set_time_scale(0);
        needle._currentRotation = c.angle;
        h.steps(1);
        testsupport::ScriptedAdNetwork::Earned();
        EXPECT_TRUE(needle.isStop);
        EXPECT_EQ(Ui().uiScalerHandler->btnCashValue->text(), std::to_string(c.paid));
        ASSERT_TRUE(RunUntilReload());
        EXPECT_EQ(Cash(), before + c.paid);
        EXPECT_EQ(Counter(), 2);
        testsupport::ScriptedAdNetwork::Closed();
    }
}

TEST_F(Game, ADeclinedMultiplierAdLeavesBothRewardButtonsWorking) {
    Boot(1);
    testsupport::NoRewardedAds(h);
    ASSERT_TRUE(PlayToPanel(80));
    ASSERT_TRUE(h.run_until([&] { return Driver().pressable(buttons::NoAdCash); }, 600));
    ASSERT_TRUE(Press(buttons::AdCash)) << "no network has an ad: the request is answered at once";
    EXPECT_FALSE(Ui().adCashCollectBtnPressed);
    EXPECT_FALSE(Ui().uiScalerHandler->isStop);
    const int before = Cash();
    ASSERT_TRUE(Press(buttons::NoAdCash));
    ASSERT_TRUE(RunUntilReload());
    EXPECT_EQ(Cash(), before + 50);
}

// The reward flight flies the whole pool and pays once, however many pickups flew before it.
TEST_F(Game, TheRewardFlightAfterPickupsStillFliesTwentyIconsAndPaysOnce) {
    Boot(1);
    ASSERT_TRUE(Press(buttons::Play));
    for (int i = 0; i < 3; ++i) Ui().gamePlaycash->Collect(1);
    h.advance_game(2.5);
    EXPECT_EQ(Ui().UserInLevelCash, 15);
    EXPECT_EQ(Ui().gamePlaycash->spawnCount, 1);

    CurrencyCollector& reward = CurrencyCollector::instance.get().checked();
    ASSERT_TRUE(reward.object().name() == "RewardCollector") << "the win panel's collector is created last";
    int landed = 0, completed = 0;
    reward.onOneCurrencyMoved.add_listener([&](int) { ++landed; });
    reward.onMovementComplete.add_listener([&] { ++completed; });
    const int before = Cash();
    ASSERT_TRUE(RunToPanel(80));
    EXPECT_EQ(Cash(), before + 15) << "the level's cash is banked at the finish line";
    ASSERT_TRUE(PressWhenShown(buttons::NoAdCash));
    ASSERT_TRUE(RunUntilReload());
    EXPECT_EQ(landed, 20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Cash(), before + 15 + 50) << "the reward is paid once";
}

TEST_F(Game, ARevivePaidByAdSkipsTheLevelWithItsCashButReportsNoWin) {
    Boot(2);  // Wedding: below 33 health it fails
    auto& net = AttachAdNetwork();
    ASSERT_TRUE(Press(buttons::Play));
    Ui().gamePlaycash->Collect(1);
    h.advance_game(2.0);
    ASSERT_EQ(Ui().UserInLevelCash, 5);
    ASSERT_TRUE(RunToPanel(20));
    EXPECT_EQ(Screen(), Screen::FailPanel);
    EXPECT_EQ(Counter(), 2) << "a failed level banks nothing at the finish line";
    const int before = Cash();

    ASSERT_TRUE(PressWhenShown(buttons::Revive));
    EXPECT_TRUE(Ui().resumeLevel);
    EXPECT_FALSE(Press(buttons::Replay)) << "hidden until its late pop, and ignored while the ad runs";
    testsupport::ScriptedAdNetwork::Earned();
    EXPECT_FALSE(Ui().FailPanel->isActive);
    EXPECT_EQ(Counter(), 3);
    EXPECT_EQ(Cash(), before + 5);
    EXPECT_EQ(net.rewardedShows, 1);
    ASSERT_TRUE(RunUntilReload());
    EXPECT_EQ(LG::LevelManagement::Instance()->levelCurrent->levelType, LG::LevelType::Maternity);
    EXPECT_EQ(Events("levelWin"), 0);
    EXPECT_EQ(Events("levelFailed"), 1);
}

TEST_F(Game, ReplayPlaysTheSameLevelAgainAndLosesItsCash) {
    Boot(2);
    testsupport::NoRewardedAds(h);
    ASSERT_TRUE(Press(buttons::Play));
    Ui().gamePlaycash->Collect(1);
    h.advance_game(2.0);
    ASSERT_TRUE(RunToPanel(20));
    const int before = Cash();
    ASSERT_TRUE(PressWhenShown(buttons::Revive)) << "no ad: the panel stays";
    EXPECT_FALSE(Ui().resumeLevel);
    EXPECT_TRUE(Ui().FailPanel->isActive);
    ASSERT_TRUE(PressWhenShown(buttons::Replay));
    ASSERT_TRUE(Press(buttons::Revive));
    EXPECT_FALSE(Ui().resumeLevel) << "a replay was accepted: the revive is ignored";
    ASSERT_TRUE(RunUntilReload());
    EXPECT_EQ(Counter(), 2);
    EXPECT_EQ(Cash(), before);
    EXPECT_EQ(LG::LevelManagement::Instance()->levelCurrent->levelType, LG::LevelType::Wedding);
    EXPECT_EQ(Text(Ui().mainCash), std::to_string(before));
}

// The rating on the win panel, and where the level-end interstitial is asked for.
TEST_F(Game, TheWinPanelRatesByHealthAndStage) {
    struct Case {
        int counter;
        float health;
        const char* badge;
    };
    const Case cases[] = {{1, 20, "RatingBad"},
                          {1, 50, "RatingAverage"},
                          {1, 70, "RatingGood"},
                          {2, 65.9f, "RatingAverage"},
                          {2, 66, "RatingGood"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Boot(c.counter);
        ASSERT_TRUE(PlayToPanel(c.health));
        ASSERT_TRUE(Ui().WinPanel->isActive);
        EXPECT_EQ(Ui().status->sprite, c.badge);
    }
}

TEST_F(Game, TheLevelEndInterstitialIsAskedForOneSecondAfterThePanelOpens) {
    struct Case {
        int counter;
        float health;
        InterstitialCallLocations where;
        bool asked;
    };
    // Starting level 3: a win at counter 2 moves on to 3 at the finish line and asks; a fail at 2 does not.
    const Case cases[] = {{2, 80, InterstitialCallLocations::WinPanelContinue, true},
                          {2, 20, InterstitialCallLocations::WinPanelContinue, false},
                          {3, 20, InterstitialCallLocations::WinPanelContinue, true},
                          {3, 80, InterstitialCallLocations::AfterMrec, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter * 100 + c.health);
        Boot(c.counter);
        AB_TestValues::InterstitialStartingLevel(3);
        AB_TestValues::InterstitialCallLocation(c.where);
        ASSERT_TRUE(PlayToPanel(c.health));
        PanelManager& panel = Ui().WinPanel->isActive ? *Ui().WinPanel : *Ui().FailPanel;
        Ads().lastInterCallLocation = VeldrinMonetization::EventsTracking::AdCallLocation::None;
        h.advance_game(panel.openDelay + 0.9);
        EXPECT_EQ(Ads().lastInterCallLocation, VeldrinMonetization::EventsTracking::AdCallLocation::None);
        h.advance_game(0.2);
        EXPECT_EQ(Ads().lastInterCallLocation == VeldrinMonetization::EventsTracking::AdCallLocation::LevelEnd,
                  c.asked);
    }
}

}  // namespace
}  // namespace uitest

namespace {

// A scripted play of the Dating level on a fresh install: sound and haptics are on,
// so the effects reach the audio service and the pulses the vibrator, and a whole
// level (the trash bin's stumble included) writes no error line.
TEST(PlayFeedback, EffectsAndPulsesReachTheDeviceAndAPlayWritesNoErrorLine) {
    plat::testing::Harness h(content::install);
    std::ostringstream out;
    auto report = content::scripted_dating_run(h.engine(), out);
    ASSERT_EQ(report.panel, "win") << out.str();
    auto& audio = h.engine().service<plat::AudioService>();
    for (const char* clip : {"sfx/tap.wav", "sfx/good_pick.wav", "sfx/stumble.wav", "sfx/level_pass.wav"})
        EXPECT_GT(audio.plays(clip), 0) << clip;
    EXPECT_FALSE(h.engine().service<plat::AndroidBridge>().calls_named("vibrate").empty());
    for (const auto& line : h.log().texts(plat::LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace

namespace uitest {
namespace {

// Mended: a press before the level record has arrived is an error line, not a
// read through an empty record.
TEST_F(Game, PlayBeforeTheLevelRecordHasArrivedIsAnErrorLine) {
    Boot();
    auto record = LG::LevelManagement::Instance()->levelCurrent;
    LG::LevelManagement::Instance()->levelCurrent.reset();
    ASSERT_TRUE(Press(buttons::Play));
    EXPECT_TRUE(h.log().contains("the current level record"));
    LG::LevelManagement::Instance()->levelCurrent = record;
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A reward with a fraction shows it on the ad button and saves the whole part.
TEST_F(Game, AFractionOfTheRewardIsShownButNotSaved) {
    for (bool byAd : {true, false}) {
        SCOPED_TRACE(byAd);
        Boot(1);
        AttachAdNetwork();
        Ui().perLevelCash = 37.5f;
        ASSERT_TRUE(PlayToPanel(80));
        const int before = Cash();
        ASSERT_TRUE(PressWhenShown(byAd ? buttons::AdCash : buttons::NoAdCash));
        if (byAd) {
            auto& needle = Ui().uiScalerHandler.checked();
            h.engine().time().set_time_scale(0);
            needle._currentRotation = 16;  // x2.5
            h.steps(1);
            EXPECT_EQ(needle.btnCashValue->text(), "93.75");
            testsupport::ScriptedAdNetwork::Earned();
        }
        ASSERT_TRUE(RunUntilReload());
        EXPECT_EQ(Cash(), before + (byAd ? 93 : 37));
        if (byAd) testsupport::ScriptedAdNetwork::Closed();
    }
}

// A save edited up to the limit of its numbers: banking and the reward stop at
// the limit instead of wrapping (or being undefined) on the way to the next level.
TEST_F(Game, CashAndTheLevelCounterStopAtTheirLimit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    h.engine().prefs().set_int("USER_CASH", kMax - 10);
    Boot(1);
    ASSERT_TRUE(PlayToPanel(80));
    ASSERT_TRUE(PressWhenShown(buttons::NoAdCash));
    ASSERT_TRUE(RunUntilReload());
    EXPECT_EQ(Cash(), kMax);
    EXPECT_EQ(Text(Ui().mainCash), std::to_string(kMax));

    Boot(kMax);
    ASSERT_TRUE(PlayToPanel(80));
    EXPECT_EQ(Counter(), kMax) << "the finish line's +1 stops at the limit";
}

}  // namespace
}  // namespace uitest
