#pragma once
// How each of the game's icons is drawn: one to three layers in the icon's own
// square (x and y from -1 to 1, y up), each a glyph of the icon font or a drawn
// disc or ring. Most icons are one glyph in the icon's colour; the coin is a gold
// disc with a darker rim and a dollar sign, the swipe hint a hand under a
// left-right arrow, the ratings a row of stars.
//
// The icon font is Debian's fonts-font-awesome (SIL Open Font License): the code
// points below are its glyphs. Without it, an icon draws its drawn layers only.
#include <span>

#include "platform/core/math.h"
#include "platform/render/sprite_look.h"

namespace plat {

struct IconLayer {
    enum class Kind { Glyph, Disc, Ring };
    // The colour a layer takes: the icon's own, or one of the coin's.
    enum class Ink { Own, Gold, Rim };
    Kind kind = Kind::Glyph;
    char32_t glyph = 0;
    Vec2 at{0, 0};   // the layer's centre in the icon's square
    float size = 2;  // the layer's larger side, in the icon's units (2 fills the square)
    Ink ink = Ink::Own;
};

inline constexpr Color kCoinGold{1.0f, 0.784f, 0.239f};   // #FFC83D
inline constexpr Color kCoinRim{0.784f, 0.565f, 0.102f};  // #C8901A

// The layers of `icon`, bottom first; none for Icon::None.
std::span<const IconLayer> icon_layers(Icon icon);

}  // namespace plat
