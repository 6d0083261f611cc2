// The window module's one entry point (see app/window_module.h). The module
// carries its own copy of the game: it reads the command line again, plays in the
// window, and reports back only an exit status or why no window opened.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "app/options.h"
#include "app/window/window_play.h"
#include "app/window_module.h"
#include "platform/io/data_folder_lock.h"
#include "platform/window/game_window.h"

namespace {

int no_window(const std::string& reason, char* why, std::size_t why_size) {
    if (why_size > 0) {
        const std::size_t n = std::min(reason.size(), why_size - 1);
        std::memcpy(why, reason.data(), n);
        why[n] = '\0';
    }
    return app::kNoWindow;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int milestones_window_entry_v1(int ask, int argc,
                                                                                 const char* const* argv, char* why,
                                                                                 std::size_t why_size) noexcept {
    static_assert(std::is_same_v<decltype(milestones_window_entry_v1), app::WindowEntry>);
    const std::vector<std::string> args(argv, argv + argc);
    std::string error;
    const auto options = app::parse_options(args, error);
    if (!options) return no_window("the window module does not take the command line: " + error, why, why_size);
    try {
        if (ask == static_cast<int>(app::WindowAsk::Tour)) return app::run_window_tour(*options, options->pictures);
        return app::run_window(*options);
    } catch (const plat::WindowError& e) {
        return no_window(e.what(), why, why_size);
    } catch (const plat::DataFolderInUse& e) {
        // Another instance plays on this data folder, as the executable itself would say.
        std::fprintf(stderr, "milestones: %s\n", e.what());
        return 1;
    }
}
