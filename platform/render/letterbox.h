#pragma once
// The game's screen inside a window of any size: the largest rectangle of the
// screen's aspect that fits, centred, with bars on the other two sides. Window
// points (pixels from the top left, as windowing systems give them) map to
// screen pixels (from the bottom left, as the game counts them).
#include "platform/core/math.h"

namespace plat {

struct Letterbox {
    int x = 0, y = 0;           // the picture's bottom-left corner in the window, from the bottom left
    int width = 1, height = 1;  // the picture's size in window pixels
    int window_width = 1, window_height = 1;
    int screen_width = 1, screen_height = 1;

    // Window pixels per screen pixel.
    float zoom() const { return static_cast<float>(width) / static_cast<float>(screen_width); }
    bool inside(Vec2 window_top_left) const;
    Vec2 to_screen(Vec2 window_top_left) const;
    Vec2 to_window(Vec2 screen) const;  // top-left window pixels
};

Letterbox fit_letterbox(int window_width, int window_height, int screen_width, int screen_height);

// A window size of the screen's aspect that fits inside `max_width` × `max_height`,
// no larger than `preferred_height` pixels tall.
void fitting_window_size(int screen_width, int screen_height, int preferred_height, int max_width, int max_height,
                         int& width, int& height);

}  // namespace plat
