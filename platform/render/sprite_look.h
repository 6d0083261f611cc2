#pragma once
// What an interface sprite looks like. No picture files ship with the game: a
// sprite id names a look authored by the game, a tile (a rounded panel, a
// pressable button, a disc, a ring sector of a gauge...) in a colour, with an
// optional icon drawn on it. The game fills the SpriteBook with its looks when it
// starts; an image whose sprite has no look is drawn as a plain rounded tile.
//
//   book.add("SettingsButton", {Tile::Disc, purple, Icon::Gear});
//   book.add("HealthCardCashButton", {Tile::Button, pink});
//   book.add("Needle", SpriteLook{Tile::Diamond, red}.icon_sized(0.8f));
//   book.add("BandLeft", SpriteLook{Tile::Sector, orange}.sector_of(-70, -30, 0.55f));
//
// An image's own colour, when the game gives it one other than white, takes the
// place of the tile's colour (a health bar fills in its status colour); its alpha
// always applies.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/service.h"

namespace plat {

class Engine;

enum class Tile {
    None,     // no tile: the icon alone
    Block,    // a plain rectangle (a bar's track, a fill)
    Rounded,  // a rounded rectangle
    Panel,    // a rounded rectangle with a soft shadow below it (a window, a card)
    Button,   // a rounded rectangle with a darker strip along its bottom edge, so that it looks pressable
    Disc,     // a circle (or an ellipse in a rectangle that is not square)
    Ring,     // a circle's rim
    Diamond,  // a rhombus (a needle, a pointer)
    Sector,   // a band of a ring between two angles (a gauge's segment); see SpriteLook::sector
};

// The icons of the game's own set: each a white glyph unless its look gives another colour.
enum class Icon {
    None,
    Gear,        // settings
    Coin,        // cash: a gold coin with a darker rim
    CoinStack,   // a stack of coins
    Banknote,    // a note of money
    Play,        // a play mark: a rewarded ad, the play button
    Video,       // a video camera: an ad to watch
    Hand,        // a pointing hand
    Swipe,       // a hand with a left-right arrow above it: the swipe hint
    Star,        // one star
    TwoStars,    // a row of two stars
    ThreeStars,  // a row of three stars
    Badge,       // a rosette badge
    Trophy,
    Heart,    // health
    Bolt,     // speed
    Loading,  // a ring with a gap, which reads as busy as it spins
    Close,    // a cross
    Check,    // a tick
    Replay,   // a circular arrow: play again
    Restore,  // two circling arrows: restore purchases
    SoundOn,
    SoundOff,
    Music,
    Vibrate,  // a phone
    Cart,     // a shop
    NoAds,    // a ban sign
    Gift,
    ThumbsUp,
    ThumbsDown,
    Smile,
    Frown,
    Comment,  // feedback
    Wifi,     // the connection
    Lock,
};

// Tile::Sector: a band of the ring about the middle of the rectangle's bottom
// edge whose outer radius is the largest that fits (the half width in a
// rectangle twice as wide as tall), from `inner` (a share of that radius) out,
// and from `from` to `to` degrees (0 straight up, positive clockwise: -90 is left).
// A gauge's segments are sectors of one rectangle, side by side.
struct SectorShape {
    float from = -90, to = 90;
    float inner = 0.6f;
};

struct SpriteLook {
    SpriteLook() = default;
    SpriteLook(Tile t, Color c, Icon i = Icon::None, Color ic = Color::white())
        : tile(t), colour(c), icon(i), icon_colour(ic) {}

    // The same look with its icon at another size or place, or as the given band of a ring.
    SpriteLook icon_sized(float share) const;
    SpriteLook icon_placed(Vec2 at) const;
    SpriteLook sector_of(float from_degrees, float to_degrees, float inner_share) const;

    Tile tile = Tile::Rounded;
    Color colour = Color::white();
    Icon icon = Icon::None;
    Color icon_colour = Color::white();
    float icon_size = 0.62f;  // of the tile's shorter side
    Vec2 icon_at{0, 0};       // the icon's centre from the tile's, as shares of its half width and half height
    SectorShape sector{};
};

// The game's sprite looks by id, an engine service (engine.service<SpriteBook>()).
class SpriteBook : public Service {
public:
    explicit SpriteBook(Engine&) {}
    SpriteBook() = default;

    // Adds or replaces the look of `id`.
    void add(std::string id, const SpriteLook& look) { looks_[std::move(id)] = look; }
    // The look of `id`; none when the game authored no look for it.
    const SpriteLook* find(std::string_view id) const;
    std::size_t size() const { return looks_.size(); }

private:
    std::map<std::string, SpriteLook, std::less<>> looks_;
};

const char* tile_name(Tile t);
const char* icon_name(Icon i);

}  // namespace plat
