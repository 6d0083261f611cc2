/*
 * Fits the canvas to the screen by deriving a scale and a size in canvas units, and touches the
 * transform only when one of them changed.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/ui/layout.h"
#include "platform/ui/screen.h"

namespace plat {

void Canvas::sync() {
    ScreenInfo s = Screen::info(engine());
    Vec2 screen{static_cast<float>(s.width), static_cast<float>(s.height)};
    float scale = 1.0f;
    if (reference_resolution && reference_resolution->x > 0 && reference_resolution->y > 0) {
        // Blend width and height matching in log space so that halving one and
        // doubling the other cancels out.
        float lw = std::log2(screen.x / reference_resolution->x);
        // With a match of 0.5, double width (1) and half height (-1) blend to 0, a scale of 1.
        float lh = std::log2(screen.y / reference_resolution->y);
        scale = std::exp2(lerp(lw, lh, clamp01(match_width_or_height)));
    }
    Vec2 size = screen * (1.0f / scale);
    Object& o = object();
    bool moved = !synced_ || size != size_ || scale != scale_;
    if (!moved) return;
    // The new size is assigned inside the callback because the children's anchored positions must
    // first be read against the old rectangle.
    keep_children_layout(o, [&] {
        size_ = size;
        scale_ = scale;
        synced_ = true;
    });
    o.set_local_rotation(Quat::identity());
    o.set_local_scale({scale, scale, scale});
    // rect() is centred on the origin, so the object sits at mid-screen.
    o.set_position({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

}  // namespace plat
