/*
 * Passes the assets decoded by the install check on to the engine configurations made after it,
 * and sends an engine's log to stderr while counting its warnings and errors.
 */
#include "app/launch.h"

#include <cstdio>

#include "app/report.h"

namespace app {

namespace {
std::shared_ptr<plat::DataAssets> checked;
}  // namespace

void use_checked_assets(std::shared_ptr<plat::DataAssets> assets) { checked = std::move(assets); }

plat::EngineConfig engine_config(const Options& options, const std::filesystem::path& data_dir) {
    plat::EngineConfig cfg;
    cfg.data_assets = checked;  // taken by the first engine only (DataAssets::adopt)
    cfg.data_dir = data_dir;
    cfg.asset_root = options.asset_root;
    cfg.seed = options.seed;
    cfg.keep_records = false;
    return cfg;
}

void print_game_log(plat::Engine& engine, bool quiet, LogCounts* counts) {
    // The sink holds the engine by reference and `counts` as a bare pointer, so both must outlive
    // the last line logged.
    engine.log().add_sink([&engine, quiet, counts](const plat::LogLine& l) {
        if (counts && l.level == plat::LogLevel::Warning) ++counts->warnings;
        if (counts && l.level == plat::LogLevel::Error) ++counts->errors;
        // Quiet drops information lines alone. Counting comes first, so the totals are the same
        // either way.
        if (quiet && l.level == plat::LogLevel::Info) return;
        std::fprintf(stderr, "[%7.2fs %-7s] %s\n", engine.time().game_time(), plat::log_level_name(l.level),
                     l.text.c_str());
    });
}

void say_log_lines(const LogCounts& counts) {
    if (auto lines = log_lines_text(counts.warnings, counts.errors); !lines.empty())
        std::fprintf(stderr, "milestones: the game wrote %s\n", lines.c_str());
}

}  // namespace app
