/*
 * Both overloads draw from one process-wide sequence, seeded on the first draw, so each draw
 * shifts the values that later callers get.
 */
#include "framework/AddOns/RandomSource.h"

#include <cstdint>

#include "platform/core/process.h"
#include "platform/scene/engine.h"

namespace AddOns::detail {
namespace {

plat::ProcessStatic<bool> s_seeded{false};
plat::ProcessStatic<std::uint64_t> s_state{0};

std::uint64_t next() {
    std::uint64_t& state = s_state.get();
    if (!s_seeded.get()) {
        s_seeded = true;
        auto* engine = plat::Engine::current_or_null();
        // Without an engine the base seed is 1; an engine that appears later does not reseed.
        state = (engine ? engine->config().seed : 1) ^ 0x632BE59BD9B4E019ull;
    }
    // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

float RandomRange(float minInclusive, float maxInclusive) {
    // 24 random bits over 2^24 - 1 steps: both 0 and 1 can come out.
    float u = static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * u;
}

int RandomRange(int minInclusive, int maxExclusive) {
    // An empty range returns before next(), so it uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened because INT_MIN to INT_MAX spans 4294967295; 3 and 7 give a span of 4, so results
    // run from 3 to 6.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(next() % span));
}

}  // namespace AddOns::detail
