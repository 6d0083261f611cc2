// Health: clamped additions and unclamped settings, the bar, the status colour,
// the walk styles, the tutorial hint and the Dating floors.
#include "interface/GameplayPanel.h"
#include "platform/anim/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/gameplay/run_fixture.h"

namespace runtest {
namespace {

using HealthTest = RunGame;

// SetHealth writes the field directly, so each start value is exact and announces nothing. With
// add true the value is a difference and the sum stops at the ends: 95 + 10 gives 100, 3 - 10
// gives 0. With add false it replaces the health, so 120 and -5 stay as given.
TEST_F(HealthTest, AdditionsStayWithinZeroAndHundredWhileASettingIsTakenAsItIs) {
    Boot();
    struct Case {
        float start, value;
        bool add;
        float expected;
    } cases[] = {
        {95, 10, true, 100}, {3, -10, true, 0}, {50, -20, true, 30}, {50, 120, false, 120}, {50, -5, false, -5}};
    for (const Case& c : cases) {
        SetHealth(c.start);
        Stats().UpdateHealthValue(c.value, c.add);
        EXPECT_FLOAT_EQ(Stats().healthDefaultValue, c.expected) << c.start << (c.add ? " + " : " set ") << c.value;
    }
}

TEST_F(HealthTest, BarPositionAndStatusColourFollowTheRoundedFraction) {
    Boot();
    struct Case {
        float fraction;
        // Inside the range y is (fraction - 0.5) * 530: 0.33 gives -90.1 and 0.66 gives 84.8.
        // Fractions outside 0 to 1 stop at -265 or 265, while an exact 0 is expected at -250.
        float y;
        plat::Color colour;
    } cases[] = {
        {-0.2f, -265, {1, 0, 0, 1}},
        {0.0f, -250, {1, 0, 0, 1}},
        {0.33f, -90.1f, {1, 0.92156863f, 0.015686275f, 1}},
        {0.5f, 0, {1, 0.92156863f, 0.015686275f, 1}},
        {0.66f, 84.8f, {0, 1, 0, 1}},
        {1.4f, 265, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        Stats().ProgressFill(c.fraction);
        h.steps(12);  // the marker's tween takes 0.1 s
        EXPECT_NEAR(Ui().fillRT->local_position().y, c.y, 1e-3) << c.fraction;
        EXPECT_EQ(Ui().statusInfo->color, c.colour) << c.fraction;
        EXPECT_EQ(Ui().statusInfo->text(), "");
    }
    // 32.6 rounds to a fraction of 0.33: the status is already yellow while the band is still 0.
    SetHealth(22.6f);
    Stats().UpdateHealthValue(10, true);
    EXPECT_EQ(Ui().statusInfo->color, (plat::Color{1, 0.92156863f, 0.015686275f, 1}));
    // Band reads the unrounded health, and 32.6 is still below the threshold of 33.
    EXPECT_EQ(StatsHandler::Band(Stats().healthDefaultValue), 0);
}

// 12.5 / 100 is exactly 0.125 in binary, so this is a true tie: rounding half to even would give
// 0.12 instead of 0.13.
TEST_F(HealthTest, BarFillRoundsAnExactMidpointAwayFromZero) {
    Boot();
    SetHealth(2.5f);
    Stats().UpdateHealthValue(10, true);  // 12.5 health: a fraction of exactly 0.125
    h.steps(12);                          // the fill tween takes 0.1 s
    EXPECT_FLOAT_EQ(Ui().fillImage->fill_amount(), 0.13f);
}

TEST_F(HealthTest, WalkStyleFollowsTheTwoThresholds) {
    Boot();
    std::vector<std::pair<int, bool>> walks;
    Stats().Walk.add([&](int v, bool fromStart) { walks.push_back({v, fromStart}); });
    // Both thresholds belong to the upper style: 33 is already 1 and 66 already 2.
    const std::pair<float, int> cases[] = {{32.9f, 0}, {33, 1}, {65.9f, 1}, {66, 2}, {0, 0}};
    for (auto [health, style] : cases) {
        walks.clear();
        Stats().UpdateHealthValue(health, false);
        // Walk is announced on each update, even when the style stays the same, as from 33 to
        // 65.9.
        ASSERT_EQ(walks.size(), 1u);
        EXPECT_EQ(walks[0].first, style) << health;
        EXPECT_FALSE(walks[0].second);
    }
}

TEST_F(HealthTest, TheLevelStartsFromItsSceneValueClampedAndWalksFromStart) {
    h.engine().prefs().set_int("GAME_LEVEL_CAL", 1);
    // The fixture's Boot would return after the level has started, too late to hear the start
    // walk, so the listener is added straight after a plain boot.
    h.boot();
    std::vector<std::pair<int, bool>> walks;
    Stats().Walk.add([&](int v, bool fromStart) { walks.push_back({v, fromStart}); });
    ASSERT_TRUE(h.run_until([&] { return !walks.empty(); }, 600));
    EXPECT_EQ(walks[0], (std::pair<int, bool>{1, true}));  // 50: average
    EXPECT_FLOAT_EQ(Ui().fillImage->fill_amount(), 1.0f);  // the fill tween starts next frame
    h.steps(10);
    EXPECT_NEAR(Ui().fillImage->fill_amount(), 0.5f, 1e-4);
}

// Zero falls on different sides of two checks: the particles treat it as bad, the tutorial hint as
// good.
TEST_F(HealthTest, ZeroAdditionSoundsGoodButShowsTheBadEffect) {
    Boot();
    auto& bad = *Stats().negativeFeedback;
    auto& good = *Stats().positiveFeedback;
    int badBefore = bad.play_count(), goodBefore = good.play_count();
    Stats().UpdateHealthValue(0, true);
    EXPECT_EQ(bad.play_count(), badBefore + 1);
    EXPECT_EQ(good.play_count(), goodBefore);
    // The zero pick still counts as a good pick for the tutorial hint.
    EXPECT_EQ(DataConstants::Tutorial(), 1);
}

TEST_F(HealthTest, OnlyAGoodPickClearsTheTutorialHint) {
    Boot();
    DataConstants::Tutorial(0);
    auto& hint = Ui().gameplayPanel->get<GameplayPanel>()->TutorialText.checked();
    // Shown by hand, so that its state after each pick tells what that pick did.
    hint.set_active(true);
    Stats().UpdateHealthValue(-10, true);
    EXPECT_EQ(DataConstants::Tutorial(), 0);
    EXPECT_TRUE(hint.active_self());
    Stats().UpdateHealthValue(10, true);
    EXPECT_EQ(DataConstants::Tutorial(), 1);
    EXPECT_FALSE(hint.active_self());
}

TEST_F(HealthTest, DatingFloorsCountThresholdsAfterTheFirst) {
    Boot(LevelType::Dating);
    // The first row is not counted: 29 passes just the 0 and gives floor 0, 45 also passes 30 and
    // gives 1. Reaching a threshold is enough, so 60 gives 2. FloorNumber also stores its result
    // in levelProgressionIndex.
    Stats().Level = {{0}, {30}, {60}};
    const std::pair<float, int> cases[] = {{29, 0}, {45, 1}, {60, 2}, {100, 2}};
    for (auto [health, floor] : cases) {
        SetHealth(health);
        EXPECT_EQ(Stats().FloorNumber(), floor) << health;
        EXPECT_EQ(Stats().levelProgressionIndex, floor);
    }
    // The stored index is still 2 from the case of 100, so the answers below have to follow the
    // new health.
    SetHealth(29);
    EXPECT_FALSE(Stats().FloorToShow(1));
    EXPECT_TRUE(Stats().FloorToShow(0));
}

TEST_F(HealthTest, FloorsAreOnlyADatingMatter) {
    Boot(LevelType::Wedding);
    SetHealth(80);
    // No floor count here gives 7, so finding it unchanged shows that FloorNumber returned -1
    // without storing anything.
    Stats().levelProgressionIndex = 7;
    EXPECT_EQ(Stats().FloorNumber(), -1);
    EXPECT_EQ(Stats().levelProgressionIndex, 7);
    EXPECT_FALSE(Stats().FloorToShow(1));
}

TEST_F(HealthTest, ALevelIsWonFromTheAverageBandUpAndADatingLevelAtAnyHealth) {
    const struct Case {
        LevelType type;
        float health;
        bool won;
    } cases[] = {{LevelType::Wedding, 32.99f, false},
                 {LevelType::Wedding, 33, true},
                 {LevelType::Adult, 0, false},
                 {LevelType::Dating, 0, true}};
    for (const Case& c : cases) {
        Boot(c.type);
        // Set after Boot, which puts the level's starting health in place.
        SetHealth(c.health);
        EXPECT_EQ(Stats().LevelWon(), c.won) << static_cast<int>(c.type) << " at " << c.health;
    }
}

TEST_F(HealthTest, GoodSpinPlaysItsParticleAndTheBadSpinNone) {
    Boot();
    auto& spin = *Stats().spinParticle01;
    std::vector<int> spins;
    Stats().spinWalk.add([&](int v) { spins.push_back(v); });
    int before = spin.play_count();
    Stats().PlayGoodDressOverSpin(10);
    EXPECT_EQ(spin.play_count(), before + 1);
    Stats().PlayBadDressOverSpin(-10);
    EXPECT_EQ(spin.play_count(), before + 1);
    EXPECT_EQ(spins, (std::vector<int>{0, 1}));
    // Both spins apply their value to the health, the bad one as a negative number: 50 + 10 - 10
    // is 50 again.
    EXPECT_FLOAT_EQ(Stats().healthDefaultValue, 50);
}

TEST_F(HealthTest, EveryChangeAnnouncesTheFractionToShowRoundedButTheStartDoesNotRound) {
    Boot();
    std::vector<float> heard;
    Stats().healthChanged.add([&](float shown) { heard.push_back(shown); });
    SetHealth(22.6f);
    Stats().UpdateHealthValue(10, true);  // 32.6
    Stats().PlayBadDressOverSpin(-2.55f);
    Stats().UpdateHealthValue(120, false);  // the card sets it, and the bar shows it full
    SetHealth(32.6f);
    Stats().SetInitialHealthValue();
    // The two SetHealth calls announce nothing, which leaves four: 32.6 is heard as 0.33, 32.6 -
    // 2.55 = 30.05 as 0.3, 120 as a full 1, and the start as a plain 0.326.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_FLOAT_EQ(heard[0], 0.33f);
    EXPECT_FLOAT_EQ(heard[1], 0.3f);
    EXPECT_FLOAT_EQ(heard[2], 1.0f);
    EXPECT_FLOAT_EQ(heard[3], 0.326f);
}

TEST_F(HealthTest, ResumingSetsHealthButShowsTheBarAtTheStartOfTheAverageBand) {
    Boot();
    std::vector<float> heard;
    std::vector<int> walks;
    Stats().healthChanged.add([&](float shown) { heard.push_back(shown); });
    // A walk from the start is recorded as -1, so the single 2 below proves both the style for 80
    // and that it was not a start walk.
    Stats().Walk.add([&](int style, bool fromStart) { walks.push_back(fromStart ? -1 : style); });
    Stats().ResumeHealth(80);
    EXPECT_FLOAT_EQ(Stats().healthDefaultValue, 80);
    EXPECT_EQ(heard, (std::vector<float>{0.33f}));
    EXPECT_EQ(walks, (std::vector<int>{2}));
}

TEST_F(HealthTest, TheFinishLineHidesTheWholeHealthBar) {
    Boot();
    Stats().FinishReached();
    // The object switched off is two levels above the marker, so the check climbs to it.
    EXPECT_FALSE(Ui().fillRT->parent()->parent()->active_self());
}

}  // namespace
}  // namespace runtest
