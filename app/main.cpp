// The game's executable. Without a display (or with --headless) it plays
// headless and prints what happens; a window back end binds later.
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/options.h"
#include "platform/io/data_folder_lock.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parse_options(args, error);
    if (!options) {
        std::fprintf(stderr, "milestones: %s\n\n%s", error.c_str(), app::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::usage().c_str());
        return 0;
    }
    try {
        return app::run_headless(*options);
    } catch (const plat::DataFolderInUse& e) {
        // Another instance plays on this data folder: stop before touching it.
        std::fprintf(stderr, "milestones: %s\n", e.what());
        return 1;
    }
}
