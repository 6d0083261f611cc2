#pragma once
// No image files ship with the game, so a sprite is drawn as a tile that stands
// in for it: a shape and a colour chosen from words in its id ("CashIcon" is a
// gold disc, "PlayButton" a rounded green button), otherwise a colour of its own
// drawn from the id, so that two sprites never look alike by accident. The
// renderer writes the id small on the tile.
#include <string_view>

#include "platform/core/math.h"

namespace plat {

enum class TileShape { Rounded, Disc, Diamond, Block };

struct Placeholder {
    TileShape shape = TileShape::Block;
    Color colour = Color::white();
};

Placeholder placeholder_for(std::string_view sprite);

}  // namespace plat
