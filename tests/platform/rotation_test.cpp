// Rotations built from Euler angles: the short way for a single angle must give
// exactly what composing the three turns gives, so that switching between them
// can never move a thing by a rounding.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/core/math.h"

namespace {

using plat::Quat;
using plat::Vec3;

Quat composed(Vec3 d) {
    return Quat::axis_angle(Vec3::up(), d.y) * Quat::axis_angle(Vec3::right(), d.x) *
           Quat::axis_angle(Vec3::forward(), d.z);
}

bool same_bits(Quat a, Quat b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(EulerAngles, OneAngleGivesTheBitsOfTheThreeTurnsComposed) {
    std::vector<float> angles{0.0f, -0.0f, 1e-30f, -1e-30f, 45, -45, 90, -90, 180, -180, 270, 360, -360, 720, 1e7f};
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> any(-1000, 1000);
    for (int i = 0; i < 2000; ++i) angles.push_back(any(rng));
    for (float a : angles)
        for (Vec3 d : {Vec3{a, 0, 0}, Vec3{0, a, 0}, Vec3{0, 0, a}, Vec3{-0.0f, a, -0.0f}}) {
            SCOPED_TRACE(testing::Message() << d.x << " " << d.y << " " << d.z);
            ASSERT_TRUE(same_bits(Quat::euler(d), composed(d)));
        }
}

}  // namespace
