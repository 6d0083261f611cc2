#pragma once
// Runs the game without a window: a simulated clock at a fixed frame rate,
// every log line printed as it happens.
#include "app/options.h"

namespace app {

int run_headless(const Options& options);

}  // namespace app
