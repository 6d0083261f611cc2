#pragma once
// Where the running program's own files are: the game's assets and the modules
// it opens at run time. An installed program finds them relative to its own
// place, so an install can be moved as a whole:
//   P/bin/milestones, P/share/milestones/Assets/..., P/lib/milestones/...
// A program in a build folder finds the source tree it was built from, and the
// modules beside itself.
#include <filesystem>
#include <string>

namespace plat {

struct InstallLayout {
    std::filesystem::path asset_root;  // the folder that holds Assets/
    std::filesystem::path module_dir;  // the folder of the modules opened at run time
    bool installed = false;            // under an install prefix rather than in a build folder
};

// The environment variable that names the folder holding Assets/, in place of
// the one the layout finds (the --assets option overrides both).
inline constexpr const char* kAssetRootVariable = "MILESTONES_ASSET_ROOT";

// The folder of the running executable, with links resolved; empty when the
// system does not say.
std::filesystem::path executable_dir();

// The layout of a program that lives in `exe_dir`: installed when `exe_dir` is
// P/bin of a prefix whose P/share/milestones holds Assets/; otherwise a build
// folder's, with the assets in `source_dir`.
InstallLayout install_layout(const std::filesystem::path& exe_dir, const std::filesystem::path& source_dir);

// The running program's layout (looked up once).
const InstallLayout& this_install();

// Where the running program takes its assets from when no --assets is given:
// the folder that kAssetRootVariable names, when it is set and not empty, else
// the layout's.
std::filesystem::path default_asset_root();

}  // namespace plat
