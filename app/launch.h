#pragma once
// What every mode shares about the game it launches: the engine's settings from
// the command line, and the exit status a play ends with.
#include <filesystem>
#include <memory>

#include "app/options.h"
#include "platform/scene/engine.h"

namespace app {

// The engine on the install at `data_dir` with the options' assets and seed. The
// services keep no records: nothing in a mode reads them back, and they would
// grow with every level.
// The first engine made on the assets the install check read plays on what it
// decoded (see use_checked_assets).
plat::EngineConfig engine_config(const Options& options, const std::filesystem::path& data_dir);

// What the install check decoded, for the first engine of this process to play
// on instead of decoding it again.
void use_checked_assets(std::shared_ptr<plat::DataAssets> assets);

// Warning and error lines the game wrote.
struct LogCounts {
    int warnings = 0;
    int errors = 0;
};

// Prints the game's log on stderr as it is written, each line with the game time
// (information lines too, unless `quiet`), and counts its warning and error lines.
void print_game_log(plat::Engine& engine, bool quiet, LogCounts* counts = nullptr);

// Says on stderr how many warning and error lines the game wrote, when it wrote
// any. They do not change the exit status: the game went on from what they say.
void say_log_lines(const LogCounts& counts);

}  // namespace app
