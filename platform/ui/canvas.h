#pragma once
// A screen-space canvas: the root of a widget tree. Its object covers the screen,
// so world units under it are screen pixels (origin bottom left). With a
// reference resolution the canvas scales its content the way a layout authored
// for that resolution expects (matching width, height or a mix of both).
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace plat {

class Canvas : public Component {
public:
    std::optional<Vec2> reference_resolution;
    float match_width_or_height = 0.0f;  // 0 matches width, 1 height
    int sort_order = 0;                  // canvases with a higher order draw on top

    // Screen pixels per canvas unit.
    float scale_factor() const { return scale_; }
    // The canvas's size in its own units (the screen divided by the scale factor).
    Vec2 size() const { return size_; }
    Rect rect() const { return {size_ * -0.5f, size_ * 0.5f}; }

    void on_create() override { sync(); }
    void on_frame() override { sync(); }
    // Lays the canvas over the current screen; children keep their anchored positions.
    void sync();

private:
    Vec2 size_{0, 0};
    float scale_ = 1.0f;
    bool synced_ = false;
};

}  // namespace plat
