// The built-in player plays the real game through what a person uses: it waits
// for the level, presses play, steers by the drag component and watches the
// level to its end. Its line per level says what the level came to.
#include "app/player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/play.h"
#include "app/track_view.h"
#include "content/install.h"
#include "content/ui/button_driver.h"
#include "framework/Data/DataConstants.h"
#include "gameplay/MovementController.h"
#include "gameplay/ObstacleHandler.h"
#include "interface/UIManager.h"
#include "levelgen/LevelAssetReader.h"
#include "platform/physics/collider.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "tests/support/temp_dir.h"

namespace {

// Plays on a fresh install of its own and keeps what the report printed on stdout.
struct Play {
    testsupport::TempDir data{"milestones-player"};
    std::filesystem::path assets = MILESTONES_SOURCE_DIR;
    std::string printed;
    app::PlayOutcome outcome;
    std::vector<app::LevelRecord> levels;

    void run(int counter, double skill, int levels_asked = 1, bool json = false,
             const std::function<void(plat::Engine&)>& after_frame = {}) {
        plat::EngineConfig cfg;
        cfg.data_dir = data.path();
        cfg.asset_root = assets;
        plat::Engine engine(cfg);
        if (counter > 0) engine.prefs().set_int("GAME_LEVEL_CAL", counter);
        content::install(engine);
        char* buffer = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&buffer, &size);
        std::FILE* err = std::fopen("/dev/null", "w");  // the game's warnings and errors
        {
            app::Report report({.json = json}, out, err);
            app::PlayConfig config{.levels = levels_asked,
                                   .fps = 60,
                                   .player = {.skill = skill, .adTaste = 0.5, .buysCards = true, .seed = 3},
                                   .onLevel = {}};
            outcome = app::play_levels(engine, config, report, [&] {
                if (after_frame) after_frame(engine);
            });
        }
        std::fclose(out);
        std::fclose(err);
        printed.assign(buffer, size);
        std::free(buffer);
    }
    // With the JSON report: the level lines, in order.
    std::vector<nlohmann::json> level_lines() const {
        std::vector<nlohmann::json> out;
        std::istringstream in(printed);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["type"] == "level") out.push_back(j);
        }
        return out;
    }
    nlohmann::json level() const {
        auto lines = level_lines();
        return lines.empty() ? nlohmann::json::object() : lines.front();
    }
};

// From a fresh install through all eight stages and into the next cycle: every
// level starts from the play button and ends on its panel's reward, and a second
// launch goes on where the first stopped.
TEST(Player, PlaysThroughEveryStageAndOnIntoTheNextCycle) {
    Play p;
    p.run(0, 1.0, 9, true);
    EXPECT_EQ(p.outcome.errors, 0) << p.printed;
    auto lines = p.level_lines();
    ASSERT_EQ(lines.size(), 9u) << p.printed;
    const char* stages[] = {"Dating", "Wedding", "Maternity", "Baby", "Toddler", "Kid", "EarlyTeen", "Adult", "Dating"};
    int saved = 0;
    for (int i = 0; i < 9; ++i) {
        const auto& line = lines[i];
        SCOPED_TRACE(line.dump());
        EXPECT_EQ(line["level"], i + 1);
        EXPECT_EQ(line["stage"], i % 8 + 1);
        EXPECT_EQ(line["stageType"], stages[i]);
        // A player that never slips takes every good gate and most of the cash.
        EXPECT_EQ(line["result"], "won");
        EXPECT_EQ(line["band"], "good");
        EXPECT_GE(line["cash"].get<int>(), 50);
        EXPECT_GT(line["reward"].get<int>(), 0);
        // What was saved grew by the level's cash and reward, less the cards bought before it.
        EXPECT_LE(line["savedCash"].get<int>(), saved + line["cash"].get<int>() + line["reward"].get<int>());
        if (line["cardsBought"] == 0) {
            EXPECT_EQ(line["savedCash"].get<int>(), saved + line["cash"].get<int>() + line["reward"].get<int>());
        }
        saved = line["savedCash"].get<int>();
    }
    EXPECT_GT(p.outcome.summary.cardsBought, 0);
    EXPECT_TRUE(p.outcome.summary.stopped.empty());

    p.run(0, 1.0, 2, true);
    lines = p.level_lines();
    ASSERT_EQ(lines.size(), 2u) << p.printed;
    EXPECT_EQ(lines[0]["level"], 10);
    EXPECT_EQ(lines[0]["stageType"], "Wedding");
}

