// A saved game that a crash, a disk or a hand edit has damaged still plays on:
// the game keeps every value that reads and builds the level the counter selects.
#include <gtest/gtest.h>

#include "content/install.h"
#include "framework/Data/DataConstants.h"
#include "levelgen/LevelManagement.h"
#include "platform/testing/harness.h"
#include "tests/support/hostile_files.h"

namespace {

using KZ::Hypercasual::Data::DataConstants;
using KZ::Hypercasual::LevelGenerator::LevelManagement;

TEST(SavedGame, ADamagedSaveStillBuildsTheLevelItSelectsWithTheCashItHolds) {
    struct Case {
        std::string prefs;
        const char* record;  // the level record the game must load
        int counter, cash;
        const char* warning;
    };
    const Case table[] = {
        {R"({"GAME_LEVEL_CAL": {"int": 0}, "USER_CASH": {"int": 90}})", "Level 01.asset", 1, 90,
         "DataConstants: the level counter GAME_LEVEL_CAL holds 0, below 1; it reads as 1"},
        {R"({"GAME_LEVEL_CAL": {"int": -3}, "USER_CASH": {"int": 90}})", "Level 01.asset", 1, 90,
         "DataConstants: the level counter GAME_LEVEL_CAL holds -3, below 1; it reads as 1"},
        {R"({"GAME_LEVEL_CAL": {"int": 3}, "User_Health_Level": {"int": "two"}, "USER_CASH": {"int": 500}})",
         "Level 03.asset", 3, 500, nullptr},
        {R"({"GAME_LEVEL_CAL": {"int": 12}, "USER_CASH": {"int": 64}, "GroomNo": {"int": 1)", "Level 04.asset", 12, 64,
         nullptr},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.prefs);
        testsupport::TempDir data;
        testsupport::write_file(data / "prefs.json", c.prefs);
        plat::testing::HarnessOptions options;
        options.data_dir = data.path();
        plat::testing::Harness h(&content::install, options);
        h.boot();
        h.steps(3);
        auto loads = h.engine().service<plat::Assets>().requested(plat::AssetRequest::Kind::Data);
        ASSERT_FALSE(loads.empty());
        EXPECT_EQ(loads.front(), std::string("Assets/_Data/Levels/") + c.record);
        ASSERT_TRUE(LevelManagement::Instance()->levelCurrent);
        EXPECT_EQ(DataConstants::LevelCalculation(), c.counter);
        EXPECT_EQ(DataConstants::UserCash(), c.cash);
        if (c.warning) {
            EXPECT_TRUE(h.log().has_warning(c.warning));
        }
        // What was kept is on disk: a kill now loses none of it.
        h.relaunch(plat::testing::Exit::Kill);
        EXPECT_EQ(DataConstants::LevelCalculation(), c.counter);
        EXPECT_EQ(DataConstants::UserCash(), c.cash);
    }
}

// Each save is a durable write that a phone's disk makes the player wait for, so
// a launch that only reads the saved game back must not write it again.
TEST(SavedGame, ALaunchThatChangesNothingWritesNothingUntilItQuits) {
    testsupport::TempDir data;
    plat::testing::HarnessOptions options;
    options.data_dir = data.path();
    const auto file = data / "prefs.json";
    {
        plat::testing::Harness first(&content::install, options);
        first.boot();
        first.steps(180);
        first.engine().quit();
    }
    const int sessions = plat::PrefStore(file).get_int("SessionCount");

    plat::testing::Harness again(&content::install, options);
    again.boot();
    again.steps(30);
    EXPECT_EQ(again.engine().prefs().saves(), 0u);
    again.engine().quit();
    EXPECT_EQ(again.engine().prefs().saves(), 1u);
    EXPECT_EQ(plat::PrefStore(file).get_int("SessionCount"), sessions + 1);
}

}  // namespace
