// The Dating level played through by script, as the player can do it.
#include "content/run/scripted_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "content/install.h"
#include "framework/Data/DataConstants.h"
#include "platform/testing/harness.h"

namespace {

TEST(ScriptedDatingRun, GatesHealthCashBankingAndTheWalkIntoTheEnding) {
    plat::testing::Harness h(content::install);
    std::ostringstream out;
    content::DatingRunScript script;
    script.choices = "GGGGGGGG";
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
    // Good gates all the way: the top floor and the rich boy.
    EXPECT_GE(report.healthAtFinish, 66);
    EXPECT_EQ(report.finalSpot, 2);
    EXPECT_TRUE(report.reachedSpot);
    EXPECT_EQ(report.panel, "win");
    EXPECT_EQ(KZ::Hypercasual::Data::DataConstants::GroomNo(), 2);
}

TEST(ScriptedDatingRun, BadGatesEndAtTheGroundFloorAndStillWin) {
    plat::testing::Harness h(content::install);
    std::ostringstream out;
    content::DatingRunScript script;
    script.choices = "BBBBBBBB";
    auto report = content::scripted_dating_run(h.engine(), out, script);
    EXPECT_LT(report.healthAtFinish, 33) << out.str();
    EXPECT_EQ(report.finalSpot, 0) << out.str();
    EXPECT_EQ(report.panel, "win") << out.str();
    EXPECT_EQ(report.counterAfter, report.counterBefore + 1);
}

// Every gate she touches is told with the health it found and left, the obstacles
// that stay on the track (the trash bin) among them: no change goes untold.
TEST(ScriptedDatingRun, NarrationAccountsForEveryHealthChange) {
    plat::testing::Harness h(content::install);
    std::ostringstream out;
    auto report = content::scripted_dating_run(h.engine(), out);  // the default path, with a bad row
    ASSERT_FALSE(report.gates.empty()) << out.str();
    bool trashBin = false;
    for (std::size_t i = 0; i < report.gates.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(report.gates[i].healthBefore, report.gates[i - 1].healthAfter) << out.str();
        }
        trashBin = trashBin || report.gates[i].name == "TrashBin";
    }
    EXPECT_TRUE(trashBin) << out.str();
    EXPECT_EQ(report.gates.back().healthAfter, report.healthAtFinish) << out.str();
    EXPECT_EQ(out.str().find("  health "), std::string::npos) << out.str();
}

}  // namespace
