#include "platform/io/install_layout.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace plat {

namespace fs = std::filesystem;

namespace {

// The folders of an install under its prefix; the build's install rules use the same.
constexpr const char* kBinDir = MILESTONES_INSTALL_BINDIR;
constexpr const char* kDataDir = MILESTONES_INSTALL_DATADIR;
constexpr const char* kModuleDir = MILESTONES_INSTALL_MODULEDIR;

// The prefix P of a program in P/<kBinDir>; empty when `exe_dir` does not end so.
fs::path prefix_of(const fs::path& exe_dir) {
    fs::path dir = exe_dir.lexically_normal();
    if (!dir.empty() && !dir.has_filename()) dir = dir.parent_path();  // a trailing separator
    const fs::path bin = fs::path(kBinDir).lexically_normal();
    std::vector<fs::path> parts(bin.begin(), bin.end());
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (dir.filename() != *it) return {};
        dir = dir.parent_path();
    }
    return dir;
}

}  // namespace

fs::path executable_dir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return {};
    return self.parent_path();
}

InstallLayout install_layout(const fs::path& exe_dir, const fs::path& source_dir) {
    std::error_code ec;
    if (const fs::path prefix = prefix_of(exe_dir); !prefix.empty()) {
        const fs::path data = prefix / kDataDir;
        if (fs::is_directory(data / "Assets", ec))
            return {.asset_root = data, .module_dir = prefix / kModuleDir, .installed = true};
    }
    return {.asset_root = source_dir, .module_dir = exe_dir, .installed = false};
}

const InstallLayout& this_install() {
    static const InstallLayout layout = install_layout(executable_dir(), MILESTONES_SOURCE_DIR);
    return layout;
}

fs::path default_asset_root() {
    if (const char* root = std::getenv(kAssetRootVariable); root && *root) return root;
    return this_install().asset_root;
}

}  // namespace plat
