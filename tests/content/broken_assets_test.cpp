// A copy of the shipped assets with one file broken the way a careful tester
// breaks it: the game names the file and the field in one line and goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/install.h"
#include "content/install_check.h"
#include "levelgen/LevelAssetReader.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AdsManager.h"
#include "monetisation/EventsTracker.h"
#include "platform/assets/assets.h"
#include "platform/assets/data_assets.h"
#include "platform/testing/harness.h"
#include "tests/support/hostile_files.h"

namespace {

namespace fs = std::filesystem;
using KZ::Hypercasual::LevelGenerator::LevelManagement;

const std::string kAds = "Assets/_Data/Ads/AdsSetting.asset";
const std::string kCatalogue = "Assets/_Data/Levels/PrefabsInfo.asset";
const std::string kLevel = "Assets/_Data/Levels/Level 01.asset";

// The shipped settings with one field's value replaced (or a field added).
std::function<void(const fs::path&)> ads_with(const std::string& from, const std::string& to) {
    return [from, to](const fs::path& root) {
        std::string text = testsupport::read_file(root / kAds);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        testsupport::write_file(root / kAds, text.replace(at, from.size(), to));
    };
}

TEST(BrokenAssets, EachBrokenFileIsNamedInOneLineAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        std::string error;  // the start of the error line
    };
    const Case table[] = {
        {"an empty catalogue", [](const fs::path& r) { testsupport::write_file(r / kCatalogue, "{}"); },
         "The template catalogue could not be read: " + kCatalogue + ": the catalogue lists no templates"},
        {"a gap that wraps", ads_with("\"interstitialGap\": 0", "\"interstitialGap\": 4294967316"),
         "AdsSetting: " + kAds + ": field interstitialGap: 4294967316 is out of range"},
        {"a network number that wraps",
         ads_with("\"bannerAdSdkType\": \"Applovin\"", "\"bannerAdSdkType\": 4294967297"),
         "AdsSetting: " + kAds + ": field bannerAdSdkType: 4294967297 is not a member of AdSdkType"},
        {"a point beyond a float", ads_with("\"screenRectPointX\": 0.5", "\"screenRectPointX\": 1e39"),
         "AdsSetting: " + kAds + ": field screenRectPointX: number out of range"},
        {"a misspelt field", ads_with("\"testAds\"", "\"testAdz\""),
         "AdsSetting: " + kAds + ": field testAdz: unknown field"},
        {"settings behind a link to /dev/zero",
         [](const fs::path& r) {
             fs::remove(r / kAds);
             fs::create_symlink("/dev/zero", r / kAds);
         },
         "AdsSetting: No asset at address \"" + kAds + "\": the file "},
        {"a level record that is a FIFO",
         [](const fs::path& r) {
             fs::remove(r / kLevel);
             testsupport::hostile_files(1)[0].make(r / kLevel);
         },
         "LevelManagement: could not load the level record " + kLevel + ": No asset at address \"" + kLevel +
             "\": the file "},
        {"settings larger than the game reads",
         ads_with("\"consentTestDeviceId\": \"\"", "\"consentTestDeviceId\": \"" + std::string(250000, 'x') + "\""),
         "AdsSetting: No asset at address \"" + kAds + "\": the file "},
        {"a level record of two megabytes",
         [](const fs::path& r) { testsupport::write_file(r / kLevel, std::string(2 << 20, ' ') + "{}"); },
         "LevelManagement: could not load the level record " + kLevel},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir root;
        fs::copy(fs::path(MILESTONES_SOURCE_DIR) / "Assets", root / "Assets", fs::copy_options::recursive);
        c.breakIt(root.path());
        plat::testing::HarnessOptions options;
        options.asset_root = root.path();
        plat::testing::Harness h(&content::install, options);
        h.boot();
        h.advance_real(3.0);  // past the level's first two seconds and the ad manager's start-up
        int matching = 0;
        for (const auto& line : h.log().texts(plat::LogLevel::Error)) matching += line.rfind(c.error, 0) == 0;
        EXPECT_EQ(matching, 1) << c.error;
        EXPECT_TRUE(LevelManagement::Instance());  // the game is still there
        // What goes wrong at every frame for want of the file is said once, not once a frame.
        const auto errors = h.log().texts(plat::LogLevel::Error);
        for (const auto& line : errors)
            if (line.rfind("on_frame: ", 0) == 0 || line.rfind("on_after_frame: ", 0) == 0) {
                EXPECT_EQ(std::count(errors.begin(), errors.end(), line), 1) << line;
            }
    }
}

