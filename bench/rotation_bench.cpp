// What a rotation setter costs: an Euler-angle rotation with one angle (what a
// spinner or a wobble sets every frame) should cost about one axis-angle turn,
// and only three angles should pay for composing three turns.
#include <benchmark/benchmark.h>

#include "platform/core/math.h"

namespace {

using plat::Quat;
using plat::Vec3;

// The next angle of a turn, kept within a circle as a game's angles are.
float next(float a) { return a + 0.7f < 360.0f ? a + 0.7f : a + 0.7f - 360.0f; }

void BM_RotationAxisAngle(benchmark::State& state) {
    float a = 0;
    for (auto _ : state) {
        a = next(a);
        benchmark::DoNotOptimize(Quat::axis_angle(Vec3::up(), a));
    }
}
BENCHMARK(BM_RotationAxisAngle);

void BM_RotationEulerOneAngle(benchmark::State& state) {
    float a = 0;
    for (auto _ : state) {
        a = next(a);
        benchmark::DoNotOptimize(Quat::euler({0, a, 0}));
    }
}
BENCHMARK(BM_RotationEulerOneAngle);

void BM_RotationEulerThreeAngles(benchmark::State& state) {
    float a = 0;
    for (auto _ : state) {
        a = next(a);
        benchmark::DoNotOptimize(Quat::euler({a, 2 * a, 3 * a}));
    }
}
BENCHMARK(BM_RotationEulerThreeAngles);

}  // namespace
