#include "platform/time/clock.h"

#include <algorithm>

namespace plat {

void Clock::begin_frame(double real_dt) {
    ++frame_;
    real_dt = std::max(0.0, real_dt);
    real_ += real_dt;
    real_delta_ = real_dt;
    double step = max_dt_ ? std::min(real_dt, *max_dt_) : real_dt;
    delta_ = step * scale_;
    game_ += delta_;
    fixed_accum_ += delta_;
}

int Clock::take_fixed_steps(int max_steps) {
    if (fixed_dt_ <= 0) return 0;
    int n = 0;
    // A tiny tolerance so that 50 frames of 0.02 s give 50 steps despite rounding.
    while (fixed_accum_ + 1e-9 >= fixed_dt_ && n < max_steps) {
        fixed_accum_ -= fixed_dt_;
        ++n;
    }
    if (n == max_steps) fixed_accum_ = std::min(fixed_accum_, fixed_dt_);
    return n;
}

}  // namespace plat