// The executable's check of an install before it plays reads the assets as
// carefully as the game: what is not a regular file, or is far too large, is
// named in one line, and neither a FIFO nor /dev/zero holds the check up.
TEST(BrokenAssets, TheInstallCheckNamesAnAssetThatIsNoFileWithoutWaitingOnIt) {
    for (const auto& hostile : testsupport::hostile_files(plat::Assets::kDefaultMaxBytes)) {
        SCOPED_TRACE(hostile.name);
        testsupport::TempDir root;
        fs::copy(fs::path(MILESTONES_SOURCE_DIR) / "Assets", root / "Assets", fs::copy_options::recursive);
        fs::remove(root / kLevel);
        hostile.make(root / kLevel);
        const auto problems = content::install_problems(root.path());
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].rfind(kLevel + " ", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(hostile.reason), std::string::npos) << problems[0];
    }
    // A reader's own words name the asset once.
    testsupport::TempDir root;
    fs::copy(fs::path(MILESTONES_SOURCE_DIR) / "Assets", root / "Assets", fs::copy_options::recursive);
    testsupport::write_file(root / kCatalogue, "{}");
    EXPECT_EQ(content::install_problems(root.path()),
              std::vector<std::string>{kCatalogue + " does not read: the catalogue lists no templates"});
}

// A shipped level record with its obstacle list made `count` long (the obstacles
// repeated along the track), for the limit on obstacles per record.
std::function<void(const fs::path&)> level_with_obstacles(std::size_t count) {
    return [count](const fs::path& root) {
        auto level = nlohmann::json::parse(testsupport::read_file(root / kLevel));
        const auto shipped = level["obstacles"];
        auto& obstacles = level["obstacles"] = nlohmann::json::array();
        for (std::size_t i = 0; i < count; ++i) {
            auto o = shipped[i % shipped.size()];
            o["position"][2] = 10.0 + 170.0 * static_cast<double>(i) / static_cast<double>(count);
            obstacles.push_back(o);
        }
        testsupport::write_file(root / kLevel, level.dump());
    };
}

fs::path broken_copy(const testsupport::TempDir& root, const std::function<void(const fs::path&)>& breakIt) {
    fs::copy(fs::path(MILESTONES_SOURCE_DIR) / "Assets", root / "Assets", fs::copy_options::recursive);
    breakIt(root.path());
    return root.path();
}

// The install check reads every asset with the game's own reader and limits, and
// names what a record that reads still lacks: the game then stops before it plays
// instead of running a level that cannot end.
TEST(BrokenAssets, TheInstallCheckNamesWhatTheGameCouldNotPlayByFileAndField) {
    const std::string level3 = "Assets/_Data/Levels/Level 03.asset";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        std::vector<std::string> problems;
    };
    const Case table[] = {
        {"a level record that holds no level",
         [&](const fs::path& r) { testsupport::write_file(r / level3, "{}"); },
         {level3 + ": field levelType: no stage of life (Dating to Adult)",
          level3 + ": field tracks: no track to run on", level3 + ": field obstacles: no obstacles",
          level3 + ": field enviornment: no finale (Level01Final to Level08Final), so no finish line"}},
        {"a level without its track",
         [](const fs::path& r) {
             auto level = nlohmann::json::parse(testsupport::read_file(r / kLevel));
             level["tracks"] = nullptr;
             testsupport::write_file(r / kLevel, level.dump());
         },
         {kLevel + ": field tracks: no track to run on"}},
        {"more obstacles than a level may hold",
         level_with_obstacles(513),
         {kLevel + " does not read: field obstacles: 513 records, more than the 512 a level may hold"}},
        {"as many obstacles as a level may hold", level_with_obstacles(512), {}},
        {"settings larger than the game reads",
         ads_with("\"consentTestDeviceId\": \"\"", "\"consentTestDeviceId\": \"" + std::string(250000, 'x') + "\""),
         {kAds + " is 251"}},
        {"an empty preference-key name",
         ads_with("\"userCashPref\": \"USER_CASH\"", "\"userCashPref\": \"\""),
         {kAds + ": field userCashPref: an empty preference-key name: the events tracker would read a key that "
                 "nothing writes"}},
        {"a gap below zero, which the game puts right",
         ads_with("\"interstitialGap\": 0", "\"interstitialGap\": -5"),
         {}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir root;
        const auto problems = content::install_problems(broken_copy(root, c.breakIt));
        ASSERT_EQ(problems.size(), c.problems.size()) << (problems.empty() ? "" : problems[0]);
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_EQ(problems[i].rfind(c.problems[i], 0), 0u) << problems[i];
    }
}

