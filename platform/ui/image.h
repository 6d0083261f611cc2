#pragma once
// An image widget: a sprite (by id), a colour, a fill amount for bars and dials,
// and whether the sprite keeps its aspect ratio inside the rectangle.
#include <string>

#include "platform/ui/graphic.h"

namespace plat {

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string sprite_id) : sprite(std::move(sprite_id)) {}

    std::string sprite;  // empty: no sprite (a plain colour block)
    bool preserve_aspect = false;

    float fill_amount() const { return fill_; }
    // Clamped to 0..1, as drawn.
    void set_fill_amount(float f) { fill_ = clamp01(f); }

private:
    float fill_ = 1.0f;
};

}  // namespace plat
