#pragma once
// Frame times of a real loop, in milliseconds: a whole iteration (the window's
// events, the engine's frame, drawing and the swap that shows the picture) and
// each of those parts, with the median and 95th percentile, for the line the
// windowed game prints when it ends.
#include <string>
#include <vector>

namespace plat {

class FrameTimes {
public:
    struct Sample {
        double engine_ms = 0, draw_ms = 0;  // the engine's frame; drawing until the picture is finished
        double events_ms = 0, swap_ms = 0;  // the window's events before it; showing the picture and the sound after
        double total() const { return events_ms + engine_ms + draw_ms + swap_ms; }
    };
    void add(Sample s) { frames_.push_back(s); }
    std::size_t count() const { return frames_.size(); }
    void clear() { frames_.clear(); }

    struct Summary {
        double median = 0, p95 = 0;  // of the whole iteration
        double events_median = 0, engine_median = 0, draw_median = 0, swap_median = 0;
        double fps_at_median() const { return median > 0 ? 1000.0 / median : 0; }
    };
    Summary summary() const;
    // "loop 4.10 ms median, 6.30 ms 95th percentile (events 0.02, engine 1.20, drawing 2.80,
    //  swap 0.08) over 600 frames: 244 fps"
    std::string describe() const;

private:
    std::vector<Sample> frames_;
};

}  // namespace plat
