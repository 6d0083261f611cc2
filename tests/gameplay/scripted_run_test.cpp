// The Dating level played through by script, as the player can do it.
#include "content/run/scripted_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "content/install.h"
#include "framework/Data/DataConstants.h"
#include "platform/testing/harness.h"
#include "tests/support/scripted_ad_network.h"

namespace {

// One scripted run on a fresh install: what it printed and reported.
struct Played {
    std::string text;
    content::DatingRunReport report;
};
// Without rewarded ads its ad gates find none, so that the run's health and looks
// are the gates' alone. No choices: the script's own path.
Played Play(const std::string& choices, bool rewardedAds = false) {
    plat::testing::Harness h(content::install);
    if (!rewardedAds) testsupport::NoRewardedAds(h);
    std::ostringstream out;
    content::DatingRunScript script;
    if (!choices.empty()) script.choices = choices;
    auto report = content::scripted_dating_run(h.engine(), out, script);
    return {out.str(), report};
}

// The narration's one-decimal figures.
std::string content_fixed(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", static_cast<double>(v));
    return b;
}

TEST(ScriptedDatingRun, GatesHealthCashBankingAndTheWalkIntoTheEnding) {
    plat::testing::Harness h(content::install);  // kept, to read the saved game after the run
    std::ostringstream out;
    content::DatingRunScript script;
    script.choices = "GGGGGGG";
    auto report = content::scripted_dating_run(h.engine(), out, script);
    std::printf("%s", out.str().c_str());

    EXPECT_FALSE(report.path.empty());
    EXPECT_FALSE(report.gates.empty());
    for (std::size_t i = 1; i < report.gates.size(); ++i) EXPECT_LE(report.gates[i - 1].z, report.gates[i].z);
    EXPECT_GT(report.cashPickups, 0);
    // Dating banks whatever the health; the counter moves on by one.
    EXPECT_EQ(report.counterAfter, report.counterBefore + 1);
    EXPECT_EQ(report.levelCashBanked, report.cashPickups * 5);
    EXPECT_EQ(KZ::Hypercasual::Data::DataConstants::UserCash(), report.levelCashBanked);
    // The narration counts the pickups in cash, as the counter does.
    const std::string lastPickup = "cash picked up: 5 (" + std::to_string(report.levelCashBanked) + " so far)\n";
    EXPECT_NE(out.str().find(lastPickup), std::string::npos) << out.str();
    // Good gates all the way: the top floor and the rich boy.
    EXPECT_GE(report.healthAtFinish, 66);
    EXPECT_EQ(report.finalSpot, 2);
    EXPECT_TRUE(report.reachedSpot);
    EXPECT_EQ(report.panel, "win");
    EXPECT_EQ(KZ::Hypercasual::Data::DataConstants::GroomNo(), 2);
    // The rewards the ads paid for are told in her look: the crown, then the wings.
    auto lookAfter = [&](const std::string& gate) {
        for (const auto& g : report.gates)
            if (g.name == gate) return g.look;
        return std::string("no such gate");
    };
    EXPECT_NE(lookAfter("PrincessCrown reward").find("reward Princess Crown, ride none, wings none"), std::string::npos)
        << out.str();
    EXPECT_NE(lookAfter("BabyAngel reward").find("wings Angel Wings + Halo + Baby Angels"), std::string::npos)
        << out.str();
}

// The look is told after every gate that changes it, and only then.
TEST(ScriptedDatingRun, TheLookIsToldAfterEachGateThatChangesIt) {
    const auto [text, report] = Play("GGGGGGG");
    ASSERT_FALSE(report.looks.empty());
    EXPECT_NE(report.looks.front().find("dress Summer Dress"), std::string::npos) << text;
    std::string before = report.looks.front();
    std::size_t told = 1;
    for (const auto& g : report.gates) {
        if (g.look != before) {
            ++told;
            // The gate's line, then at once the look it left.
            const std::string gateLine =
                g.caption + ", health " + content_fixed(g.healthBefore) + " -> " + content_fixed(g.healthAfter) + "\n";
            const auto at = text.find(gateLine);
            ASSERT_NE(at, std::string::npos) << g.name << "\n" << text;
            const auto next = at + gateLine.size();
            const std::string lookLine = text.substr(next, text.find('\n', next) - next);
            EXPECT_EQ(lookLine.substr(lookLine.find(": ") + 2), "look: " + g.look) << g.name << "\n" << text;
        }
        before = g.look;
    }
    EXPECT_EQ(told, report.looks.size()) << text;
    auto lookAfter = [&](const std::string& gate) {
        for (const auto& g : report.gates)
            if (g.name == gate) return g.look;
        return std::string("no such gate");
    };
    EXPECT_NE(lookAfter("GoodDatingDress").find("dress Date Dress, legs Date Dress Legs on Flats"), std::string::npos);
    EXPECT_NE(lookAfter("GoodDatingShoes").find("legs Date Dress Legs on Heels, hair Salon Hair, shoes High Heels"),
              std::string::npos);
    EXPECT_NE(lookAfter("GoodFlower").find("make-up Perfume Sparkle + Roses"), std::string::npos);
    EXPECT_EQ(lookAfter("Mud"), lookAfter("GoodDatingShoes")) << "mud changes no look";
}

// The zoom camera comes on at the step that matches the floor she walks to,
// before she stands on her spot; on the ground floor it comes on at the turn.
TEST(ScriptedDatingRun, TheZoomComesOnTheWayToEveryFloor) {
    struct Case {
        const char* choices;
        int floor;
    } cases[] = {{"BBBBBBB", 0}, {"GGBBGGB", 1}, {"GGGGGGG", 2}};
    for (const Case& c : cases) {
        const auto [text, report] = Play(c.choices);
        EXPECT_EQ(report.finalSpot, c.floor) << text;
        EXPECT_TRUE(report.zoomed) << text;
        EXPECT_TRUE(report.zoomBeforeArrival) << text;
        if (c.floor > 0) {
            EXPECT_EQ(report.zoomStepCount, c.floor) << text;
        }
        EXPECT_EQ(report.panel, "win");
    }
}

TEST(ScriptedDatingRun, BadGatesEndAtTheGroundFloorAndStillWin) {
    const auto [out, report] = Play("BBBBBBB", true);
    EXPECT_LT(report.healthAtFinish, 33) << out;
    EXPECT_EQ(report.finalSpot, 0) << out;
    EXPECT_EQ(report.panel, "win") << out;
    EXPECT_EQ(report.counterAfter, report.counterBefore + 1);
}

// Every gate she touches is told with the health it found and left, the obstacles
// that stay on the track (the trash bin) among them: no change goes untold.
TEST(ScriptedDatingRun, NarrationAccountsForEveryHealthChange) {
    const auto [out, report] = Play("", true);  // the default path, with a bad row
    ASSERT_FALSE(report.gates.empty()) << out;
    bool trashBin = false;
    for (std::size_t i = 0; i < report.gates.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(report.gates[i].healthBefore, report.gates[i - 1].healthAfter) << out;
        }
        trashBin = trashBin || report.gates[i].name == "TrashBin";
    }
    EXPECT_TRUE(trashBin) << out;
    EXPECT_EQ(report.gates.back().healthAfter, report.healthAtFinish) << out;
    EXPECT_EQ(out.find("  health "), std::string::npos) << out;
}

