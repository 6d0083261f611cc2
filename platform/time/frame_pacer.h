#pragma once
// Paces a real main loop: turns readings of a steady clock into the real
// seconds each frame steps the engine by, and says how long to wait before the
// next frame so that the loop keeps the device's target frame rate when the
// display does not (no vertical sync, as under a virtual display). A stall (a
// window being dragged, a debugger) never carries more than `max_step` into one
// frame; the engine's own cap keeps game time steadier still.
namespace plat {

class FramePacer {
public:
    static constexpr int kDefaultRate = 60;  // what a phone shows when the game asks for no rate

    explicit FramePacer(double max_step = 0.1) : max_step_(max_step) {}

    // The step of the frame that begins at `now`. The first frame steps by one
    // frame at the default rate.
    double begin_frame(double now);
    // Seconds to wait, from `now`, before the next frame may begin at `target_fps`
    // (the device's target: 0 or less means the default rate).
    double wait_before_next(double now, int target_fps) const;

private:
    double max_step_;
    double last_ = 0;
    bool started_ = false;
};

}  // namespace plat
