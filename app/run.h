#pragma once
// Runs the mode the command line asked for, after checking that the install
// can be played: its assets are whole and its data folder takes writes.
#include "app/options.h"

namespace app {

// The process's exit status: 0 when everything asked for was played (also when
// the game wrote warning or error lines on the way and recovered), 1 when the
// game could not run or stopped short, 2 when what was asked cannot be done
// (more --choices letters than the level has rows), 128 + the signal when
// SIGINT or SIGTERM ended a headless play or session early (130, 143).
int run(const Options& options);

}  // namespace app
