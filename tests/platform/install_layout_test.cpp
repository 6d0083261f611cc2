// An installed program finds its assets and modules under its own prefix; a
// program anywhere else (a build folder) finds the source tree it was built from.
#include "platform/io/install_layout.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(InstallLayout, FindsAnInstallByItsPrefixAndABuildFolderByItsSourceTree) {
    testsupport::TempDir scratch("milestones-layout");
    const fs::path prefix = scratch / "opt dir";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/milestones/Assets");
    fs::create_directories(scratch / "bare/bin");  // a bin folder with no assets beside it
    fs::create_directories(scratch / "build/default/share/milestones/Assets");
    const fs::path source = scratch / "source";

    struct Case {
        fs::path exe_dir;
        bool installed;
    };
    const Case cases[] = {
        {prefix / "bin", true},
        {prefix / "bin/", true},
        {prefix / "bin/../bin", true},
        {scratch / "bare/bin", false},
        {scratch / "build/default", false},  // assets beside it, but it is no bin folder
        {"", false},                         // the system did not say where the program is
    };
    for (const auto& c : cases) {
        const auto layout = plat::install_layout(c.exe_dir, source);
        EXPECT_EQ(layout.installed, c.installed) << c.exe_dir;
        if (c.installed) {
            EXPECT_EQ(layout.asset_root, prefix / "share/milestones") << c.exe_dir;
            EXPECT_EQ(layout.module_dir, prefix / "lib/milestones") << c.exe_dir;
        } else {
            EXPECT_EQ(layout.asset_root, source) << c.exe_dir;
            EXPECT_EQ(layout.module_dir, c.exe_dir) << c.exe_dir;
        }
    }
}

TEST(InstallLayout, TheRunningTestIsInABuildFolder) {
    const auto& layout = plat::this_install();
    EXPECT_FALSE(layout.installed);
    EXPECT_EQ(layout.asset_root, fs::path(MILESTONES_SOURCE_DIR));
    EXPECT_TRUE(fs::exists(layout.module_dir / "platform_tests")) << layout.module_dir;
}

}  // namespace
