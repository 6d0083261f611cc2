#include "content/install_check.h"

#include <functional>

#include "content/install.h"
#include "levelgen/LevelAssetReader.h"
#include "levelgen/LevelNumbering.h"
#include "monetisation/AdsSetting.h"
#include "platform/assets/assets.h"
#include "platform/io/outside_file.h"

namespace content {

namespace {

namespace fs = std::filesystem;
namespace LG = KZ::Hypercasual::LevelGenerator;

// Reads one asset the way the game's asset loader does (a regular file, no
// larger than an asset may be) and hands its text to `decode`, which throws on
// what it cannot read.
void check(const fs::path& root, const std::string& address, const std::function<void(const std::string&)>& decode,
           std::vector<std::string>& problems) {
    const plat::OutsideFile in = plat::read_outside_file(root / address, plat::Assets::kDefaultMaxBytes);
    if (in.missing()) {
        problems.push_back(address + " is missing");
        return;
    }
    if (in.refused()) {
        problems.push_back(address + " " + in.problem);
        return;
    }
    try {
        decode(in.text);
    } catch (const std::exception& e) {
        // The readers name the asset themselves.
        std::string why = e.what();
        if (why.rfind(address + ": ", 0) == 0) why.erase(0, address.size() + 2);
        problems.push_back(address + " does not read: " + why);
    }
}

}  // namespace

std::vector<std::string> install_problems(const fs::path& asset_root) {
    std::error_code ec;
    if (!fs::is_directory(asset_root / "Assets", ec))
        return {"there are no game assets in " + asset_root.string() + " (no Assets folder)"};
    namespace Ads = VeldrinMonetization::AdsManagement;
    std::vector<std::string> problems;
    for (int n = 1; n <= kLevelRecordCount; ++n) {
        const std::string address = LG::LevelRecordAddress(n);
        auto level = [&](const std::string& t) { LG::ReadLevel(t, address); };
        check(asset_root, address, level, problems);
    }
    auto catalogue = [](const std::string& t) { LG::ReadPrefabsInfo(t, LG::kPrefabsInfoAddress); };
    check(asset_root, LG::kPrefabsInfoAddress, catalogue, problems);
    auto ads = [](const std::string& t) { Ads::ReadAdsSetting(t, Ads::kAdsSettingAddress); };
    check(asset_root, Ads::kAdsSettingAddress, ads, problems);
    return problems;
}

}  // namespace content
