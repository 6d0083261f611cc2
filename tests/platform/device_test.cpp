// Device services: seeded randomness, UUIDs and the local date text.
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/scene/engine.h"

namespace {

// Checks the Device service that an engine hands out: random ranges, UUIDs and date text. Each
// test builds its own engine, so draws made in one cannot shift the sequence in another. The range
// tests fix a seed through this helper, while the UUID and date tests run on a default
// configuration.
plat::EngineConfig with_seed(std::uint64_t seed) {
    plat::EngineConfig c;
    c.seed = seed;
    return c;
}

TEST(DeviceRandom, SameSeedSameDrawsAndOtherSeedOtherDraws) {
    auto draws = [](std::uint64_t seed) {
        plat::Engine e(with_seed(seed));
        auto& d = e.service<plat::Device>();
        std::vector<double> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(d.random_range(0.0f, 1.0f));
            out.push_back(d.random_range(-15, 15));
        }
        // Only the length goes in, so the UUID's characters are not required to repeat with the
        // seed.
        out.push_back(static_cast<double>(d.new_uuid().size()));
        return out;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(DeviceRandom, IntDrawsNeverReachTheUpperBound) {
    plat::Engine e(with_seed(3));
    auto& d = e.service<plat::Device>();
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(d.random_range(2, 6));
    // With 2000 draws over four values a gap is very unlikely, so equality shows both that 6 is
    // excluded and that 2 to 5 can all come up.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    // Empty and reversed ranges give the lower bound.
    EXPECT_EQ(d.random_range(5, 5), 5);
    EXPECT_EQ(d.random_range(5, 1), 5);
    // Extreme ranges do not overflow.
    int v = d.random_range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // This range is 2^32 - 1 wide, more than an int can hold, and its upper bound is still
    // excluded.
    EXPECT_LT(v, std::numeric_limits<int>::max());
}

TEST(DeviceRandom, FloatDrawsStayWithinBothBounds) {
    plat::Engine e(with_seed(5));
    auto& d = e.service<plat::Device>();
    // Started the wrong way round, outside 0.1 to 0.5, so the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = d.random_range(0.1f, 0.5f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.11f);
    EXPECT_GT(hi, 0.49f);
    EXPECT_EQ(d.random_range(2.5f, 2.5f), 2.5f);
    float r = d.random_range(3.0f, 1.0f);  // reversed: still between them
    EXPECT_GE(r, 1.0f);
    EXPECT_LE(r, 3.0f);
}

TEST(DeviceUuid, VersionFourLowerCaseAndNewEveryTime) {
    plat::Engine e;
    auto& d = e.service<plat::Device>();
    // The fixed 4 is the UUID version, and 8, 9, a or b carries the variant bits.
    std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string u = d.new_uuid();
        ASSERT_TRUE(std::regex_match(u, shape)) << u;
        seen.insert(u);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(DeviceDate, TodayAtMidnightInMonthDayYearOrder) {
    plat::Engine e;
    auto& d = e.service<plat::Device>();
    // Before a date is set the value depends on the day of the run, so only its shape is tested.
    EXPECT_TRUE(std::regex_match(d.local_date_text(), std::regex(R"(\d\d/\d\d/\d{4} 00:00:00)")));
    d.set_local_date(2024, 3, 7);
    EXPECT_EQ(d.local_date_text(), "03/07/2024 00:00:00");
    d.set_local_date(1999, 12, 31);
    EXPECT_EQ(d.local_date_text(), "12/31/1999 00:00:00");
}

}  // namespace
