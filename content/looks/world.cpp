/*
 * Builds the scenery out of simple coloured parts, appended one after another to a LookParts list.
 * Nothing is kept between calls, and even the scattered trees come from fixed arithmetic, so the
 * same arguments give the same look. The ground and its plain colour both draw on one palette
 * lookup, while the sets come from a single switch that hands repeated shapes to the small
 * builders above it. Boxes, rods and balls are placed by their centre and full size, so a post
 * standing on the pivot needs a y of half its height. Thin details are set a few millimetres or
 * centimetres proud of the surface behind them, so changing a thickness means moving what lies on
 * it.
 */
#include "content/looks/world.h"

#include <cmath>

#include "content/looks/figures.h"

namespace content::looks {

namespace c = colours;
using c::hex;
using LT = KZ::Hypercasual::LevelGenerator::LevelType;

namespace {

// One stage's palette. stage_colours fills it by position, and as the three fields share a type,
// reordering them would swap colours without a compile error.
struct StageColours {
    Color ground, crowns, bushes;
};

// Dating and None break out of the switch to the green palette at the end, which also catches a
// value outside the enum. There is no default case, so a compiler that warns about unhandled enum
// values can point out a newly added stage.
StageColours stage_colours(LT stage) {
    switch (stage) {
        case LT::Wedding: return {hex(0xF6EBD2), hex(0x9CCB7A), hex(0xFFC2D6)};
        case LT::Maternity: return {hex(0xDCCFF0), hex(0x8FC48A), hex(0xC7A8F0)};
        case LT::Baby: return {hex(0xCDE6F7), hex(0x8FCB8A), hex(0xFFF1A8)};
        case LT::Toddler: return {hex(0xC9F0D8), hex(0x7FBF6A), hex(0xFFB38A)};
        case LT::Kid: return {hex(0xF5EDB5), hex(0x86C46A), hex(0x9AD0FF)};
        case LT::EarlyTeen: return {hex(0xF8D8C4), hex(0x7FB86A), hex(0xFF9AC0)};
        case LT::Adult: return {hex(0xD8D4E8), hex(0x7AAE78), hex(0xB8E0FF)};
        case LT::Dating:
        case LT::None: break;
    }
    return {hex(0xBFE8B0), hex(0x6FBF5E), hex(0xFF9AB8)};
}

// Pleated panels: upright slats in two shades, side by side.
LookParts pleats(float width, float height, Color colour) {
    // The slat count is the width in half metres, rounded down: 6 gives 12 slats and 8 gives 16.
    // Below 0.5 the count is zero, the loop is skipped along with its divisions, and just the rail
    // remains.
    LookParts p;
    const int n = static_cast<int>(width / 0.5f);
    for (int i = 0; i < n; ++i) {
        const float x = -width / 2 + (static_cast<float>(i) + 0.5f) * width / static_cast<float>(n);
        // Each slat is a tenth wider than its share, so neighbours overlap and no gap shows: at
        // width 6 they stand 0.5 apart and are 0.55 wide.
        p += pill({x, 0, 0}, {width / static_cast<float>(n) * 1.1f, height, 0.22f},
                  i % 2 ? colour : darker(colour, 0.88f));
    }
    p += box({0, height / 2 + 0.05f, 0}, {width + 0.2f, 0.12f, 0.2f}, hex(0xD8B878));
    return p;
}

LookParts flowers_along(float width, float y, float z, Color a, Color b, int count) {
    LookParts p;
    for (int i = 0; i < count; ++i) {
        const float x = -width / 2 + (static_cast<float>(i) + 0.5f) * width / static_cast<float>(count);
        p += ball({x, y + 0.08f * static_cast<float>(i % 2), z}, {0.42f, 0.38f, 0.4f}, i % 3 ? a : b);
    }
    return p;
}

// Both career stands share the platform, counter, posts and sign; the flag picks what lies on the
// counter and the emblem on the sign. The front is the -z side: the sign's face is at 1.7 - 0.06 =
// 1.64, so emblems at z 1.62 or 1.6 show in front of it.
LookParts stand(Color platform, Color counter, Color sign, bool science) {
    LookParts p = join(
        box({0, 0, 0}, {5.0f, 0.5f, 4.0f}, platform), box({0, 0.26f, 0}, {5.1f, 0.04f, 4.1f}, darker(platform, 0.85f)),
        box({0, 0.85f, 1.2f}, {3.2f, 1.0f, 0.8f}, counter), box({0, 1.37f, 1.2f}, {3.3f, 0.06f, 0.9f}, c::white),
        pair(rod({1.9f, 1.6f, 1.7f}, {0.12f, 2.7f, 0.12f}, c::metal)), box({0, 3.0f, 1.7f}, {3.9f, 0.9f, 0.12f}, sign));
    if (science) {
        for (float x : {-1.0f, -0.4f, 0.3f}) p += cone({x, 1.6f, 1.2f}, {0.3f, 0.4f, 0.3f}, hex(0xCFEFFF, 0.8f));
        p += ball({1.0f, 1.62f, 1.2f}, {0.4f, 0.4f, 0.4f}, hex(0x7BE08A));
        // Steps of 60 degrees spread the three rings evenly, since a ring turned by 180 looks the
        // same as one not turned.
        for (float turn : {0.0f, 60.0f, 120.0f})
            p += ring({0, 3.0f, 1.6f}, {0.7f, 0.05f, 0.26f}, c::white).turned({90, 0, turn});
    } else {
        p += ring({1.0f, 2.0f, 1.2f}, {0.9f, 0.14f, 0.9f}, c::white).turned({90, 0, 0});
        p += rod({1.0f, 1.6f, 1.2f}, {0.06f, 0.5f, 0.06f}, c::ink);
        p += fan(profiles::star(), {0, 3.0f, 1.62f}, {0.7f, 0.7f, 1}, c::gold);
        p += fan(profiles::heart(), {-1.2f, 3.0f, 1.62f}, {0.5f, 0.5f, 1}, c::white);
        p += fan(profiles::heart(), {1.2f, 3.0f, 1.62f}, {0.5f, 0.5f, 1}, c::white);
    }
    return p;
}

}  // namespace

LookParts road() {
    // Unit cube: x across 8 m, y 0.5 m thick, z one unit of the level's length.
    LookParts p = {box({0, 0, 0}, {1, 1, 1}, c::road).shaded_from(darker(c::road, 0.8f))};
    p += pair(box({0.455f, 0.505f, 0}, {0.014f, 0.01f, 1}, c::road_edge));
    // At 0.166 of the width, about 1.33 m either side of the middle, the marks split the road
    // roughly into thirds.
    p += pair(box({0.166f, 0.503f, 0}, {0.005f, 0.01f, 1}, mix(c::road, c::white, 0.35f)));
    return p;
}

// Reads the same palette as ground(), so anything tinted with this colour matches the plane.
Color ground_colour(LT stage) { return stage_colours(stage).ground; }

LookParts ground(LT stage) {
    const StageColours s = stage_colours(stage);
    LookParts p = {box({0, 0, 0}, {200, 0.02f, 600}, s.ground)};
    // Trees and bushes along both sides, a little back from the road, staggered.
    for (int i = 0; i < 48; ++i) {
        // Rows run from z -290 in steps of 12.5, the last at 297.5, just inside the plane's half
        // length of 300.
        const float z = -290 + 12.5f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f}) {
            // The remainder picks one of four distances, 8.5, 11.5, 14.5 or 17.5 m. The added 3
            // shifts the right side's cycle, so the two sides don't mirror each other: in row 0
            // the left tree is at 8.5 and the right one at 17.5.
            const float x = side * (8.5f + 3.0f * static_cast<float>((i * 7 + (side > 0 ? 3 : 0)) % 4));
            // Heights cycle through 2.4, 3.4 and 2.9 m. The trunk reaches 0.6 of the height and
            // the crown starts at 0.43 of it, so they overlap at each height.
            const float h = 2.4f + 0.5f * static_cast<float>((i * 5) % 3);
            p += rod({x, h * 0.3f, z}, {0.35f, h * 0.6f, 0.35f}, c::wood);
            p +=
                ball({x, h * 0.78f, z}, {h * 0.75f, h * 0.7f, h * 0.75f}, (i % 3) ? s.crowns : darker(s.crowns, 0.88f));
            // The bush stands 2.2 m nearer the road than its tree. For the closest tree that is
            // 6.3 m from the middle, still clear of the road's 4 m half width.
            p += ball({x - side * 2.2f, 0.4f, z + 6}, {1.4f, 0.9f, 1.2f}, s.bushes);
        }
    }
    return p;
}

