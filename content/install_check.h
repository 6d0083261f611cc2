#pragma once
// Whether an install's assets are whole: every level record, the template
// catalogue and the ad settings are there, read with the game's own readers and
// limits, and hold what the game needs of them. The executable asks before it
// plays, so a broken install is named at once rather than found mid-play, and
// hands what the check decoded to the game, which then reads nothing twice.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class DataAssets;
}

namespace content {

struct InstallCheck {
    // One line per asset that is missing, does not read, or lacks what the game
    // needs, naming it and why; empty when the install is whole.
    std::vector<std::string> problems;
    // Everything the check decoded, for the engine to play on
    // (EngineConfig::data_assets); the feedback setting is among it when it reads.
    std::shared_ptr<plat::DataAssets> assets;
};

InstallCheck check_install(const std::filesystem::path& asset_root);

// check_install(asset_root).problems.
std::vector<std::string> install_problems(const std::filesystem::path& asset_root);

}  // namespace content