// Its draws (the gates, the needle, the ads it goes for, the cards it buys by ad)
// come from its seed alone: two fresh installs played with one seed come to the same.
TEST(Player, TheSameSeedPlaysTheSameGame) {
    Play first, second;
    first.run(0, 0.5, 4, true);
    second.run(0, 0.5, 4, true);
    auto a = first.level_lines(), b = second.level_lines();
    ASSERT_EQ(a.size(), 4u) << first.printed;
    EXPECT_EQ(a, b);
    int cards = 0;
    for (auto& line : a) cards += line["cardsBought"].get<int>();
    EXPECT_GT(cards, 0);
}

TEST(Player, SkillDecidesTheGatesItTakes) {
    // Every choice goes to the bad gate: a Dating level is still won, at the bottom band;
    // a Wedding level fails, banks nothing and is played again.
    Play dating;
    dating.run(1, 0.0, 1, true);
    auto d = dating.level();
    EXPECT_EQ(d["result"], "won") << dating.printed;
    EXPECT_EQ(d["band"], "bad") << dating.printed;

    Play wedding;
    wedding.run(2, 0.0, 2, true);
    auto lines = wedding.level_lines();
    ASSERT_EQ(lines.size(), 2u) << wedding.printed;
    EXPECT_EQ(lines[0]["result"], "failed");
    EXPECT_LT(lines[0]["health"].get<double>(), 33);
    EXPECT_EQ(lines[0]["savedCash"], 0);
    EXPECT_EQ(lines[0]["reward"], 0);
    EXPECT_EQ(lines[1]["level"], 2) << "a failed level is played again";
}

TEST(Player, StopsAndSaysWhyWhereTheGameOffersNoWayOn) {
    struct Case {
        const char* removed;  // the button that never takes a press
        std::string says;
        int played;
    };
    const Case cases[] = {{"PlayButton", "the main menu shows no play button", 0},
                          {"NoAdCashButton", "the win panel offers no button to collect the reward and go on", 1}};
    for (const auto& c : cases) {
        Play p;
        p.run(1, 1.0, 2, false, [&](plat::Engine& e) {
            // The ad button too, so that no way out is left on the win panel.
            for (const char* name : {c.removed, "AdCashButton"})
                if (auto* b = e.find_by_name(name)) b->get<plat::Button>()->interactable = false;
        });
        EXPECT_EQ(p.outcome.summary.played, c.played) << c.removed;
        EXPECT_EQ(p.outcome.summary.stopped, c.says);
        EXPECT_NE(p.printed.find("Stopped: " + c.says + "."), std::string::npos) << p.printed;
    }
}

// What a full look along the whole track sees of the stretch ahead of her, by its
// own walk through the scene: every shown thing with a trigger she could touch.
std::vector<app::Sight> full_look(plat::Engine& engine, float z, float reach, float ahead) {
    std::vector<app::Sight> out;
    for (plat::Object* o : engine.find_all_with_tag("Obstacle")) {
        auto* handler = o->get<ObstacleHandler>();
        if (!handler || o->position().z > z + ahead) continue;
        app::Sight s;
        s.thing = o->ref();
        s.near = s.left = 1e9f;
        s.far = s.right = -1e9f;
        for (auto* c : o->get_all_in_children<plat::Collider>())
            if (c->enabled() && c->is_trigger()) {
                const plat::Aabb b = c->world_shape().bounds();
                s.left = std::min(s.left, b.min.x), s.right = std::max(s.right, b.max.x);
                s.near = std::min(s.near, b.min.z), s.far = std::max(s.far, b.max.z);
            }
        if (s.left > s.right || s.far + reach <= z) continue;
        s.cash = handler->obstacleName == KZ::Hypercasual::LevelGenerator::ObstacleName::Cash;
        out.push_back(s);
    }
    return out;
}

