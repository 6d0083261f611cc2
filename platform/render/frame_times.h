#pragma once
// Frame times of a real loop: what the engine's frame took and what drawing and
// showing the picture took, in milliseconds, and their median and 95th
// percentile, for the line the windowed game prints when it ends.
#include <string>
#include <vector>

namespace plat {

class FrameTimes {
public:
    struct Sample {
        double engine_ms, draw_ms;
    };
    void add(Sample s) { frames_.push_back(s); }
    std::size_t count() const { return frames_.size(); }
    void clear() { frames_.clear(); }

    struct Summary {
        double median = 0, p95 = 0;  // of the whole frame
        double engine_median = 0, draw_median = 0;
        double fps_at_median() const { return median > 0 ? 1000.0 / median : 0; }
    };
    Summary summary() const;
    // "frame 4.1 ms median, 6.3 ms 95th percentile (engine 1.2, drawing 2.9) over 600 frames: 243 fps"
    std::string describe() const;

private:
    std::vector<Sample> frames_;
};

}  // namespace plat
