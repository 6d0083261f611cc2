// A headless session with the shipped ad settings leaves a readable event log in
// the data folder: the back ends' start-up, then the user properties, then the
// session's events, each line a JSON object with its time stamp and back end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "monetisation_fixture.h"
#include "platform/scene/engine.h"
#include "tests/support/temp_dir.h"

using namespace monetest;
using namespace VeldrinMonetization::EventsTracking;
using nlohmann::json;

namespace {

// Plays a short level session with the real ad settings and then checks the order and content of
// the event log it leaves on disk. The settings are loaded through a throwaway engine, the session
// runs in a temporary data folder, and the file is parsed only after the engine has quit. Order is
// checked by finding the index of the first matching line for each milestone and comparing those
// indices.
TEST(HeadlessSession, LeavesAReadableEventLogInOrder) {
    const testsupport::TempDir data("milestones-monetisation-session");
    const auto& dir = data.path();
    plat::testing::HarnessOptions options;
    options.data_dir = dir;
    AdsSetting shipped;
    {
        // This engine exists only to read the settings from the source tree. They are copied into
        // shipped, so nothing of it is needed once the block ends.
        plat::EngineConfig cfg;
        cfg.asset_root = MILESTONES_SOURCE_DIR;
        plat::Engine probe(cfg);
        auto loaded = VeldrinMonetization::AdsManagement::LoadAdsSetting(probe);
        ASSERT_TRUE(loaded);
        shipped = *loaded;
    }
    Monetisation m(shipped, {}, options);
    // Stored before boot, under the key names the shipped settings are expected to use, so that
    // the session's events find a cash and a level value.
    m.engine().prefs().set_int("USER_CASH", 40);
    m.engine().prefs().set_int("GAME_LEVEL_CAL", 1);
    m.h().boot();
    m.h().advance_real(3);
    auto& t = m.tracker();
    t.TrackLevelProgressionStatus(LevelProgStatusType::Start, 1, "none", "none", "main");
    m.h().advance_game(5);
    t.TrackEarningTransaction(GameItemPurchaseSources::Cash, 60, 100, GameEarningSource::LevelCash, 1);
    t.TrackLevelProgressionStatus(LevelProgStatusType::Win, 1, "none", "none", "main");
    m.h().background(4);
    m.engine().quit();

    std::ifstream in(dir / "sdk_events.jsonl");
    ASSERT_TRUE(in);
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) {
        auto j = json::parse(line);
        ASSERT_TRUE(j.contains("time") && j.contains("backend") && j.contains("call")) << line;
        lines.push_back(j);
    }
    auto first = [&](const std::string& backend, const std::string& call, const std::string& name = {}) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            auto& l = lines[i];
            if (l["backend"] != backend || l["call"] != call) continue;
            // Events and user properties are matched by "name"; entries without one, matched by
            // "key" instead, are found too. An empty name accepts the first line of that call.
            if (!name.empty() && l["args"].value("name", l["args"].value("key", "")) != name) continue;
            return static_cast<long>(i);
        }
        return -1L;
    };
    const long adjust = first("Adjust", "start"), brew = first("ByteBrew", "start"),
               check = first("Firebase", "check_dependencies"), enabled = first("Firebase", "analytics_collection"),
               ready = first("ByteBrew", "initialized"), install = first("Firebase", "user_property", "InstallDate"),
               network = first("ByteBrew", "user_attribute", "Network"),
               sessions = first("Firebase", "user_property", "Sessions"),
               start = first("Firebase", "log_event", "levelStart"),
               earn = first("Firebase", "log_event", "transactionSource"),
               win = first("Firebase", "log_event", "levelWin");
    // A missing line gives -1, which would pass as the smaller side of the comparisons below, so
    // presence is settled first. It also makes win a valid index.
    for (long i : {adjust, brew, check, enabled, ready, install, network, sessions, start, earn, win}) ASSERT_GE(i, 0);
    EXPECT_LT(adjust, brew);
    EXPECT_LT(check, enabled);
    // Either back end may finish starting first; the user properties have to wait for the later of
    // the two.
    EXPECT_LT(std::max(enabled, ready), install);
    EXPECT_LT(install, network);
    EXPECT_LT(network, sessions);
    EXPECT_LT(sessions, start);
    EXPECT_LT(start, earn);
    EXPECT_LT(earn, win);
    // The shipped key names make cash and level real values.
    EXPECT_EQ(lines[win]["args"]["parameters"][0], (json{{"name", "level"}, {"value", 1}, {"type", "long"}}));
    // This is still the 40 stored before boot: tracking an earning of 60 reports it but does not
    // change the stored cash.
    EXPECT_EQ(lines[win]["args"]["parameters"][2]["value"], 40);
    // Times are real seconds of the launch, never going back.
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_GE(lines[i]["time"], lines[i - 1]["time"]);
}

}  // namespace
