// A copy of the shipped assets with one file broken the way a careful tester
// breaks it: the game names the file and the field in one line and goes on.
#include <gtest/gtest.h>

#include <functional>

#include "content/install.h"
#include "content/install_check.h"
#include "levelgen/LevelManagement.h"
#include "platform/assets/assets.h"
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

}  // namespace