// The story is told in the order it happens, in the words on the track, and an
// ad gate says what came of its ad before anything else happens; more letters
// than rows are refused unplayed.
TEST(ScriptedDatingRun, NarrationReadsInTrackOrderInAPlayersWords) {
    plat::testing::Harness h(content::install);
    std::ostringstream out;
    auto report = content::scripted_dating_run(h.engine(), out);
    ASSERT_EQ(report.panel, "win") << out.str();
    std::istringstream lines(out.str());
    float last = -1;
    int adGates = 0, shownAds = 0, closedAds = 0;
    bool adUp = false;  // the last line told of an ad that is showing
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  z ", 0) != 0) continue;
        // A full-screen ad covers the game: nothing happens on the track until it closes.
        if (adUp) {
            EXPECT_NE(line.find("the ad closed: "), std::string::npos) << line << "\n" << out.str();
        }
        adUp = line.find("the ad is showing") != std::string::npos;
        const float z = std::stof(line.substr(4));
        EXPECT_GE(z, last) << line;
        last = z;
        for (const char* internal : {"Rating", "GoodDating", "BadDating", "TrashBin", "PrincessCrown"})
            EXPECT_EQ(line.find(internal), std::string::npos) << line;
        if (line.find("asks for a rewarded ad") != std::string::npos) {
            ++adGates;
            shownAds += line.find("the ad is showing") != std::string::npos;
            EXPECT_TRUE(line.find("the ad is showing") != std::string::npos ||
                        line.find("no ad to watch, so no reward") != std::string::npos)
                << line;
        }
        closedAds += line.find("the ad closed: ") != std::string::npos;
    }
    EXPECT_EQ(adGates, 2) << out.str();
    EXPECT_EQ(closedAds, shownAds) << "every ad shown tells how it ended\n" << out.str();
    EXPECT_NE(out.str().find("the win panel opens with a good rating"), std::string::npos) << out.str();

    plat::testing::Harness again(content::install);
    content::DatingRunScript tooMany;
    tooMany.choices = std::string(report.rowCount + 1, 'G');
    std::ostringstream none;
    auto refused = content::scripted_dating_run(again.engine(), none, tooMany);
    EXPECT_EQ(refused.rowCount, report.rowCount);
    EXPECT_TRUE(refused.gates.empty());
}

}  // namespace
