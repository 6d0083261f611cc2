/*
 * Turns the recorded samples into medians and a 95th percentile, and those into one printed line:
 * describe() formats what summary() works out through quantile().
 */
#include "platform/render/frame_times.h"

#include <algorithm>
#include <cstdio>

namespace plat {
namespace {

// Takes a copy of the values, because nth_element reorders them.
double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    // Rounds to the nearest rank: of 4 values the median is index 2 (0.5 * 3 + 0.5), the upper of
    // the middle two.
    auto at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
    return v[at];
}

}  // namespace

FrameTimes::Summary FrameTimes::summary() const {
    std::vector<double> total, events, engine, draw, swap;
    for (const Sample& f : frames_) {
        total.push_back(f.total());
        events.push_back(f.events_ms);
        engine.push_back(f.engine_ms);
        draw.push_back(f.draw_ms);
        swap.push_back(f.swap_ms);
    }
    // The part medians are taken separately, so they need not add up to the total's.
    return {quantile(total, 0.5),  quantile(total, 0.95), quantile(events, 0.5),
            quantile(engine, 0.5), quantile(draw, 0.5),   quantile(swap, 0.5)};
}

std::string FrameTimes::describe() const {
    const Summary s = summary();
    char line[240];
    std::snprintf(line, sizeof line,
                  "loop %.2f ms median, %.2f ms 95th percentile (events %.2f, engine %.2f, drawing %.2f, swap %.2f) "
                  "over %zu frames: %.0f fps",
                  s.median, s.p95, s.events_median, s.engine_median, s.draw_median, s.swap_median, count(),
                  s.fps_at_median());
    return line;
}

}  // namespace plat
