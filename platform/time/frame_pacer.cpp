/*
 * Measures steps and waits from the same frame start, so work done within a frame shortens the
 * wait.
 */
#include "platform/time/frame_pacer.h"

#include <algorithm>

namespace plat {

double FramePacer::begin_frame(double now) {
    double step = started_ ? now - last_ : 1.0 / kDefaultRate;
    started_ = true;
    last_ = now;
    return std::clamp(step, 0.0, max_step_);
}

double FramePacer::wait_before_next(double now, int target_fps) const {
    const int fps = target_fps > 0 ? target_fps : kDefaultRate;
    // At 50 fps, 5 ms after the start, this gives 15 ms.
    return std::max(0.0, last_ + 1.0 / fps - now);
}

}  // namespace plat
