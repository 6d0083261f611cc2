// The level manager lives for the whole process and so does its preload: a scene
// reload stops the builds of the scene it removes, never the preload of the next level.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/install.h"
#include "framework/Data/DataConstants.h"
#include "framework/GameManager.h"
#include "levelgen/CatalogueLookup.h"
#include "levelgen/LevelManagement.h"
#include "platform/testing/harness.h"

namespace {

namespace LG = KZ::Hypercasual::LevelGenerator;
using KZ::Hypercasual::Data::DataConstants;

TEST(PreloadAcrossReloads, AReplayInTheFrameThePreloadAsksForTheNextRecordLeavesItPreloaded) {
    plat::testing::Harness h(&content::install);
    h.boot();
    auto& assets = h.engine().service<plat::Assets>();
    const std::string next = "Assets/_Data/Levels/Level 02.asset";
    bool replayed = false;
    // After the routine pass, so in the very frame the preload's first step asked for the record.
    h.engine().add_phase_hook(plat::Phase::Tweens, [&] {
        const auto loads = assets.requested(plat::AssetRequest::Kind::Data);
        if (replayed || std::count(loads.begin(), loads.end(), next) == 0) return;
        replayed = true;
        GameManager::Instance()->LoadLevel();
    });
    ASSERT_TRUE(h.run_until([&] { return replayed; }));
    h.advance_real(3.0);

    auto& lm = *LG::LevelManagement::Instance();
    ASSERT_TRUE(lm.levelNext);
    EXPECT_EQ(lm.levelNext->levelType, LG::LevelType::Wedding);
    std::size_t expected = 0;
    for (const auto& o : lm.levelNext->obstacles) {
        if (!LG::FindCatalogueEntry(lm.prefabsData->obstaclesDatas, o.name)) continue;
        ++expected;
        EXPECT_EQ(lm.assetsNextLevel.count(plat::name_of(o.name)), 1u) << plat::name_of(o.name);
    }
    EXPECT_GT(expected, 0u);

    // The win that follows builds the preloaded record from its preloaded templates.
    const auto preloaded = lm.levelNext;
    DataConstants::LevelCalculation(2);
    h.engine().load_scene(0);
    h.steps(2);
    EXPECT_EQ(lm.levelCurrent, preloaded);
    EXPECT_FALSE(h.log().contains("no preloaded record"));
}

}  // namespace
