#pragma once
// The game in a window lives in a module of its own (milestones-window.so), which
// carries the game, SDL, OpenGL and the window's other libraries. The executable
// opens it only when a window is to open, so a headless process loads none of
// them: it starts small and quick, and runs where those libraries are missing.
//
// The module is found where the install keeps its modules (beside the executable
// in a build folder, P/lib/milestones in an install). It has one entry point, a
// plain function that takes the command line and reads it again itself: nothing of
// the executable's own state crosses into the module.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "app/options.h"

namespace app {

// What the executable asks the module to do.
enum class WindowAsk { Play = 0, Tour = 1 };

// The entry point: `ask` with the command line `argv` (without the program's
// name). Returns the exit status, or kNoWindow with the reason in `why` when no
// window opens and nothing has been played.
using WindowEntry = int(int ask, int argc, const char* const* argv, char* why, std::size_t why_size) noexcept;
// Named for the version of this contract, so that a module of another build is
// refused instead of being called wrongly.
inline constexpr const char* kWindowEntryName = "milestones_window_entry_v1";
inline constexpr int kNoWindow = -1;

// A display to open a window on is named in the environment.
bool window_available();

// The module's file: where the running program keeps its modules.
std::filesystem::path window_module_file();

// Opens the module and hands it the command line. Returns the exit status, or
// nothing with the reason in `why` (not yet escaped for a terminal) when the
// module is missing, does not load, or opens no window.
std::optional<int> run_in_window(WindowAsk ask, const Options& options, std::string& why);

}  // namespace app
