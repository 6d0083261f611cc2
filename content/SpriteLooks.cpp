#include "content/SpriteLooks.h"

#include <string>

#include "content/looks/palette.h"
#include "content/ui/sprites.h"
#include "platform/render/sprite_look.h"

namespace content {

namespace {

using plat::Icon;
using plat::SpriteLook;
using plat::Tile;
namespace ids = ui::sprites;
namespace c = looks::colours;

struct Row {
    std::string_view id;
    SpriteLook look;
};

// An icon on its own, in its own colour.
SpriteLook glyph(Icon icon, plat::Color colour = plat::Color::white(), float size = 0.95f) {
    return SpriteLook{Tile::None, plat::Color::white(), icon, colour}.icon_sized(size);
}
// A white icon on a coloured disc.
SpriteLook disc(plat::Color colour, Icon icon) { return SpriteLook{Tile::Disc, colour, icon}; }
// A band of the win panel's gauge between two of the needle's angles. The
// needle's angles are positive to the left of upright, a sector's to the right.
SpriteLook band(plat::Color colour, float from, float to) {
    return SpriteLook{Tile::Sector, colour}.sector_of(-to, -from, 0.68f);
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        // Icons.
        {ids::Coin, glyph(Icon::Coin, c::gold)},
        {ids::Gear, glyph(Icon::Gear)},
        {ids::AdPlay, disc(c::secondary, Icon::Play)},
        // The ad settings' loading icon, shown on a rewarded-ad button while no ad is ready.
        {"AdLoadingIcon", glyph(Icon::Loading)},
        {ids::Heart, disc(c::bad, Icon::Heart)},
        {ids::CoinStack, disc(c::gold_rim, Icon::CoinStack)},
        {ids::Bolt, disc(c::secondary, Icon::Bolt)},
        {ids::SwipeHand, glyph(Icon::Swipe)},
        {ids::SwipeArrows, SpriteLook{Tile::Rounded, {1, 1, 1, 0.3f}}},
        {ids::Close, glyph(Icon::Close, plat::Color::white(), 0.7f)},

        // Buttons, panels and bars.
        {ids::Button, SpriteLook{Tile::Button, c::button}},
        {ids::ButtonSecondary, SpriteLook{Tile::Button, c::secondary}},
        {ids::ButtonGood, SpriteLook{Tile::Button, c::good}},
        {ids::IconButton, SpriteLook{Tile::Disc, c::panel_light}},
        {ids::Panel, SpriteLook{Tile::Panel, c::panel}},
        {ids::FailPanel, SpriteLook{Tile::Panel, c::bad_panel}},
        {ids::Card, SpriteLook{Tile::Panel, c::card}},
        {ids::Pill, SpriteLook{Tile::Rounded, c::shade}},
        {ids::BarTrack, SpriteLook{Tile::Rounded, c::shade}},
        {ids::ProgressFill, SpriteLook{Tile::Rounded, c::button}},
        {ids::HealthFill, SpriteLook{Tile::Rounded, c::good}},
        {ids::LevelDisc, SpriteLook{Tile::Disc, c::button}},
        {ids::NextLevelDisc, SpriteLook{Tile::Disc, c::panel_light}},

        {ids::Needle, SpriteLook{Tile::Diamond, plat::Color::white()}},
        {ids::GaugeHub, SpriteLook{Tile::Disc, plat::Color::white()}},

        // The win panel's rating: three stars, two, one.
        {"RatingGood", glyph(Icon::ThreeStars, c::gold, 1.0f)},
        {"RatingAverage", glyph(Icon::TwoStars, c::gold, 1.0f)},
        {"RatingBad", glyph(Icon::Star, c::gold, 1.0f)},
        // The settings' toggles.
        {"ToggleOn", SpriteLook{Tile::Button, c::good, Icon::Check}},
        {"ToggleOff", SpriteLook{Tile::Button, c::off, Icon::Close}},
        // The feedback badges that rise over the heroine at a good or a bad change.
        {"Wow", SpriteLook{Tile::Rounded, c::good, Icon::ThumbsUp}},
        {"Great", SpriteLook{Tile::Rounded, c::good, Icon::Smile}},
        {"Lovely", SpriteLook{Tile::Rounded, c::good, Icon::Heart}},
        {"Perfect", SpriteLook{Tile::Rounded, c::good, Icon::Star}},
        {"Oops", SpriteLook{Tile::Rounded, c::bad, Icon::ThumbsDown}},
        {"Ugh", SpriteLook{Tile::Rounded, c::bad, Icon::Frown}},
        {"NoWay", SpriteLook{Tile::Rounded, c::bad, Icon::Close}},
        {"Yikes", SpriteLook{Tile::Rounded, c::bad, Icon::Frown}},

        // The loading screens.
        {"LoadingCover", SpriteLook{Tile::Block, c::cover}},
        {"SplashLogo", glyph(Icon::Heart, c::button, 1.0f)},
        {"LoadingBarFrame", SpriteLook{Tile::Rounded, c::shade}},
        {"LoadingBarFill", SpriteLook{Tile::Rounded, c::button}},
    };
    return table;
}

// The win panel's gauge, band by band as the multiplier pays: ×2 orange at the
// ends, ×2.5 yellow, ×3 green at the centre.
plat::Color band_colour(std::string_view mark) {
    if (mark == "×3") return c::good;
    if (mark == "×2.5") return c::gold;
    return c::orange;
}

}  // namespace

void add_sprite_looks(plat::SpriteBook& book) {
    for (const Row& r : rows()) book.add(std::string(r.id), r.look);
    for (const ui::sprites::GaugeBand& b : ui::sprites::kGaugeBands)
        book.add(b.sprite, band(band_colour(b.mark), b.from, b.to));
}

std::vector<std::string_view> sprite_ids() {
    std::vector<std::string_view> ids;
    for (const Row& r : rows()) ids.push_back(r.id);
    for (const ui::sprites::GaugeBand& b : ui::sprites::kGaugeBands) ids.push_back(b.sprite);
    return ids;
}

}  // namespace content
