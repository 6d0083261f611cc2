#include "content/install_check.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "content/install.h"
#include "levelgen/LevelAssetReader.h"
#include "levelgen/LevelNumbering.h"
#include "monetisation/AdsSetting.h"

namespace content {

namespace {

namespace fs = std::filesystem;
namespace LG = KZ::Hypercasual::LevelGenerator;

// Reads one asset and hands its text to `decode`, which throws on what it cannot read.
void check(const fs::path& root, const std::string& address, const std::function<void(const std::string&)>& decode,
           std::vector<std::string>& problems) {
    std::ifstream in(root / address, std::ios::binary);
    if (!in) {
        problems.push_back(address + " is missing");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        decode(text.str());
    } catch (const std::exception& e) {
        problems.push_back(address + " does not read: " + e.what());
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