// Width is measured over the posts' outer faces, which is why their centres sit half a post
// inward: for width 4, at 1.88. The feet and the balls on top reach slightly past the given width
// and height. Width must exceed 0.48, two posts, or the panel's size drops to zero or below.
LookParts gate_arch(Color colour, float width, float height) {
    const float post = 0.24f, x = width / 2 - post / 2;
    const Color frame = colour, deep = darker(colour, 0.8f);
    LookParts p = pair(rod({x, height / 2, 0}, {post, height, post}, frame));
    p += pair(rod({x, 0.06f, 0}, {post * 1.5f, 0.12f, post * 1.5f}, deep));
    p += pair(ball({x, height, 0}, {post * 1.3f, post * 1.3f, post * 1.3f}, deep));
    p += box({0, height - 0.08f, 0}, {width - post, 0.16f, post * 0.8f}, frame);
    // The see-through panel of the same colour filling the arch.
    p += box({0, (height - 0.16f) / 2, 0}, {width - 2 * post, height - 0.16f, 0.04f},
             Color{colour.r, colour.g, colour.b, 0.28f});
    return p;
}

LookParts finish_arch(float width, float height) {
    LookParts p = pair(rod({width / 2 - 0.2f, height / 2, 0}, {0.4f, height, 0.4f}, c::white));
    const int n = 14;
    for (int i = 0; i < n; ++i)
        for (int row = 0; row < 2; ++row) {
            // The tiles share the space between the two 0.4 m posts: at width 8, 7.2 / 14 gives
            // about 0.51 m each. The parity of column plus row makes the chequer, so the two rows
            // are offset by one tile.
            const float x = -width / 2 + 0.4f + (static_cast<float>(i) + 0.5f) * (width - 0.8f) / n;
            p += box({x, height - 0.2f - 0.3f * static_cast<float>(row), 0}, {(width - 0.8f) / n, 0.3f, 0.2f},
                     (i + row) % 2 ? c::ink : c::white);
        }
    p += pair(cone({width / 2 - 0.2f, height + 0.4f, 0}, {0.3f, 0.8f, 0.3f}, c::button));
    return p;
}

