#pragma once
// What the canvases show, in drawing order: every active image and text widget
// with its rectangle's corners in screen pixels (origin bottom left), the colour
// it is drawn in (own colour, button tint and the alpha of its widget groups),
// an image's sprite (with its look from the SpriteBook) and fill amount, a
// text's size in screen pixels. Canvases go
// by sort order and, inside one, depth first in sibling order: the order in which
// the pointer finds the topmost widget, so what is drawn on top is what a press hits.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_rect.h"

namespace plat {

class Engine;
class Image;
class Text;
struct SpriteLook;

struct UiItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    // Bottom left, bottom right, top right, top left of the widget's rectangle.
    std::array<Vec2, 4> corners;
    Color colour;
    const std::string* sprite = nullptr;  // images: the sprite id (empty: a plain block)
    const SpriteLook* look = nullptr;     // images: the sprite's authored look, if the game has one
    float fill = 1.0f;                    // images: how much of the rectangle is filled
    bool coloured = false;                // images: the game gave it a colour other than white
    const std::string* text = nullptr;    // texts
    float text_px = 0;                    // texts: font size in screen pixels
    bool sized = true;                    // texts: false when the widget has no rectangle of its own
    const std::string* owner = nullptr;   // the widget's object's name

    Vec2 centre() const { return (corners[0] + corners[2]) * 0.5f; }
    float width() const;
    float height() const;
};

struct UiView {
    std::vector<UiItem> items;
    Vec2 screen;     // pixels
    Rect safe_area;  // pixels; the canvases are drawn inside it
};

// The rectangle an image without a rectangle of its own is drawn in (a UiRect's default size).
inline constexpr Vec2 kDefaultWidgetSize{100.0f, 100.0f};

// Fills `out` (cleared first, its storage kept) with what the canvases show now.
void collect_ui(const Engine& engine, UiView& out);

// How an image fills part of its rectangle: along its longer side, from the left
// or from the bottom. Returns the corners of the filled part.
std::array<Vec2, 4> filled_corners(const UiItem& image);

}  // namespace plat
