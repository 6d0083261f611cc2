#pragma once
// What the game's sprites look like. No picture files ship with the game: every
// sprite id an image names has a look authored here, a tile in a colour with an
// icon on it, and the window draws it from that. The ids are the interface's own
// (content/ui/sprites.h) and those that stored files and components name: the
// ad settings' loading icon, the rating and feedback badges, the toggles and the
// loading screens.
#include <string_view>
#include <vector>

namespace plat {
class SpriteBook;
}

namespace content {

// Puts the look of every sprite the game shows in `book`.
void add_sprite_looks(plat::SpriteBook& book);

// Every sprite id the game authors a look for.
std::vector<std::string_view> sprite_ids();

}  // namespace content
