/*
 * Builds an engine's settings from the options, mirrors its log on stdout and turns a count of
 * error lines into an exit status.
 */
#include "app/launch.h"

#include <cstdio>

namespace app {

plat::EngineConfig engine_config(const Options& options, const std::filesystem::path& data_dir) {
    plat::EngineConfig cfg;
    cfg.data_dir = data_dir;
    cfg.asset_root = options.asset_root;
    cfg.seed = options.seed;
    cfg.keep_records = false;
    return cfg;
}

void print_game_log(plat::Engine& engine, bool quiet, int* errors) {
    engine.log().add_sink([&engine, quiet, errors](const plat::LogLine& l) {
        // The sink keeps this pointer, so the caller's counter must outlive the last log line;
        // null turns counting off.
        if (errors && l.level == plat::LogLevel::Error) ++*errors;
        if (quiet && l.level == plat::LogLevel::Info) return;
        std::printf("[%7.2fs %-7s] %s\n", engine.time().game_time(), plat::log_level_name(l.level), l.text.c_str());
    });
}

int exit_for_errors(int errors) {
    if (errors == 0) return 0;
    std::fprintf(stderr, "milestones: the game wrote %d error line%s\n", errors, errors == 1 ? "" : "s");
    return 1;
}

}  // namespace app
