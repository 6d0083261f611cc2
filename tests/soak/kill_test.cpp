// The game killed at a random moment while it plays, again and again on one
// install: after every kill the preference file reads, the banked cash and the
// level counter never go backwards, and what the game held as saved at the end
// of the last whole frame is on disk. Each play is a process of its own, killed
// outright (SIGKILL) in a random phase of a random frame, so nothing of the game
// gets to tidy up.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "framework/Data/DataConstants.h"
#include "platform/prefs/pref_store.h"
#include "tests/soak/stretch.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Saved {
    int counter = 1, cash = 0;
};

// What the next launch will find. False when the file did not read whole (the
// store then keeps a copy aside).
bool read_saved_game(const fs::path& data, Saved& s) {
    plat::PrefStore prefs(data / "prefs.json");
    s.counter = prefs.get_int("GAME_LEVEL_CAL", 1);
    s.cash = prefs.get_int("USER_CASH", 0);
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename().string().find("corrupt") != std::string::npos) return false;
    return true;
}

// The child's side: play, telling the parent after each frame what the game
// holds as saved, and die at `killAt` in the given phase of that frame.
[[noreturn]] void play_until_killed(const fs::path& data, int writeFd, long killAt, plat::Phase phase, int seed) {
    soaktest::Stretch stretch;
    stretch.levels = 1000;
    stretch.buysCards = false;  // so that the saved cash has no way down
    stretch.seed = static_cast<std::uint64_t>(seed);
    Saved told{-1, -1};
    stretch.afterFrame = [&](plat::Engine& e) {
        using KZ::Hypercasual::Data::DataConstants;
        const Saved now{DataConstants::LevelCalculation(), DataConstants::UserCash()};
        if (now.counter != told.counter || now.cash != told.cash) {
            const std::string line = std::to_string(now.counter) + " " + std::to_string(now.cash) + "\n";
            if (::write(writeFd, line.data(), line.size()) < 0) ::_exit(3);
            told = now;
        }
        if (e.frame_count() == killAt - 1) e.add_phase_hook(phase, [] { ::raise(SIGKILL); });
    };
    soaktest::play_stretch(data, stretch);
    ::_exit(0);
}

TEST(KillTest, WhatWasSavedSurvivesAKillAtAnyMoment) {
    constexpr int kKills = 30;
    testsupport::TempDir data("milestones-kill");
    std::mt19937 random(20261227);
    // A level takes about 3300 frames at 60 a second from the play button to the
    // reload after its panel, its finish line about 2700 in: kills land in the run,
    // the ending, the panels, the reward's flight and the reloads of three levels.
    std::uniform_int_distribution<long> frame(30, 10000);
    const plat::Phase phases[] = {plat::Phase::Services,  plat::Phase::Physics, plat::Phase::Tweens,
                                  plat::Phase::Animation, plat::Phase::Cameras, plat::Phase::EndOfFrame};
    std::uniform_int_distribution<std::size_t> phase(0, std::size(phases) - 1);
    Saved last;
    int killed = 0;
    for (int i = 0; i < kKills; ++i) {
        const long killAt = frame(random);
        const plat::Phase in = phases[phase(random)];
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            play_until_killed(data.path(), pipeFds[1], killAt, in, i + 1);
        }
        ::close(pipeFds[1]);
        std::string told;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) told.append(buffer, n);
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        killed += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

        SCOPED_TRACE("kill " + std::to_string(i + 1) + " at frame " + std::to_string(killAt));
        Saved held;  // what the game held as saved at the end of its last whole frame
        if (auto end = told.find_last_of('\n', told.size() - 2); !told.empty()) {
            std::istringstream line(told.substr(end == std::string::npos ? 0 : end + 1));
            line >> held.counter >> held.cash;
        }
        Saved now;
        ASSERT_TRUE(read_saved_game(data.path(), now)) << "the preference file did not read after the kill";
        EXPECT_GE(now.counter, last.counter);
        EXPECT_GE(now.cash, last.cash);
        EXPECT_GE(now.counter, held.counter);
        EXPECT_GE(now.cash, held.cash);
        last = now;
    }
    EXPECT_GT(killed, kKills / 2);
    EXPECT_GT(last.counter, 1) << "no level was banked before a kill";
    std::printf("kill test: %d of %d plays killed; the install ends at level %d with %d cash\n", killed, kKills,
                last.counter, last.cash);
}

}  // namespace
