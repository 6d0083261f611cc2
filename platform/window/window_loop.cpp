/*
 * Each pass handles window events, brings the pause state into line with the window, and then
 * either naps while away or steps the engine, draws, feeds the sound and waits. Every way out of
 * the loop leads to the closing pause before the measured times are returned.
 */
#include "platform/window/window_loop.h"

#include <chrono>
#include <thread>

#include "platform/device/device.h"
#include "platform/scene/app_presence.h"
#include "platform/scene/engine.h"
#include "platform/time/frame_pacer.h"
#include "platform/window/game_window.h"

namespace plat {
namespace {

using WallClock = std::chrono::steady_clock;

double ms_between(WallClock::time_point a, WallClock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

FrameTimes run_window_loop(Engine& engine, GameWindow& window, const LoopOptions& options) {
    FrameTimes times;
    FramePacer pacer;
    const WallClock::time_point start = WallClock::now();
    auto now = [&] { return std::chrono::duration<double>(WallClock::now() - start).count(); };
    AppPresence presence(engine);
    for (long frame = 0;; ++frame) {
        const WallClock::time_point begun = WallClock::now();
        if (!window.handle_events() || engine.has_quit()) break;
        const double events_ms = ms_between(begun, WallClock::now());
        if (window.minimised() != presence.away()) {
            presence.set_away(window.minimised(), now());
            window.set_sound_paused(presence.away());
            // A fresh pacer has no frame from before the pause to measure from, so the time away
            // does not enter the next step.
            if (!presence.away()) pacer = FramePacer();
        }
        if (presence.away()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Skips the callback too, yet `frame` still counts up, so the numbers `after_frame`
            // receives can have gaps.
            continue;
        }
        const double step = options.fixed_step > 0 ? options.fixed_step : pacer.begin_frame(now());
        const WallClock::time_point a = WallClock::now();
        engine.frame(step);
        const WallClock::time_point b = WallClock::now();
        // With a fixed step and `draw_every` 3, frames 0, 3 and 6 are drawn; 0 or less draws each
        // frame, and testing that first keeps zero out of the remainder.
        const bool drawn = options.fixed_step <= 0 || options.draw_every <= 1 || frame % options.draw_every == 0;
        FrameTimes::Sample sample{ms_between(a, b), 0, events_ms, 0};
        if (drawn) {
            window.draw();
            window.finish();
            const WallClock::time_point c = WallClock::now();
            sample.draw_ms = ms_between(b, c);
            window.show();
            window.feed_sound();
            sample.swap_ms = ms_between(c, WallClock::now());
            times.add(sample);
        } else {
            window.feed_sound();
        }
        // The sample lives on this pass's stack, so the callback must copy what it wants to keep.
        if (options.after_frame && !options.after_frame(frame, drawn ? &sample : nullptr)) break;
        if (options.fixed_step <= 0) {
            const double wait = pacer.wait_before_next(now(), engine.service<Device>().target_frame_rate());
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    close_like_a_pause(engine);
    return times;
}

}  // namespace plat
