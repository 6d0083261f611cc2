/*
 * Fits the game's picture into a window and converts points between the two. fit_letterbox works
 * out the rectangle once, and the conversions then rely on its offsets and zoom, flipping y
 * because window points count from the top.
 */
#include "platform/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace plat {

Letterbox fit_letterbox(int ww, int wh, int sw, int sh) {
    Letterbox b;
    b.window_width = std::max(1, ww);
    b.window_height = std::max(1, wh);
    b.screen_width = std::max(1, sw);
    b.screen_height = std::max(1, sh);
    const double aspect = static_cast<double>(b.screen_width) / b.screen_height;
    // A window wider than the screen's aspect is limited by height. A 900 × 1600 screen in a 1000
    // × 1000 window gets a picture 563 × 1000 with x = 218; the odd pixel goes to the right bar.
    if (static_cast<double>(b.window_width) / b.window_height > aspect) {
        b.height = b.window_height;
        b.width = std::max(1, static_cast<int>(std::lround(b.height * aspect)));
    } else {
        b.width = b.window_width;
        b.height = std::max(1, static_cast<int>(std::lround(b.width / aspect)));
    }
    b.x = (b.window_width - b.width) / 2;
    b.y = (b.window_height - b.height) / 2;
    return b;
}

bool Letterbox::inside(Vec2 p) const {
    float bottom_up = static_cast<float>(window_height) - p.y;
    return p.x >= static_cast<float>(x) && p.x <= static_cast<float>(x + width) && bottom_up >= static_cast<float>(y) &&
           bottom_up <= static_cast<float>(y + height);
}

// Not clamped: a point on the bars gives coordinates outside the screen, so test with inside()
// first.
Vec2 Letterbox::to_screen(Vec2 p) const {
    float bottom_up = static_cast<float>(window_height) - p.y;
    return {(p.x - static_cast<float>(x)) / zoom(), (bottom_up - static_cast<float>(y)) / zoom()};
}

Vec2 Letterbox::to_window(Vec2 s) const {
    return {s.x * zoom() + static_cast<float>(x),
            static_cast<float>(window_height) - (s.y * zoom() + static_cast<float>(y))};
}

void fitting_window_size(int sw, int sh, int preferred_height, int max_width, int max_height, int& width, int& height) {
    const double aspect = static_cast<double>(std::max(1, sw)) / std::max(1, sh);
    // For a 900 × 1600 screen, preferred 1200 and limits 1920 × 1000, the height limit wins: 563 ×
    // 1000.
    double h = std::min({static_cast<double>(preferred_height), static_cast<double>(max_height),
                         static_cast<double>(max_width) / aspect});
    h = std::max(h, 100.0);
    height = static_cast<int>(std::lround(h));
    width = static_cast<int>(std::lround(h * aspect));
}

}  // namespace plat
