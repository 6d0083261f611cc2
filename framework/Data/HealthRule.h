#pragma once
// The one rule of health (0 to 100): where its three bands begin and when a
// level is won. The run, the endings, the fans, the cameras and the panels all
// go by it; none writes the numbers out again.
namespace KZ::Hypercasual::Data::Health {

// Below the first is the bad band; the average band begins at the first, the good one at the second.
inline constexpr float kAverageFrom = 33;
inline constexpr float kGoodFrom = 66;

// The band of `health`: 0 bad, 1 average, 2 good. It is also the index of every
// three-entry staging array, which is always ordered bad, average, good.
constexpr int Band(float health) { return health < kAverageFrom ? 0 : (health < kGoodFrom ? 1 : 2); }

// A level is won from the average band up; one that always wins (a Dating
// level, `alwaysWins`) is won at any health.
constexpr bool Won(float health, bool alwaysWins) { return alwaysWins || health >= kAverageFrom; }

}  // namespace KZ::Hypercasual::Data::Health