// The view takes in a level's track once and then looks only at the stretch ahead
// of her: through a whole cycle of stages (gates, swaying cash rows, pickups taken
// and hidden, the Adult level's career signs) it sees there what a full look sees.
TEST(Player, TheViewOfTheStretchAheadMissesNothingAFullLookSees) {
    Play p;
    app::TrackView view;
    plat::Ref<UIManager> scene;
    int looks = 0;
    p.run(1, 0.75, 8, true, [&](plat::Engine& e) {
        if (UIManager::Instance().get() != scene.get()) scene = UIManager::Instance(), view.clear();
        auto runner = MovementController::Instance();
        if (!runner || content::ui::ButtonDriver(e).screen() != content::ui::Screen::Run) return;
        plat::Object& her = runner->object();
        if (!view.taken_in()) view.take_in(e, her);
        if (e.frame_count() % 5 != 0) return;
        const float z = her.position().z, ahead = 32, reach = view.reach();
        auto key = [](const app::Sight& s) {
            return std::tuple(s.thing.get(), s.near, s.far, s.left, s.right, s.cash);
        };
        std::vector<decltype(key(app::Sight{}))> seen, expected;
        for (const app::Sight& s : view.look(z, ahead))
            if (s.far + reach > z) seen.push_back(key(s));
        for (const app::Sight& s : full_look(e, z, reach, ahead)) expected.push_back(key(s));
        std::sort(seen.begin(), seen.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(seen, expected) << "frame " << e.frame_count() << " at z " << z;
        ++looks;
    });
    EXPECT_EQ(p.outcome.summary.played, 8) << p.printed;
    EXPECT_GT(looks, 1000);
}

// A card bought with cash is saved with the cash it cost, in one write: a kill
// never finds the cash spent and the card not raised.
TEST(Player, ACardBoughtWithCashIsSavedInOneWriteWithWhatItCost) {
    using KZ::Hypercasual::Data::DataConstants;
    Play p;
    std::size_t savesBefore = 0;
    int levelsBefore = 0, cashBefore = 0, bought = 0;
    p.run(1, 1.0, 4, true, [&](plat::Engine& e) {
        const int levels = DataConstants::HealthLevel() + DataConstants::CashLevel() + DataConstants::SpeedLevel();
        const int cash = DataConstants::UserCash();
        if (levels == levelsBefore + 1 && cash < cashBefore) {
            ++bought;
            EXPECT_EQ(e.prefs().saves() - savesBefore, 1u) << "frame " << e.frame_count();
            plat::PrefStore onDisk(p.data / "prefs.json");
            EXPECT_EQ(onDisk.get_int("USER_CASH"), cash);
            EXPECT_EQ(onDisk.get_int("User_Health_Level") + onDisk.get_int("User_Cash_Level") +
                          onDisk.get_int("User_Speed_Level"),
                      levels);
        }
        savesBefore = e.prefs().saves();
        levelsBefore = levels;
        cashBefore = cash;
    });
    EXPECT_GT(bought, 0) << p.printed;
}

// Eight levels' saves reach the disk in at most two flushes a level: each frame's
// write is kept in place at once and flushed with the others now and then, where
// a write made outside a frame is flushed on the spot.
TEST(Player, EightLevelsFlushTheSavedGameAtMostTwiceALevel) {
    Play p;
    std::size_t saves = 0, flushes = 0;
    p.run(1, 0.75, 8, true, [&](plat::Engine& e) {
        saves = e.prefs().saves();
        flushes = e.prefs().flushes();
    });
    EXPECT_EQ(p.outcome.summary.played, 8) << p.printed;
    EXPECT_GT(saves, 8u * 3) << "the levels saved their cash, counters and cards";
    EXPECT_LE(flushes, 8u * 2) << saves << " writes";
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
    // The summary says so too, with what is held but not on disk.
    auto summary = nlohmann::json::parse(p.printed.substr(p.printed.rfind("{\"type\":\"summary\"")));
    EXPECT_TRUE(summary["savedCash"].is_null()) << summary;
    EXPECT_TRUE(summary["savedLevel"].is_null()) << summary;
    EXPECT_EQ(summary["unsaved"]["level"], 2) << summary;
}

// A level as long as the limit on obstacles lets a record be is placed well
// before the heroine gets there and plays to its panel without an error line.
TEST(Player, ALevelOfAsManyObstaclesAsARecordMayHoldPlaysThrough) {
    Play p;
    testsupport::TempDir root{"milestones-long-level"};
    std::filesystem::copy(std::filesystem::path(MILESTONES_SOURCE_DIR) / "Assets", root / "Assets",
                          std::filesystem::copy_options::recursive);
    const auto file = root / "Assets/_Data/Levels/Level 01.asset";
    std::ifstream in(file);
    auto level = nlohmann::json::parse(in);
    const auto shipped = level["obstacles"];
    auto& obstacles = level["obstacles"] = nlohmann::json::array();
    const std::size_t count = KZ::Hypercasual::LevelGenerator::kMaxObstaclesPerLevel;
    for (std::size_t i = 0; i < count; ++i) {
        auto o = shipped[i % shipped.size()];
        o["position"][2] = 10.0 + 170.0 * static_cast<double>(i) / static_cast<double>(count);
        obstacles.push_back(o);
    }
    std::ofstream(file, std::ios::trunc) << level.dump();
    p.assets = root.path();
    p.run(1, 0.75);
    EXPECT_EQ(p.outcome.summary.played, 1) << p.printed;
    EXPECT_EQ(p.outcome.errors, 0) << p.printed;
    EXPECT_EQ(p.printed.find("Missing reference"), std::string::npos) << p.printed;
}

}  // namespace
