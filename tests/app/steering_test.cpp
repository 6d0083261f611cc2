// The player's steering on rows of things laid out by hand: what it makes for in
// a choice, round a bad obstacle, at cash and at an ad gate, and how a slip shows.
#include "app/steering.h"

#include <gtest/gtest.h>

namespace {

using app::Sight;
using content::Verdict;

Sight thing(float x, float z, float halfWidth, Verdict v, bool cash = false, bool ad = false) {
    Sight s;
    s.z = z;
    s.near = z - 0.25f;
    s.far = z + 0.25f;
    s.left = x - halfWidth;
    s.right = x + halfWidth;
    s.verdict = v;
    s.cash = cash;
    s.asksForAd = ad;
    return s;
}

app::Steering steering(double skill, double adTaste = 0.5) {
    return app::Steering({.skill = skill, .adTaste = adTaste, .seed = 5});
}

constexpr float kReach = 0.6f;

TEST(Steering, MakesForWhatEachRowOffers) {
    struct Case {
        const char* what;
        std::vector<Sight> track;
        double skill, adTaste;
        float expected;
    };
    const std::vector<Case> cases{
        {"the good gate of a choice",
         {thing(-1.6f, 10, 1.6f, Verdict::Bad), thing(1.6f, 10, 1.6f, Verdict::Good)},
         1,
         0.5,
         1.6f},
        {"a slip takes the bad one",
         {thing(-1.6f, 10, 1.6f, Verdict::Bad), thing(1.6f, 10, 1.6f, Verdict::Good)},
         0,
         0.5,
         -1.6f},
        // Round a bad thing in the middle, to the nearer side, clear of it by her reach.
        {"a wide berth round mud", {thing(0.2f, 10, 1.5f, Verdict::Bad)}, 1, 0.5, 0.2f - 1.5f - kReach - 0.25f},
        {"a slip runs into it", {thing(0.2f, 10, 1.5f, Verdict::Bad)}, 0, 0.5, 0.2f},
        {"cash on the way", {thing(0.8f, 10, 0.5f, Verdict::Neutral, true)}, 1, 0.5, 0.8f},
        {"an ad gate it wants", {thing(0, 10, 1.6f, Verdict::Good, false, true)}, 1, 1, 0},
        {"an ad gate it does not want", {thing(0, 10, 1.6f, Verdict::Good, false, true)}, 1, 0, -1.6f - kReach - 0.25f},
        // Cash just before a choice is not worth missing the good gate for.
        {"no detour before a choice",
         {thing(0, 8, 0.5f, Verdict::Neutral, true), thing(-1.6f, 10, 1.6f, Verdict::Good),
          thing(1.6f, 10, 1.6f, Verdict::Bad)},
         1,
         0.5,
         -1.6f},
        {"cash well before a choice",
         {thing(0.5f, 3, 0.5f, Verdict::Neutral, true), thing(-1.6f, 10, 1.6f, Verdict::Good),
          thing(1.6f, 10, 1.6f, Verdict::Bad)},
         1,
         0.5,
         0.5f},
        {"nothing it can see", {thing(1.6f, 30, 1.6f, Verdict::Good)}, 1, 0.5, -0.4f},
    };
    for (const auto& c : cases) {
        auto s = steering(c.skill, c.adTaste);
        EXPECT_FLOAT_EQ(s.aim(-0.4f, 0, kReach, c.track), c.expected) << c.what;
    }
}

TEST(Steering, KeepsARowsDecisionAndDragsAtFingerSpeed) {
    // Half the choices slip at skill 0.5; each row is decided once, however often it is looked at.
    auto s = steering(0.5);
    std::vector<Sight> track;
    for (int row = 0; row < 40; ++row) {
        track.push_back(thing(-1.6f, 10.0f + row * 12, 1.6f, Verdict::Good));
        track.push_back(thing(1.6f, 10.0f + row * 12, 1.6f, Verdict::Bad));
    }
    for (int row = 0; row < 40; ++row) {
        const float z = row * 12.0f;
        const float first = s.aim(0, z, kReach, track);
        for (int look = 0; look < 5; ++look) EXPECT_EQ(s.aim(0, z + look * 0.5f, kReach, track), first);
    }
    EXPECT_EQ(s.choices(), 40);
    EXPECT_GT(s.slips(), 8);
    EXPECT_LT(s.slips(), 32);
    // A passed gate stays her row until she is through it.
    EXPECT_FLOAT_EQ(steering(1).aim(0, 10.2f, kReach, {thing(1.6f, 10, 1.6f, Verdict::Good)}), 1.6f);

    EXPECT_FLOAT_EQ(s.drag_step(0, 3, 0.1f), 1.2f);
    EXPECT_FLOAT_EQ(s.drag_step(1, 1.1f, 0.1f), 1.1f);
    EXPECT_FLOAT_EQ(s.drag_step(0, -3, 0.0f), 0.0f);
}

}  // namespace
