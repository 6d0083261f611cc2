#pragma once
// The main loop of the game in a window: events, one engine frame, the picture,
// the sound, then a wait that keeps the device's target frame rate. Real time
// drives it (a stall never steps more than a tenth of a second), unless a fixed
// step is asked for, as a scripted run does for repeatable pictures.
//
// Minimising pauses the app: the pause is delivered in one more frame, then no
// frames run and the sound stops until the window comes back, when the time
// spent away passes with the app paused and the resume is delivered. Closing
// the window pauses the app in the same way, so that whatever a pause saves is
// saved, and then quits the engine, running every disable and destroy hook.
#include <functional>

#include "platform/render/frame_times.h"

namespace plat {

class Engine;
class GameWindow;

struct LoopOptions {
    double fixed_step = 0;  // seconds per frame; 0: the real clock
    int draw_every = 1;     // with a fixed step: draw one frame in this many (the others only step)
    // After every frame, with its times when it was drawn (null when it only stepped);
    // return false to stop as if the window had been closed.
    std::function<bool(long frame, const FrameTimes::Sample* drawn)> after_frame;
};

// Runs until the window is closed or `after_frame` says stop; returns the frame times measured.
FrameTimes run_window_loop(Engine& engine, GameWindow& window, const LoopOptions& options);

}  // namespace plat
