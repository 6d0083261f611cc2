// The persisted player data: which reads write their default, which stay absent,
// the switch rule, and values kept as stored.
#include <gtest/gtest.h>

#include <functional>

#include "framework/Data/DataConstants.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using KZ::Hypercasual::Data::DataConstants;

// Gives each test a newly booted harness whose preference store starts without the keys under
// test. The tests go through the static accessors of DataConstants on one side and read the raw
// store through prefs() on the other, so they can tell a default that was only returned from one
// that was also saved.
class DataConstantsTest : public ::testing::Test {
protected:
    DataConstantsTest() : h(testsupport::scene_of([](plat::Engine&) {})) { h.boot(); }
    plat::PrefStore& prefs() { return h.engine().prefs(); }
    plat::testing::Harness h;
};

TEST_F(DataConstantsTest, FreshInstallReadsDefaultsAndOnlyCountersWriteThem) {
    struct Row {
        const char* key;
        std::function<int()> read;
        int expected;
        bool written;
    };
    // Each row holds the stored key, the accessor that reads it, the default expected, and whether
    // that first read also saves the default.
    const Row rows[] = {
        {"GAME_LEVEL_CAL", [] { return DataConstants::LevelCalculation(); }, 1, true},
        {"USER_CASH", [] { return DataConstants::UserCash(); }, 0, true},
        {"GroomNo", [] { return DataConstants::GroomNo(); }, 0, true},
        {"Tutorial", [] { return DataConstants::Tutorial(); }, 0, true},
        {"TutorialMove", [] { return DataConstants::TutorialMove(); }, 0, true},
        {"User_Health_Level", [] { return DataConstants::HealthLevel(); }, 0, false},
        {"User_Cash_Level", [] { return DataConstants::CashLevel(); }, 0, false},
        {"User_Speed_Level", [] { return DataConstants::SpeedLevel(); }, 0, false},
        {"SoundToggle", [] { return int(DataConstants::SoundToggle()); }, 1, false},
        {"MusicToggle", [] { return int(DataConstants::MusicToggle()); }, 1, false},
        {"HapticsToggle", [] { return int(DataConstants::HapticsToggle()); }, 1, false},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.key);
        // The key is looked up before and after the read, so a key that appears can only have been
        // written by the accessor.
        EXPECT_FALSE(prefs().has_key(r.key));
        EXPECT_EQ(r.read(), r.expected);
        EXPECT_EQ(prefs().has_key(r.key), r.written);
        if (r.written) {
            // The fallback of -99 is none of the expected defaults, so a match proves the value
            // came from the store.
            EXPECT_EQ(prefs().get_int(r.key, -99), r.expected);
        }
    }
    // Five rows are marked as written. The total also catches an accessor that saves under some
    // key the table does not list.
    EXPECT_EQ(prefs().size(), 5u);
    EXPECT_STREQ(DataConstants::FOLDER, "Assets/_Data/Levels/");
}

TEST_F(DataConstantsTest, SwitchesStoreOneOrZeroAndReadTrueOnlyForOne) {
    DataConstants::MusicToggle(false);
    EXPECT_EQ(prefs().get_int("MusicToggle", -1), 0);
    EXPECT_FALSE(DataConstants::MusicToggle());
    DataConstants::MusicToggle(true);
    EXPECT_EQ(prefs().get_int("MusicToggle", -1), 1);
    // Only exactly one means on. Other non-zero values such as 2 and 100 read as off, unlike the
    // usual conversion to bool.
    for (int stored : {2, -1, 0, 100}) {
        prefs().set_int("HapticsToggle", stored);
        EXPECT_FALSE(DataConstants::HapticsToggle()) << stored;
    }
    // A switch under a value of another type is as good as missing.
    prefs().set_string("SoundToggle", "0");
    // The default, true, comes back. Had the text been parsed as a number, the switch would read
    // as off.
    EXPECT_TRUE(DataConstants::SoundToggle());
}

TEST_F(DataConstantsTest, ValuesComeBackAsStoredAndSurviveAKill) {
    DataConstants::GroomNo(5);
    DataConstants::HealthLevel(-3);
    // The first read finds nothing and yields 1, so eight increments end at 9.
    for (int i = 0; i < 8; ++i) DataConstants::LevelCalculation(DataConstants::LevelCalculation() + 1);
    DataConstants::UserCash(1234);
    h.relaunch(plat::testing::Exit::Kill);
    EXPECT_EQ(DataConstants::GroomNo(), 5);
    EXPECT_EQ(DataConstants::HealthLevel(), -3);
    EXPECT_EQ(DataConstants::LevelCalculation(), 9);
    EXPECT_EQ(DataConstants::UserCash(), 1234);
    // A counter already present is read, not overwritten.
    prefs().set_int("Tutorial", 1);
    // The default is 0, so getting 1 back shows that the write-on-read happens only when the key
    // is absent.
    EXPECT_EQ(DataConstants::Tutorial(), 1);
}

}  // namespace
