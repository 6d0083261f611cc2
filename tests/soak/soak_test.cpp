// A hundred levels back to back by the built-in player: the game writes no error
// line, and its memory holds steady from the tenth level to the hundredth. Under
// the sanitizers the same run also shows that nothing leaks or reads astray.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of heap bytes in use (its allocator interface).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "framework/Data/DataConstants.h"
#include "tests/soak/stretch.h"
#include "tests/support/temp_dir.h"

namespace {

// The memory this process holds, in bytes: its resident set; under the address
// sanitizer, which keeps freed memory in quarantine and so grows the resident set
// by design, the heap still in use instead.
long memory_held() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
#endif
}

TEST(Soak, AHundredLevelsWithoutAnErrorLineAndWithSteadyMemory) {
    constexpr int kLevels = 100;
    constexpr long kSteadyWithin = 2l << 20;  // bytes of growth from level 10 to level 100
    testsupport::TempDir data("milestones-soak");
    std::vector<app::LevelRecord> played;
    std::vector<long> held;
    int errors = 0, stretches = 0, fails = 0;
    soaktest::Stretch stretch;
    stretch.skill = 0.6;  // clumsy enough to fail now and then
    stretch.onLevel = [&](const app::LevelRecord& r) {
        played.push_back(r);
        held.push_back(memory_held());
        fails += r.result == "failed";
    };
    while (static_cast<int>(played.size()) < kLevels && stretches < 2 * kLevels) {
        stretch.levels = kLevels - static_cast<int>(played.size());
        stretch.seed = static_cast<std::uint64_t>(++stretches);
        const std::size_t before = played.size();
        auto outcome = soaktest::play_stretch(data.path(), stretch);
        errors += outcome.errors;
        ASSERT_GT(played.size(), before) << "a stretch played no level: " << outcome.summary.stopped;
    }
    ASSERT_EQ(static_cast<int>(played.size()), kLevels);
    EXPECT_EQ(errors, 0);
    // Every stage came round many times, some levels failed and were played again.
    EXPECT_GE(played.back().counter, kLevels / 2);
    EXPECT_GT(fails, 0);
    const long growth = held[kLevels - 1] - held[9];
    EXPECT_LT(growth, kSteadyWithin) << "memory grew by " << (growth >> 10) << " KiB from level 10 to " << kLevels;
    std::printf("soak: %d levels in %d launches, %d failed; %ld KiB held at level 10, %ld KiB at level %d\n", kLevels,
                stretches, fails, held[9] >> 10, held[kLevels - 1] >> 10, kLevels);
}

}  // namespace
