// The headless button driver on the real game: it tells the screens apart,
// presses only what a player could press, and takes the game from level to level.
#include "content/ui/button_driver.h"

#include <gtest/gtest.h>

#include "tests/interface/game_fixture.h"

namespace uitest {
namespace {

using content::ui::ButtonDriver;
using content::ui::Screen;

// Steps the game, letting the driver press whatever moves it on, until `done`.
bool Drive(plat::testing::Harness& h, ButtonDriver::Choices choices, const std::function<bool()>& done,
           std::vector<std::string>* pressed = nullptr, int maxFrames = 6000) {
    ButtonDriver driver(h.engine());
    for (int i = 0; i < maxFrames; ++i) {
        // The condition is looked at before the driver acts, so a frame in which it already holds
        // sees no further press. The check after the loop covers what the last step brought about.
        if (done()) return true;
        // An empty name means nothing was pressed in this frame; the game is stepped all the same,
        // so panels and timers can move on until a button becomes pressable.
        std::string name = driver.advance(choices);
        if (!name.empty() && pressed) pressed->push_back(name);
        h.steps(1);
    }
    return done();
}

TEST_F(Game, TheDriverPlaysTheFirstLevelTakesItsRewardAndStartsTheSecond) {
    Boot(1);
    std::vector<std::string> pressed;
    const int before = Cash();
    // Straight ahead, as a player who never steers: a Dating level always wins.
    plat::Ref<UIManager> first = UIManager::Instance();
    // The reference turns false once the scene that owned this UI manager is gone, so the drive
    // ends at the reload and not at a press.
    ASSERT_TRUE(Drive(
        h, {}, [&] { return !first; }, &pressed));
    WaitForLevel();
    EXPECT_EQ(pressed, (std::vector<std::string>{buttons::Play, buttons::NoAdCash}));
    EXPECT_EQ(LG::LevelManagement::Instance()->levelCurrent->levelType, LG::LevelType::Wedding);
    EXPECT_EQ(Screen(), Screen::MainMenu);
    EXPECT_EQ(Text(Ui().mainCash), std::to_string(Cash()));
    EXPECT_GE(Cash(), before + 50) << "the level's pickups and the reward";
}

TEST_F(Game, TheDriverWaitsForWhatAPlayerCanSee) {
    Boot(1);
    ButtonDriver driver(h.engine());
    EXPECT_FALSE(driver.pressable(buttons::NoAdCash)) << "the win panel is closed";
    EXPECT_FALSE(driver.press(buttons::NoAdCash));
    EXPECT_FALSE(driver.press("NoSuchButton"));
    // The argument 80 leads to the win panel, where 20 in the later tests leads to the failed
    // level.
    ASSERT_TRUE(PlayToPanel(80));
    EXPECT_EQ(driver.screen(), Screen::WinPanel);
    EXPECT_FALSE(driver.pressable(buttons::NoAdCash)) << "popped last, two seconds after the opening";
    EXPECT_EQ(driver.advance({}), "");
    // The predicate does the pressing: advance is tried anew until it names a button, so when this
    // returns true the press has already happened.
    ASSERT_TRUE(h.run_until([&] { return !driver.advance({}).empty(); }, 600));
    EXPECT_TRUE(Ui().noAdCashCollectBtnPressed);
    EXPECT_EQ(driver.advance({}), "") << "nothing more while the reward flies";
}

TEST_F(Game, WithAnAdReadyTheDriverTakesTheMultipliedRewardAndRevivesByAd) {
    Boot(1);
    auto& net = AttachAdNetwork();
    ButtonDriver driver(h.engine());
    ASSERT_TRUE(PlayToPanel(80));
    ASSERT_TRUE(h.run_until([&] { return driver.advance({.rewardByAd = true}) == buttons::AdCash; }, 600));
    EXPECT_EQ(net.rewardedShows, 1);
    EXPECT_EQ(driver.advance({.rewardByAd = true}), "") << "the ad is showing";
    // The network's callbacks are played by hand: the reward is reported first, then the ad
    // closes, and the reload is awaited after both.
    testsupport::ScriptedAdNetwork::Earned();
    testsupport::ScriptedAdNetwork::Closed();
    ASSERT_TRUE(RunUntilReload());

    // Level 2 failed: skipped by ad.
    net.rewardedReady = true;
    ASSERT_TRUE(PlayToPanel(20));
    ASSERT_TRUE(h.run_until([&] { return driver.advance({}) == buttons::Revive; }, 600));
    testsupport::ScriptedAdNetwork::Earned();
    testsupport::ScriptedAdNetwork::Closed();
    ASSERT_TRUE(RunUntilReload());
    // The counter goes from 1 to 2 with the win and from 2 to 3 with the revive, though the second
    // level was failed.
    EXPECT_EQ(Counter(), 3);
}

TEST_F(Game, WithoutAnAdTheDriverFallsBackToReplayingTheFailedLevel) {
    Boot(2);
    testsupport::NoRewardedAds(h);
    std::vector<std::string> pressed;
    ButtonDriver driver(h.engine());
    ASSERT_TRUE(PlayToPanel(20));
    EXPECT_EQ(driver.screen(), Screen::FailPanel);
    plat::Ref<UIManager> failed = UIManager::Instance();
    ASSERT_TRUE(Drive(
        h, {}, [&] { return !failed; }, &pressed));
    // Revive is tried first and leads nowhere without an ad; Replay then reloads the same level,
    // which is why the counter below is still 2.
    EXPECT_EQ(pressed, (std::vector<std::string>{buttons::Revive, buttons::Replay}));
    WaitForLevel();
    EXPECT_EQ(Counter(), 2);
    EXPECT_EQ(Screen(), Screen::MainMenu);
}

TEST_F(Game, TheScreensAreReadFromThePanels) {
    Boot(1);
    ButtonDriver driver(h.engine());
    EXPECT_EQ(driver.screen(), Screen::MainMenu);
    ASSERT_TRUE(driver.press(buttons::OpenSettings));
    EXPECT_EQ(driver.screen(), Screen::Settings);
    // With default choices the driver closes open settings by itself, and the wait ends on that
    // very press.
    ASSERT_TRUE(h.run_until([&] { return driver.advance({}) == buttons::CloseSettings; }, 600));
    EXPECT_EQ(driver.screen(), Screen::MainMenu);
    ASSERT_TRUE(driver.press(buttons::Play));
    EXPECT_EQ(driver.screen(), Screen::Run);
    h.engine().load_scene(0);
    h.steps(1);
    EXPECT_EQ(driver.screen(), Screen::Loading) << "a new scene's menu waits for its level";
}

}  // namespace
}  // namespace uitest
