// How an image is drawn in its sprite's look: the tile in the look's colour (or
// the image's own, when the game gives it one), then the icon over it.
#include <algorithm>
#include <cmath>

#include "platform/render/sprite_look.h"
#include "platform/window/ui_batch.h"

namespace plat {
namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Vec2 unit(Vec2 v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y);
    return l > 1e-6f ? v * (1 / l) : Vec2{0, 1};
}

// The corners of `c` moved by `d`.
std::array<Vec2, 4> moved(std::array<Vec2, 4> c, Vec2 d) {
    for (Vec2& p : c) p = p + d;
    return c;
}

}  // namespace

void add_sprite(UiBatch& batch, const UiItem& item, const SpriteLook& look) {
    const Color c = item.coloured ? item.colour : times(look.colour, item.colour);
    const float w = item.width(), h = item.height(), side = std::min(w, h);
    const float corner = std::min(side * 0.25f, 40.0f);
    const std::array<Vec2, 4>& full = item.corners;
    const Vec2 up = unit(full[3] - full[0]);
    switch (look.tile) {
        case Tile::None: break;
        case Tile::Block: batch.tile(full, filled_corners(item), c, UiShape::Block); break;
        case Tile::Rounded: batch.tile(full, filled_corners(item), c, UiShape::Rounded, {corner, 0, 0}); break;
        case Tile::Panel: {
            // A soft shadow a little below the panel, then the panel.
            const float drop = std::clamp(side * 0.03f, 6.0f, 20.0f), feather = drop * 2;
            std::array<Vec2, 4> shadow = moved(full, up * -drop);
            const Vec2 ux = unit(full[1] - full[0]);
            shadow[0] = shadow[0] - ux * feather - up * feather;
            shadow[1] = shadow[1] + ux * feather - up * feather;
            shadow[2] = shadow[2] + ux * feather + up * feather;
            shadow[3] = shadow[3] - ux * feather + up * feather;
            batch.tile(moved(full, up * -drop), shadow, {0.05f, 0.02f, 0.1f, 0.35f * c.a}, UiShape::Soft,
                       {corner, feather, 0});
            batch.tile(full, full, c, UiShape::Rounded, {corner, 0, 0});
            break;
        }
        case Tile::Button: {
            // The face stands on a darker strip along the bottom edge, so that it looks pressable.
            const float strip = std::clamp(h * 0.1f, 5.0f, 16.0f);
            batch.tile(full, full, darker(c, 0.72f), UiShape::Rounded, {corner, 0, 0});
            std::array<Vec2, 4> face = full;
            face[0] = face[0] + up * strip;
            face[1] = face[1] + up * strip;
            batch.tile(face, face, c, UiShape::Rounded, {corner, 0, 0});
            break;
        }
        case Tile::Disc: batch.tile(full, filled_corners(item), c, UiShape::Disc); break;
        case Tile::Ring: batch.tile(full, full, c, UiShape::Ring, {0.22f, 0, 0}); break;
        case Tile::Diamond: batch.tile(full, full, c, UiShape::Diamond); break;
        case Tile::Sector:
            batch.tile(
                full, full, c, UiShape::Sector,
                {look.sector.from * kDeg2Rad, look.sector.to * kDeg2Rad, std::clamp(look.sector.inner, 0.0f, 1.0f)});
            break;
    }
    if (look.icon == Icon::None) return;
    // The icon over the tile, turned with the image (a loading ring spins); one on no tile stands out by its outline.
    const Vec2 ux = unit(full[1] - full[0]);
    const Vec2 centre = item.centre() + ux * (look.icon_at.x * w * 0.5f) + up * (look.icon_at.y * h * 0.5f);
    Color ink{look.icon_colour.r, look.icon_colour.g, look.icon_colour.b, look.icon_colour.a * item.colour.a};
    if (look.tile == Tile::None && item.coloured) ink = item.colour;  // the icon is all there is to colour
    batch.icon(look.icon, centre, side * look.icon_size, ux, up, ink, look.tile == Tile::None);
}

}  // namespace plat
