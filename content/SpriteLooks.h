#pragma once
// What the game's sprites look like, as plain data, for the sprites that have no
// picture of their own yet: a shape, a colour and a caption. Image widgets name
// their sprite by id; the headless player prints the look, a window back end can
// draw it.
#include <string>
#include <string_view>

#include "content/Visual.h"

namespace content {

struct SpriteLook {
    Shape shape;
    plat::Color colour;
    std::string caption;
};

// The look of a sprite id; none for an id without one.
const SpriteLook* sprite_look(std::string_view id);

}  // namespace content
