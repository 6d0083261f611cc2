#pragma once
// Integer sums that stop at the ends of int instead of overflowing. Saved
// counters (cash, the level counter) are read from a file a person can edit, so
// a value near the limit must not wrap or become undefined at the next add.
#include <limits>

namespace plat {

constexpr int saturating_add(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace plat
