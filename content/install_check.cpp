#include "content/install_check.h"

#include "content/install.h"
#include "interface/FeedbackSetting.h"
#include "levelgen/LevelAssetReader.h"
#include "levelgen/LevelNumbering.h"
#include "monetisation/AdsSetting.h"
#include "platform/assets/data_assets.h"

namespace content {

namespace {

namespace fs = std::filesystem;
namespace LG = KZ::Hypercasual::LevelGenerator;
namespace Ads = VeldrinMonetization::AdsManagement;

// The asset at `address` as the game's loader reads it, or a line saying why there is none.
template <class T>
std::shared_ptr<const T> read(plat::DataAssets& assets, const std::string& address,
                              std::vector<std::string>& problems) {
    plat::DataAssets::Failure failure;
    auto asset = assets.get<T>(address, nullptr, &failure);
    using Kind = plat::DataAssets::Failure::Kind;
    switch (failure.kind) {
        case Kind::None: break;
        case Kind::Missing: problems.push_back(address + " is missing"); break;
        case Kind::Refused: problems.push_back(address + " " + failure.detail); break;
        case Kind::DoesNotDecode:
        case Kind::NotAnAsset: {
            // The readers name the asset themselves.
            std::string why = failure.detail;
            if (why.rfind(address + ": ", 0) == 0) why.erase(0, address.size() + 2);
            problems.push_back(address + " does not read: " + why);
            break;
        }
    }
    return asset;
}

}  // namespace

InstallCheck check_install(const fs::path& asset_root) {
    InstallCheck check;
    std::error_code ec;
    if (!fs::is_directory(asset_root / "Assets", ec)) {
        check.problems.push_back("there are no game assets in " + asset_root.string() + " (no Assets folder)");
        return check;
    }
    check.assets = std::make_shared<plat::DataAssets>(asset_root);
    auto& assets = *check.assets;
    register_data_assets(assets);
    auto& problems = check.problems;
    for (int n = 1; n <= kLevelRecordCount; ++n) {
        const std::string address = LG::LevelRecordAddress(n);
        if (auto level = read<LG::Level>(assets, address, problems))
            for (const auto& lack : LG::WhatTheLevelLacks(*level)) problems.push_back(address + ": " + lack);
    }
    read<LG::PrefabsInfo>(assets, LG::kPrefabsInfoAddress, problems);
    if (auto ads = read<Ads::AdsSetting>(assets, Ads::kAdsSettingAddress, problems))
        for (const auto& fault : Ads::FaultsOf(*ads))
            if (fault.stops)
                problems.push_back(std::string(Ads::kAdsSettingAddress) + ": field " + fault.field + ": " +
                                   fault.problem);
    // Not needed to play (without it the feedback button opens nothing, which the
    // game says), but read here all the same, so that the game reads nothing itself.
    assets.get<FeedbackSetting>(FeedbackSetting::kAddress);
    return check;
}

std::vector<std::string> install_problems(const fs::path& asset_root) { return check_install(asset_root).problems; }

}  // namespace content
