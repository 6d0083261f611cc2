/*
 * Builds variants of a sprite look, looks looks up by id, and names tiles and icons as text. The
 * variant methods each copy the look they are called on, change one aspect and return the copy, so
 * calls can be chained and the source stays as it was. The lookup hands out a pointer into the
 * book's own map, which collect_ui stores in its items.
 */
#include "platform/render/sprite_look.h"

namespace plat {

SpriteLook SpriteLook::icon_sized(float share) const {
    SpriteLook l = *this;
    l.icon_size = share;
    return l;
}

// An offset in shares of half the tile, not pixels: x = 0.5 on a tile 200 wide moves the icon's
// centre 50 from the middle.
SpriteLook SpriteLook::icon_placed(Vec2 at) const {
    SpriteLook l = *this;
    l.icon_at = at;
    return l;
}

// Sets only the band; the tile kind is kept, so the look must already be a Tile::Sector for that
// shape to be asked for.
SpriteLook SpriteLook::sector_of(float from_degrees, float to_degrees, float inner_share) const {
    SpriteLook l = *this;
    l.sector = {from_degrees, to_degrees, inner_share};
    return l;
}

// The map's transparent comparator lets a string_view be searched without building a string. Map
// nodes stay put, so the pointer survives later adds; replacing the same id changes the look it
// points to.
const SpriteLook* SpriteBook::find(std::string_view id) const {
    auto it = looks_.find(id);
    return it == looks_.end() ? nullptr : &it->second;
}

const char* tile_name(Tile t) {
    switch (t) {
        case Tile::None: return "none";
        case Tile::Block: return "block";
        case Tile::Rounded: return "rounded";
        case Tile::Panel: return "panel";
        case Tile::Button: return "button";
        case Tile::Disc: return "disc";
        case Tile::Ring: return "ring";
        case Tile::Diamond: return "diamond";
        case Tile::Sector: return "sector";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new tile lacks a name.
    return "?";
}

const char* icon_name(Icon i) {
    switch (i) {
        case Icon::None: return "none";
        case Icon::Gear: return "gear";
        case Icon::Coin: return "coin";
        case Icon::CoinStack: return "coin stack";
        case Icon::Banknote: return "banknote";
        case Icon::Play: return "play";
        case Icon::Video: return "video";
        case Icon::Hand: return "hand";
        case Icon::Swipe: return "swipe";
        case Icon::Star: return "star";
        case Icon::TwoStars: return "two stars";
        case Icon::ThreeStars: return "three stars";
        case Icon::Badge: return "badge";
        case Icon::Trophy: return "trophy";
        case Icon::Heart: return "heart";
        case Icon::Bolt: return "bolt";
        case Icon::Loading: return "loading";
        case Icon::Close: return "close";
        case Icon::Check: return "check";
        case Icon::Replay: return "replay";
        case Icon::Restore: return "restore";
        case Icon::SoundOn: return "sound on";
        case Icon::SoundOff: return "sound off";
        case Icon::Music: return "music";
        case Icon::Vibrate: return "vibrate";
        case Icon::Cart: return "cart";
        case Icon::NoAds: return "no ads";
        case Icon::Gift: return "gift";
        case Icon::ThumbsUp: return "thumbs up";
        case Icon::ThumbsDown: return "thumbs down";
        case Icon::Smile: return "smile";
        case Icon::Frown: return "frown";
        case Icon::Comment: return "comment";
        case Icon::Wifi: return "wifi";
        case Icon::Lock: return "lock";
    }
    return "?";
}

}  // namespace plat
