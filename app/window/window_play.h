#pragma once
// The game in a desktop window, where the build has the window back end and a
// display is there: the player plays with the mouse or a touch screen, hears the
// effects and the music, and closing the window saves what a pause saves.
#include <filesystem>

#include "app/options.h"
#include "platform/window/game_window.h"

namespace app {

// The game's window: its title and size, and the game's icon.
plat::WindowOptions window_options();

// Plays the game on the install in `options.data_dir` until the window is
// closed. Returns the exit status; throws plat::WindowError when no window opens.
int run_window(const Options& options);

// A scripted visit of the game in the window on a scratch install of its own:
// the main menu, a run with gates ahead, the win panel, a rewarded ad's stand-in
// and an upgrade bought on the next main menu, each saved as a PNG in `dir`, and
// a line with the frame times of the running level. Fixed frame steps, so the
// pictures come out the same each time. Returns 0 when every picture was taken.
int run_window_tour(const Options& options, const std::filesystem::path& dir);

}  // namespace app
