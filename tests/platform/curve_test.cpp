// Keyed curves: Hermite segments, flat ends, steps and key insertion.
#include "platform/core/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using plat::Curve;
using plat::CurveKey;

// Evaluates small curves at chosen times and compares the results with values worked out by hand.
// Keys hold time, value, incoming and outgoing tangent, and each segment is shaped by the outgoing
// tangent of its left key and the incoming one of its right key. Outside the keys the nearest end
// value holds, so any time gives a finite result here.
TEST(Curve, HitsEveryKeyAndHoldsFlatOutsideThem) {
    Curve c{{0, 1, 0, 0}, {1, 3, 0, 0}, {2, -1, 0, 0}};
    EXPECT_FLOAT_EQ(c.evaluate(0), 1);
    EXPECT_FLOAT_EQ(c.evaluate(1), 3);
    EXPECT_FLOAT_EQ(c.evaluate(2), -1);
    EXPECT_FLOAT_EQ(c.evaluate(-5), 1);
    EXPECT_FLOAT_EQ(c.evaluate(9), -1);
    EXPECT_FLOAT_EQ(c.duration(), 2);
}

TEST(Curve, LinearKeysInterpolateInAStraightLine) {
    Curve c = Curve::linear(0, 0, 2, 4);
    for (float t : {0.25f, 0.5f, 1.0f, 1.7f}) EXPECT_NEAR(c.evaluate(t), 2 * t, 1e-5f) << t;
    Curve zig{{0, 0}, {1, 1}, {2, 0}};
    // The middle key needs two slopes, +1 coming in and -1 going out, so its tangents cannot be
    // shared.
    zig.make_linear();
    EXPECT_NEAR(zig.evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(zig.evaluate(1.5f), 0.5f, 1e-5f);
}

TEST(Curve, FlatTangentsEaseInAndOutSymmetrically) {
    Curve c = Curve::ease_in_out();
    EXPECT_FLOAT_EQ(c.evaluate(0.5f), 0.5f);
    // With flat ends the curve is 3t² - 2t³: 0.028 at 0.1 and 0.972 at 0.9.
    EXPECT_LT(c.evaluate(0.1f), 0.1f);  // slow start
    EXPECT_GT(c.evaluate(0.9f), 0.9f);  // slow end
    EXPECT_NEAR(c.evaluate(0.25f) + c.evaluate(0.75f), 1.0f, 1e-6f);
}

TEST(Curve, SteepTangentsOvershootAndInfiniteTangentsStep) {
    // Leaving at slope 4 gives 2t³ - 5t² + 4t, which peaks near 1.037 at t = 2/3 before settling
    // back to 1.
    Curve overshoot{{0, 0, 0, 4}, {1, 1, 0, 0}};
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, overshoot.evaluate(i / 100.0f));
    EXPECT_GT(peak, 1.0f);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite outgoing tangent holds the left value right up to the next key's time.
    Curve step{{0, 2, 0, inf}, {1, 5, 0, 0}};
    EXPECT_FLOAT_EQ(step.evaluate(0.99f), 2);
    EXPECT_FLOAT_EQ(step.evaluate(1), 5);
}

TEST(Curve, KeysStaySortedAndAKeyAtTheSameTimeReplaces) {
    Curve c;
    EXPECT_FLOAT_EQ(c.evaluate(0.3f), 0);  // empty curve reads 0
    c.add_key({1, 10});
    c.add_key({0, 0});
    // Same time as the first key added, so 20 replaces 10 and the size stays at 2.
    c.add_key({1, 20});
    ASSERT_EQ(c.size(), 2u);
    EXPECT_FLOAT_EQ(c.keys()[0].time, 0);
    EXPECT_FLOAT_EQ(c.evaluate(1), 20);
    EXPECT_FLOAT_EQ(Curve::constant(7).evaluate(3), 7);
    EXPECT_FLOAT_EQ(c.evaluate(std::nanf("")), 0);  // NaN time: first key, never NaN out
}

}  // namespace
