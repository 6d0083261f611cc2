#pragma once
// The install's data folder: whether the game can keep a saved game there, and
// clearing the game's own files from it for a fresh start.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Creates the folder when it is missing (with mode 0700, as the folders missing
// above it) and checks that it takes writes. The
// problem in words ("... is not a folder", "... cannot be written: Read-only
// file system"); empty when the game can use it.
std::string data_folder_problem(const std::filesystem::path& dir);

// Removes the saved game, its kept-aside copies, the service logs and the
// scratch installs of the other modes from `dir`, and nothing else that lives
// there. Returns what could not be removed, one line each.
std::vector<std::string> clear_game_files(const std::filesystem::path& dir);

// The scratch installs of the scripted run, the level tour and the window tour, inside the data folder.
inline constexpr const char* kScriptedPlayFolder = "scripted-play";
inline constexpr const char* kLevelTourFolder = "level-tour";
inline constexpr const char* kWindowTourFolder = "window-tour";

}  // namespace app
