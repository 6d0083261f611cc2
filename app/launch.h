#pragma once
// What every mode shares about the game it launches: the engine's settings from
// the command line, and the exit status a play ends with.
#include <filesystem>

#include "app/options.h"
#include "platform/scene/engine.h"

namespace app {

// The engine on the install at `data_dir` with the options' assets and seed. The
// services keep no records: nothing in a mode reads them back, and they would
// grow with every level.
plat::EngineConfig engine_config(const Options& options, const std::filesystem::path& data_dir);

// Prints the game's log on stdout as it is written, each line with the game time
// (information lines too, unless `quiet`), and counts its error lines in `errors`.
void print_game_log(plat::Engine& engine, bool quiet, int* errors = nullptr);

// 0 when the game wrote no error line; else says how many and gives 1.
int exit_for_errors(int errors);

}  // namespace app
