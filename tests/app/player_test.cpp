// The built-in player plays the real game through what a person uses: it waits
// for the level, presses play, steers by the drag component and watches the
// level to its end. Its line per level says what the level came to.
#include "app/player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/play.h"
#include "content/install.h"
#include "platform/scene/engine.h"
#include "tests/support/temp_dir.h"

namespace {

// Plays on a fresh install of its own and keeps what the report printed.
struct Play {
    testsupport::TempDir data{"milestones-player"};
    std::string printed;
    app::PlayOutcome outcome;
    std::vector<app::LevelRecord> levels;

    void run(int counter, double skill, int levels_asked = 1, bool json = false,
             const std::function<void(plat::Engine&)>& after_frame = {}) {
        plat::EngineConfig cfg;
        cfg.data_dir = data.path();
        cfg.asset_root = MILESTONES_SOURCE_DIR;
        plat::Engine engine(cfg);
        if (counter > 0) engine.prefs().set_int("GAME_LEVEL_CAL", counter);
        content::install(engine);
        char* buffer = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&buffer, &size);
        {
            app::Report report({.json = json}, out, out);
            app::PlayConfig config{
                .levels = levels_asked, .fps = 60, .player = {.skill = skill, .seed = 3}, .onLevel = {}};
            outcome = app::play_levels(engine, config, report, [&] {
                if (after_frame) after_frame(engine);
            });
        }
        std::fclose(out);
        printed.assign(buffer, size);
        std::free(buffer);
    }
    // With the JSON report: the first level line (an empty object when there is none).
    nlohmann::json level() const {
        std::istringstream in(printed);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["type"] == "level") return j;
        }
        return nlohmann::json::object();
    }
};

TEST(Player, PlaysEveryStageToItsEndAndBanksWhatItPickedUp) {
    const char* stages[] = {"Dating", "Wedding", "Maternity", "Baby", "Toddler", "Kid", "EarlyTeen", "Adult"};
    for (int record = 1; record <= 8; ++record) {
        SCOPED_TRACE(stages[record - 1]);
        Play p;
        p.run(record, 1.0, 1, true);
        ASSERT_EQ(p.outcome.summary.played, 1) << p.printed;
        EXPECT_EQ(p.outcome.errors, 0) << p.printed;
        auto line = p.level();
        EXPECT_EQ(line["level"], record);
        EXPECT_EQ(line["stage"], record);
        EXPECT_EQ(line["stageType"], stages[record - 1]);
        // A player that never slips takes every good gate and every pile of cash it can reach.
        EXPECT_EQ(line["result"], "won");
        EXPECT_GE(line["health"].get<double>(), 66);
        EXPECT_EQ(line["band"], "good");
        EXPECT_GE(line["cash"].get<int>(), 50);
        EXPECT_EQ(line["savedCash"], line["cash"]);
    }
}

TEST(Player, SkillDecidesTheGatesItTakes) {
    // Every choice goes to the bad gate: a Dating level is still won, at the bottom band;
    // a Wedding level fails, banks nothing and leaves the counter where it was.
    Play dating;
    dating.run(1, 0.0, 1, true);
    auto d = dating.level();
    EXPECT_EQ(d["result"], "won") << dating.printed;
    EXPECT_EQ(d["band"], "bad") << dating.printed;

    Play wedding;
    wedding.run(2, 0.0, 1, true);
    auto w = wedding.level();
    EXPECT_EQ(w["result"], "failed") << wedding.printed;
    EXPECT_LT(w["health"].get<double>(), 33);
    EXPECT_EQ(w["savedCash"], 0);
    wedding.run(0, 1.0, 1, true);  // the next launch starts the same level again
    EXPECT_EQ(wedding.level()["level"], 2);
}

TEST(Player, ASecondRunContinuesWhereTheFirstStopped) {
    Play p;
    p.run(0, 1.0);
    EXPECT_NE(p.printed.find("     1  1 Dating          won"), std::string::npos) << p.printed;
    EXPECT_NE(p.printed.find("Played 1 of 1 levels"), std::string::npos) << p.printed;
    const int saved = p.outcome.summary.savedCash;
    p.run(0, 1.0);
    EXPECT_NE(p.printed.find("     2  2 Wedding         won"), std::string::npos) << p.printed;
    EXPECT_GT(p.outcome.summary.savedCash, saved);
}

TEST(Player, StopsAndSaysWhyWhereTheGameOffersNoWayOn) {
    // Asked for more levels than the game lets it reach, it plays what it can and names what is missing.
    Play p;
    p.run(1, 1.0, 3);
    EXPECT_EQ(p.outcome.summary.played, 1);
    EXPECT_FALSE(p.outcome.summary.stopped.empty());
    EXPECT_NE(p.printed.find("Stopped: " + p.outcome.summary.stopped), std::string::npos) << p.printed;

    // Without a play button on the main menu it presses nothing and plays nothing.
    Play none;
    none.run(1, 1.0, 1, false, [](plat::Engine& e) {
        if (auto* play = e.find_by_name("PlayButton")) e.destroy(*play);
    });
    EXPECT_EQ(none.outcome.summary.played, 0);
    EXPECT_EQ(none.outcome.summary.stopped, "the main menu shows no play button");
}

TEST(Player, ASaveThatFailedIsNotReportedAsSaved) {
    // Once the level has started, the saved game's file becomes a folder that no write can replace.
    Play p;
    p.run(1, 1.0, 1, true, [&](plat::Engine& e) {
        const auto file = p.data / "prefs.json";
        if (e.frame_count() != 200 || std::filesystem::is_directory(file)) return;
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "blocked");
    });
    EXPECT_TRUE(p.level()["savedCash"].is_null()) << p.printed;
    EXPECT_GT(p.outcome.errors, 0);
}

}  // namespace
