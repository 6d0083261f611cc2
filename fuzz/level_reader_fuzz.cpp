// Feeds arbitrary bytes to the data asset readers: level records, the template
// catalogue and the ad settings. A clean rejection is an AssetError; anything
// else escaping, or any memory or undefined-behaviour fault, is a bug the fuzzer
// reports.
#include <cstddef>
#include <cstdint>
#include <string>

#include "levelgen/LevelAssetReader.h"
#include "monetisation/AdsSetting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using namespace KZ::Hypercasual::LevelGenerator;
    try {
        auto level = ReadLevel(text, "fuzz.asset");
        // Touch what was read so a bad value cannot hide.
        for (const auto& o : level->obstacles) (void)plat::name_of(o.name);
    } catch (const plat::AssetError&) {}
    try {
        auto info = ReadPrefabsInfo(text, "fuzz.asset");
        for (const auto& e : info->obstaclesDatas) (void)e.assetPrefab.address();
    } catch (const plat::AssetError&) {}
    try {
        auto settings = VeldrinMonetization::AdsManagement::ReadAdsSetting(text, "fuzz.asset");
        (void)plat::name_of(settings->bannerAdSdkType);
    } catch (const plat::AssetError&) {}
    return 0;
}
