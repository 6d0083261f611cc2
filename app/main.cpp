// The game's executable. Where a display is present it opens the game in a
// window; without one (or with --headless, or in another mode) it plays
// headless and prints what happens.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"
#include "platform/core/utf8.h"
#include "platform/io/data_folder_lock.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parse_options(args, error);
    if (!options) {
        std::fprintf(stderr, "milestones: %s\nRun 'milestones --help' for the options.\n",
                     plat::printable(error, std::string::npos).c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::usage().c_str());
        return 0;
    }
    if (options->version) {
        std::printf("milestones %s\n", MILESTONES_VERSION);
        return 0;
    }
    try {
        return app::run(*options);
    } catch (const plat::DataFolderUnavailable& e) {
        // Another instance plays on this data folder, or its lock cannot be taken: stop before touching it.
        std::fprintf(stderr, "milestones: %s\n", plat::printable(e.what(), std::string::npos).c_str());
        return 1;
    }
}
