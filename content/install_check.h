#pragma once
// Whether an install's assets are whole: every level record, the template
// catalogue and the ad settings are there and read. The executable asks before
// it plays, so a broken install is named at once rather than found mid-play.
#include <filesystem>
#include <string>
#include <vector>

namespace content {

// One line per asset that is missing or does not read, naming it and why;
// empty when the install is whole.
std::vector<std::string> install_problems(const std::filesystem::path& asset_root);

}  // namespace content
