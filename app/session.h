#pragma once
// The idle boot: the game starts on the install and runs on its own for a while,
// every log line printed as it happens. Nobody presses anything.
#include "app/options.h"

namespace app {

// Returns the exit status: 0, or 128 + the signal when SIGINT or SIGTERM ended it early.
int run_session(const Options& options);

}  // namespace app