// What the check decoded is what the game plays on: the boot, the first level and
// the preload of the next read no asset again.
TEST(BrokenAssets, TheGamePlaysOnWhatTheInstallCheckDecoded) {
    auto check = content::check_install(MILESTONES_SOURCE_DIR);
    ASSERT_TRUE(check.problems.empty());
    const std::size_t decoded = check.assets->decodes();
    EXPECT_EQ(decoded, 11u);  // eight records, the catalogue, the ad settings, the feedback setting
    testsupport::TempDir data;
    plat::EngineConfig cfg;
    cfg.asset_root = MILESTONES_SOURCE_DIR;
    cfg.data_dir = data.path();
    cfg.data_assets = check.assets;
    plat::Engine engine(cfg);
    content::install(engine);
    engine.boot(0);
    for (int f = 0; f < 200; ++f) engine.frame(1.0 / 60);  // past the preload of the next record
    EXPECT_EQ(check.assets->decodes(), decoded);
    auto first = check.assets->get<KZ::Hypercasual::LevelGenerator::Level>(kLevel);
    EXPECT_EQ(LevelManagement::Instance()->levelCurrent.get(), first.get());
    EXPECT_TRUE(LevelManagement::Instance()->levelNext);
    // A second engine on the same root decodes for itself: what the first placed is its own.
    plat::EngineConfig again;
    again.asset_root = MILESTONES_SOURCE_DIR;
    again.data_assets = check.assets;
    plat::Engine second(again);
    EXPECT_NE(&second.service<plat::Assets>().data(), check.assets.get());
}

// Ad settings that read but make no sense are named by their field once a
// process, however many scenes load them, and the game plays on the defaults.
TEST(BrokenAssets, AdSettingsThatMakeNoSenseAreNamedOnceAndTheDefaultsStandIn) {
    testsupport::TempDir root;
    broken_copy(root, [](const fs::path& r) {
        ads_with("\"interstitialGap\": 0", "\"interstitialGap\": -5")(r);
        ads_with("\"testAds\": true", "\"testAds\": false")(r);
        ads_with("\"bannerIds\": [\n    \"dev-banner-1\"\n  ]", "\"bannerIds\": []")(r);
        ads_with("\"userCashPref\": \"USER_CASH\"", "\"userCashPref\": \"\"")(r);
    });
    plat::testing::HarnessOptions options;
    options.asset_root = root.path();
    plat::testing::Harness h(&content::install, options);
    h.boot();
    h.advance_real(3.0);
    h.engine().load_scene(0);
    h.advance_real(3.0);
    const std::string field = "AdsSetting: " + kAds + ": field ";
    EXPECT_EQ(h.log().count(plat::LogLevel::Warning,
                            field + "interstitialGap: -5 is a gap below zero; the default 0 stands in, which the ad "
                                    "manager raises to 20 s"),
              1);
    EXPECT_EQ(h.log().count(plat::LogLevel::Warning,
                            field + "bannerIds: no unit for the banner, which is on; the first network shows none"),
              1);
    EXPECT_EQ(h.log().count(plat::LogLevel::Error,
                            field + "userCashPref: an empty preference-key name: the events tracker would read a key "
                                    "that nothing writes; its default name stands in"),
              1);
    using VeldrinMonetization::AdsManagement::AdsManager;
    EXPECT_EQ(AdsManager::Instance()->AdsGapTime(), 20);
    EXPECT_EQ(VeldrinMonetization::EventsTracking::EventsTracker::Instance()->userCashPref, "UserCash");
}

}  // namespace