SkyColours sky(Weather w) {
    switch (w) {
        case Weather::Sunny: return {c::sky_top, c::sky_horizon};
        case Weather::Rainy: return {hex(0x7E8AA3), hex(0xC9CED8)};
        case Weather::Night: return {hex(0x1B2350), hex(0x6A4F8A)};
        case Weather::Windy: return {hex(0x9BB0C8), hex(0xE0D8D0)};
        case Weather::Fireworks: return {hex(0x2A2350), hex(0xFF9F6B)};
    }
    // Reached only by a value outside the enum, which gets the sunny sky.
    return {c::sky_top, c::sky_horizon};
}

// Every case returns its own look, so the empty one at the end is left for values outside the
// enum. Good and bad variants that share a case differ in colour and sometimes in extra parts;
// keep their sizes alike when changing one.
LookParts set_piece(Set s) {
    switch (s) {
        case Set::Storey: {
            // A slab of the building with a row of windows on each side and a ledge on top.
            const Color wall = hex(0xF2D7C9), trim = hex(0xC9907A), glass = hex(0x8ED1F0);
            LookParts p = {box({0, 0, 0}, {8, 3, 4}, wall).shaded_from(darker(wall, 0.9f)),
                           box({0, 1.45f, 0}, {8.3f, 0.2f, 4.3f}, trim)};
            for (int i = 0; i < 4; ++i) {
                const float x = -2.7f + 1.8f * static_cast<float>(i);
                // Windows go on both long faces. Each pane is centred 0.02 outside the wall, so
                // part of it is sunk in and 0.05 stands proud.
                for (float z : {-2.02f, 2.02f}) {
                    p += box({x, 0.2f, z}, {1.1f, 1.3f, 0.06f}, glass);
                    p += box({x, -0.5f, z}, {1.3f, 0.12f, 0.12f}, trim);
                }
            }
            return p;
        }
        case Set::WeddingStage: {
            LookParts p = {box({0, 0, 0}, {10, 0.6f, 8}, c::white),
                           box({0, 0.31f, 0}, {3, 0.02f, 7.6f}, hex(0xE8455A))};
            p += box({0, -0.1f, -4.02f}, {10, 0.3f, 0.06f}, c::button);
            // The arch of flowers at the back.
            for (int i = 0; i <= 12; ++i) {
                const float a = plat::kPi * static_cast<float>(i) / 12;
                p += ball({-2.6f * std::cos(a), 0.3f + 3.2f * std::sin(a), 3.4f}, {0.6f, 0.6f, 0.5f},
                          i % 2 ? c::button : c::white);
            }
            p += pair(rod({2.6f, 1.2f, 3.4f}, {0.15f, 2.4f, 0.15f}, c::white));
            return p;
        }
        case Set::DeliveryRoom: {
            const Color wall = hex(0xEAF4F8);
            LookParts p = {box({0, 0, 0}, {8, 4, 0.2f}, wall), box({0, -1.9f, -0.05f}, {8, 0.2f, 0.3f}, hex(0x9ACBDA))};
            p += box({-2.3f, 0.4f, -0.11f}, {1.8f, 1.4f, 0.04f}, hex(0x8ED1F0));
            p += box({2.2f, 0.6f, -0.12f}, {0.9f, 0.3f, 0.04f}, c::bad);
            // The upright bar sits 0.01 nearer the front than the crossbar, so their faces don't
            // coincide where they cross.
            p += box({2.2f, 0.6f, -0.13f}, {0.3f, 0.9f, 0.04f}, c::bad);
            return p;
        }
        case Set::Curtains: return pleats(6, 3.5f, hex(0x9ACBEA));
        case Set::CreamCurtains: return pleats(6, 3.5f, hex(0xF3E2C0));
        case Set::Bed: {
            const Color frame = hex(0xC99A6E), sheet = c::white, blanket = hex(0xFF8FB1);
            // The blanket is slightly wider than the sheet, to cover its sides, and stops at z
            // 0.75, leaving the sheet bare towards the headboard.
            return {box({0, -0.2f, 0}, {2.4f, 0.3f, 3.0f}, frame), box({0, 0.05f, 0}, {2.3f, 0.25f, 2.9f}, sheet),
                    box({0, 0.2f, -0.35f}, {2.34f, 0.1f, 2.2f}, blanket),
                    box({0, 0.45f, 1.45f}, {2.4f, 1.2f, 0.12f}, frame),
                    fan(profiles::heart(), {0, 0.7f, 1.38f}, {0.6f, 0.6f, 1}, c::bad)};
        }
        case Set::Pillow: return {pill({0, 0, 0}, {0.6f, 0.2f, 0.4f}, c::white).turned({0, 0, 90})};
        case Set::Canopy: {
            const Color post = hex(0xC99A6E), drape = hex(0xFF9AB8, 0.35f);
            LookParts p;
            for (float x : {-1.45f, 1.45f})
                for (float z : {-1.65f, 1.65f}) p += rod({x, 0, z}, {0.1f, 3, 0.1f}, post);
            p += box({0, 1.5f, 0}, {3, 0.08f, 3.4f}, drape);
            p += pair(box({1.47f, 0.1f, 0}, {0.04f, 2.8f, 3.3f}, drape));
            // Drapes close the top, both sides and the -z end; the +z end stays open.
            p += box({0, 0.1f, -1.67f}, {2.9f, 2.8f, 0.04f}, drape);
            return p;
        }
        case Set::ScienceStand: return stand(hex(0xE6F0FA), c::white, hex(0x6C8CFF), true);
        case Set::InfluencerStand: return stand(hex(0xFFC2D6), hex(0xFF8FB1), hex(0xB47CFF), false);
        case Set::Ramp: return {wedge({0, 0, 0}, {4, 0.6f, 3}, c::stone).turned({0, 180, 0})};
        case Set::Drapes:
        case Set::DullDrapes: {
            const Color cloth = s == Set::Drapes ? hex(0xFFF6FA) : hex(0x8A7A6A);
            LookParts p = pleats(8, 5, cloth);
            // The garland hangs at the panels' top edge, half of their height of 5, and 0.2
            // towards -z so that it shows in front of the slats.
            if (s == Set::Drapes) p += flowers_along(8, 2.5f, -0.2f, c::button, c::white, 9);
            return p;
        }
        case Set::GoodStageFlowers: {
            LookParts p = {box({0, -0.25f, 0}, {6, 0.3f, 0.6f}, c::white)};
            p += flowers_along(6, 0.1f, 0, c::button, hex(0xFFF0F5), 12);
            return p;
        }
        case Set::BadStageFlowers: {
            LookParts p = {box({0, -0.25f, 0}, {6, 0.3f, 0.6f}, hex(0x8A7A6A))};
            p += flowers_along(6, 0.0f, 0, hex(0x9A8A5A), hex(0x7A6E4A), 8);
            return p;
        }
        case Set::GoodRugRoll:
        case Set::BadRugRoll: {
            const Color rug = s == Set::GoodRugRoll ? hex(0xD6233C) : hex(0x8A7A5A);
            // A rod stands upright by default, so the quarter turn about z lays its length of 3
            // along x.
            return join(rod({0, 0, 0}, {0.3f, 3, 0.3f}, rug).turned({0, 0, 90}),
                        pair(ring({1.5f, 0, 0}, {0.26f, 0.02f, 0.26f}, darker(rug, 0.7f)).turned({0, 0, 90})));
        }
        case Set::GoodRug:
        case Set::BadRug: {
            const bool good = s == Set::GoodRug;
            const Color rug = good ? hex(0xD6233C) : hex(0x8A7A5A);
            return join(box({0, 0, 0}, {3, 0.02f, 15}, rug),
                        pair(box({1.35f, 0.012f, 0}, {0.12f, 0.02f, 15}, good ? c::gold : hex(0x6E6048))));
        }
        // A unit cube, so the size comes wholly from its object; it shares the road's colour
        // constant so that it blends in.
        case Set::RugCover: return {box({0, 0, 0}, {1, 1, 1}, c::road)};
        case Set::Launcher:
            return {rod({0, 0, 0}, {0.5f, 1, 0.5f}, hex(0x5A4A7A)), ring({0, 0.45f, 0}, {0.55f, 0.1f, 0.55f}, c::gold),
                    cone({0, 0.7f, 0}, {0.3f, 0.4f, 0.3f}, c::bad)};
        case Set::Burst: {
            LookParts p;
            const Color cols[] = {hex(0xFFD84D, 0.85f), hex(0xFF6FA8, 0.85f), hex(0x7FD3FF, 0.85f)};
            // Each star is smaller, 3, then 2.16, then 1.32 across, turned 20 degrees further and
            // moved 0.01 towards -z, so from that side the smaller ones show in front of the
            // larger.
            for (int i = 0; i < 3; ++i)
                p += fan(profiles::star(), {0, 0, -0.01f * static_cast<float>(i)},
                         Vec3{3, 3, 1} * (1 - 0.28f * static_cast<float>(i)), cols[i])
                         .turned({0, 0, 20.0f * static_cast<float>(i)});
            return p;
        }
        case Set::FlowerStand:
            return {rod({0, 0, 0}, {0.16f, 1.2f, 0.16f}, c::white), rod({0, -0.58f, 0}, {0.5f, 0.06f, 0.5f}, c::white)};
        case Set::GoodBlossoms:
        case Set::BadBlossoms: {
            const bool good = s == Set::GoodBlossoms;
            LookParts p;
            for (const Vec3 at : {Vec3{0, 0.1f, 0}, Vec3{-0.25f, 0, 0.1f}, Vec3{0.25f, 0, 0.1f}, Vec3{0, 0, -0.25f},
                                  Vec3{-0.12f, 0.3f, 0}, Vec3{0.14f, 0.28f, 0}})
                p += ball(at, {0.34f, 0.32f, 0.34f}, good ? (at.x > 0 ? c::button : hex(0xFFF0F5)) : hex(0x9A8A5A));
            // The bad bunch has a single dull colour and adds a drooping leaf.
            if (!good) p += fan(profiles::leaf(), {0.3f, -0.1f, 0}, {0.2f, 0.4f, 1}, hex(0x7A7A40)).turned({0, 0, -60});
            return p;
        }
        case Set::GoodChair:
        case Set::BadChair: {
            const bool good = s == Set::GoodChair;
            const Color seat = good ? hex(0xFFF4DC) : hex(0x9AA0A8), legs = good ? c::gold : hex(0x7A8088);
            LookParts p = {box({0, 0.5f, 0}, {0.6f, 0.1f, 0.6f}, seat),
                           box({0, 0.9f, 0.28f}, {0.6f, 0.7f, 0.08f}, seat)};
            for (float x : {-0.25f, 0.25f})
                for (float z : {-0.25f, 0.25f}) p += rod({x, 0.23f, z}, {0.06f, 0.46f, 0.06f}, legs);
            if (good) {
                // The bow is on the back of the chair, at +z, where it shows from behind a guest
                // seated facing -z.
                p += ball({0, 1.1f, 0.33f}, {0.22f, 0.2f, 0.12f}, hex(0xFF8FB1));
                p += pair(ball({0.12f, 1.1f, 0.33f}, {0.18f, 0.12f, 0.08f}, hex(0xFF8FB1)).turned({0, 0, 20}));
            }
            return p;
        }
        case Set::ReportCard:
            return {box({0, 0, 0}, {0.3f, 0.4f, 0.02f}, c::white),
                    box({0, 0.14f, -0.012f}, {0.22f, 0.04f, 0.005f}, c::secondary),
                    ball({0, -0.04f, -0.012f}, {0.14f, 0.14f, 0.005f}, c::good)};
        case Set::Phone:
            // The card's and the phone's details lie on the -z face, so that side must be turned
            // to the viewer.
            return {box({0, 0, 0}, {0.08f, 0.16f, 0.01f}, c::ink),
                    box({0, 0, -0.006f}, {0.07f, 0.14f, 0.002f}, hex(0xFF8FB1))};
        case Set::TestTube:
            // The liquid is a little thinner than the see-through glass and fills about its lower
            // half, from -0.085 to 0.005 in a tube that spans -0.09 to 0.09.
            return {rod({0, 0, 0}, {0.04f, 0.18f, 0.04f}, hex(0xCFEFFF, 0.8f)),
                    rod({0, -0.04f, 0}, {0.036f, 0.09f, 0.036f}, hex(0x7BE08A))};
    }
    return {};
}

}  // namespace content::looks
