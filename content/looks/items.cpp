/*
 * Builds small 3D models as lists of coloured primitives (boxes, balls, rods, rings, flat
 * outlines), each list returned as a fresh LookParts. An obstacle name picks the model: item gives
 * the compact version centred near the origin, spread gives a wide version lying at floor height
 * for the few names that have one. Helpers in the unnamed namespace supply shapes that are reused
 * or take parameters, while the bin, lid, rubbish, stand, coin and banknotes can also be asked for
 * directly. Nothing is kept between calls and only constant colours are shared, so the functions
 * may be called in whatever order suits. A name without a model yields an empty list, not an
 * error.
 */
#include "content/looks/items.h"

#include <cmath>

#include "content/looks/wardrobe.h"
#include "content/looks/wearables.h"

namespace content::looks {

namespace c = colours;
using c::hex;
using ON = KZ::Hypercasual::LevelGenerator::ObstacleName;

namespace {

// Shared palette for the models below. kGlass alone passes a second value to hex; the other tones
// rely on its default. Changing one entry recolours unrelated models at once: kYellow, for
// instance, is used for balloons, chips, pencils and stars.
const Color kGlass = hex(0xCFEFFF, 0.7f), kBlack = hex(0x2E2A36), kGreen = hex(0x4CB050), kRed = hex(0xE8322F),
            kBrown = hex(0x8A5A32), kPaper = hex(0xF7F3EA), kPink = hex(0xFF8FB1), kPurple = hex(0x9A6CFF),
            kBlue = hex(0x4E8FE8), kOrange = hex(0xFF9F43), kYellow = hex(0xFFD84D);

// The label is 0.33 wide against 0.32 for the glass, so it stands 0.005 proud all round. At equal
// widths the two surfaces would coincide and compete for the same pixels. Many models here rely on
// the same small oversize for bands and stickers.
LookParts bottle(Color glass, Color label, Color cap) {
    return {lathe(profiles::bottle(), {0, -0.05f, 0}, {0.32f, 0.8f, 0.32f}, glass),
            rod({0, -0.1f, 0}, {0.33f, 0.22f, 0.33f}, label), rod({0, 0.38f, 0}, {0.1f, 0.08f, 0.1f}, cap)};
}

// The metal top spans y 0.325 to 0.355 while the body ends at 0.33, so it sinks in by 0.005 and
// leaves no gap. The band is wider than the body by 0.01 to stay visible.
LookParts can(Color body, Color band) {
    return {rod({0, 0, 0}, {0.34f, 0.66f, 0.34f}, body), rod({0, 0.05f, 0}, {0.35f, 0.18f, 0.35f}, band),
            rod({0, 0.34f, 0}, {0.28f, 0.03f, 0.28f}, c::metal)};
}

// The front is the -z side. The body's face lies at z = -0.03 and the screen slab reaches -0.037,
// so whatever is drawn on the screen must go further out than that; callers in item use z = -0.04.
LookParts phone(Color screen) {
    return {box({0, 0, 0}, {0.4f, 0.78f, 0.06f}, kBlack), box({0, 0.02f, -0.032f}, {0.34f, 0.64f, 0.01f}, screen)};
}

// Layers are placed by centre and full height, and they overlap slightly instead of just touching:
// the lower bun ends at y -0.08 and the patty already starts at -0.09.
LookParts burger() {
    return {ball({0, 0.12f, 0}, {0.62f, 0.34f, 0.62f}, hex(0xE0A050)),
            rod({0, -0.04f, 0}, {0.64f, 0.1f, 0.64f}, kBrown), rod({0, 0.04f, 0}, {0.66f, 0.04f, 0.66f}, kGreen),
            rod({0, -0.01f, 0}, {0.6f, 0.04f, 0.6f}, kYellow), rod({0, -0.14f, 0}, {0.6f, 0.12f, 0.6f}, hex(0xE0A050))};
}

// Lays the apples in a zigzag row centred on x = 0, whatever the count. A count of zero or less
// skips the loop and gives an empty list.
LookParts apples(int count) {
    LookParts p;
    for (int i = 0; i < count; ++i) {
        // Subtracting half of (count - 1) centres the row: 5 apples run from x = -0.4 to 0.4 and 3
        // from -0.2 to 0.2. Dividing by 2.0f matters, because integer division would push rows
        // with an even count off centre; 4 apples start at -0.3.
        const float x = (static_cast<float>(i) - (count - 1) / 2.0f) * 0.2f;
        // Odd positions sit 0.2 higher than even ones. Neighbours are only 0.2 apart in x but 0.22
        // wide, so the height difference is what keeps them from running into each other.
        const float y = i % 2 ? 0.12f : -0.08f;
        p += ball({x, y, 0}, {0.22f, 0.22f, 0.22f}, kRed);
        // The stem starts 0.10 above the apple's centre, just inside its 0.11 radius, so it looks
        // rooted instead of floating.
        p += rod({x, y + 0.13f, 0}, {0.02f, 0.06f, 0.02f}, kBrown);
    }
    return p;
}

LookParts board(Color frame) {
    // join is used where a plain braced list is not, because pair contributes a group of parts and
    // not a single one. The frame is 0.06 larger than the panel, giving a 0.03 border, and is set
    // back to z = 0.01 so that the panel stands out 0.015 further on the -z side.
    return join(box({0, 0.05f, 0}, {0.9f, 0.6f, 0.05f}, hex(0x2F5A45)),
                box({0, 0.05f, 0.01f}, {0.96f, 0.66f, 0.04f}, frame),
                pair(rod({0.3f, -0.35f, 0}, {0.04f, 0.3f, 0.04f}, frame)));
}

// The liquid cone is narrower than the glass and starts 0.02 above its base, so it stays inside.
// The neck ends at y 0.37 and the two drops hover above it, from 0.38 upwards.
LookParts flask(Color liquid) {
    return {cone({0, -0.12f, 0}, {0.5f, 0.5f, 0.5f}, kGlass), cone({0, -0.2f, 0}, {0.4f, 0.3f, 0.4f}, liquid),
            rod({0, 0.22f, 0}, {0.14f, 0.3f, 0.14f}, kGlass), ball({0.1f, 0.42f, 0}, {0.08f, 0.08f, 0.08f}, liquid),
            ball({-0.06f, 0.5f, 0}, {0.06f, 0.06f, 0.06f}, liquid)};
}

// The side puffs reach down to about y -0.17. Callers that hang rain or lightning underneath
// depend on this: the outer raindrops, for example, begin at -0.19.
LookParts cloud(Color colour) {
    return {ball({0, 0.05f, 0}, {0.5f, 0.36f, 0.36f}, colour), ball({-0.22f, -0.02f, 0}, {0.36f, 0.28f, 0.3f}, colour),
            ball({0.22f, -0.02f, 0}, {0.38f, 0.3f, 0.32f}, colour)};
}

}  // namespace

// Covers only a few names; the others return an empty list, so callers have to expect that. These
// models lie around y = 0 and measure two to three units across, unlike the small ones that item
// gives for the same names.
LookParts spread(ON name) {
    switch (name) {
        case ON::Mud: {
            // The patches are stacked 0.01 apart in height, with the darker wet ones highest, so
            // the overlapping flat shapes do not share one plane and the wet tone stays on top.
            const Color mud = hex(0x7A5A36), wet = hex(0x5E4428);
            return {ball({0, 0, 0}, {2.6f, 0.06f, 2.2f}, mud), ball({0.7f, 0.01f, 0.6f}, {1.2f, 0.06f, 1.0f}, mud),
                    ball({-0.8f, 0.01f, -0.5f}, {1.2f, 0.06f, 1.1f}, mud),
                    ball({0.2f, 0.02f, -0.2f}, {1.2f, 0.05f, 0.8f}, wet),
                    ball({-0.5f, 0.03f, 0.5f}, {0.3f, 0.1f, 0.3f}, wet)};
        }
        case ON::Party: {
            // For a disc the middle size value is the flat direction and is given as 1; fans do
            // the same with their third value. Discs lie level unless turned.
            LookParts p = {disc({0, 0.01f, 0}, {2.8f, 1, 2.8f}, hex(0x5A4A7A))};
            const Color cols[] = {kPink, kYellow, kBlue, kGreen, kPurple, kOrange};
            // Scatters 18 confetti squares along a spiral without random numbers, so the pattern
            // is identical on each call. A step of 2.4 radians is about 137.5 degrees, which keeps
            // successive squares from lining up, while the radius grows from 0.3 to 1.49.
            for (int i = 0; i < 18; ++i) {
                const float a = static_cast<float>(i) * 2.4f, r = 0.3f + 0.07f * static_cast<float>(i);
                // sin and cos take a in radians but turned works in degrees, so a * 40 is simply
                // an uneven spin: 96 degrees more per square. Taking i modulo 6 uses each of the
                // six colours three times; the 6 must follow the size of cols.
                p += box({r * std::sin(a), 0.02f, r * std::cos(a)}, {0.12f, 0.01f, 0.12f}, cols[i % 6])
                         .turned({0, a * 40, 0});
            }
            // One balloon on each side. The string runs from y 0.05 to 1.05, which is exactly
            // where the balloon's underside begins (1.3 minus half of 0.5), so move the two
            // together.
            for (float x : {-1.3f, 1.3f}) {
                p += ball({x, 1.3f, 0}, {0.4f, 0.5f, 0.4f}, x < 0 ? kPink : kYellow);
                p += rod({x, 0.55f, 0}, {0.01f, 1.0f, 0.01f}, c::white);
            }
            return p;
        }
        // A rod's length is its y size before turning. The 90 degree turn about z lays the roll
        // along x, where its 1.2 length matches the mat's width. Its centre is at y 0.12, equal to
        // its radius, so it rests on the floor. The lighter inlay starts at 0.04, right on the
        // mat's top.
        case ON::Yoga:
            return {box({0, 0.02f, 0}, {1.2f, 0.04f, 2.4f}, kPurple),
                    rod({0, 0.12f, -1.2f}, {0.24f, 1.2f, 0.24f}, darker(kPurple, 0.85f)).turned({0, 0, 90}),
                    box({0, 0.045f, 0}, {1.0f, 0.01f, 2.2f}, hex(0xB898FF))};
        default: return {};
    }
}

// Stands on y = 0: the body is centred at 0.55 and is 1.1 high. The two hoops are 0.84 wide
// against 0.8, so they show as raised bands, and the white plate sits on the -z side.
LookParts trash_bin() {
    const Color bin = hex(0x6E8A6E);
    return {rod({0, 0.55f, 0}, {0.8f, 1.1f, 0.8f}, bin), ring({0, 0.85f, 0}, {0.84f, 0.05f, 0.84f}, darker(bin, 0.8f)),
            ring({0, 0.35f, 0}, {0.84f, 0.05f, 0.84f}, darker(bin, 0.8f)),
            box({0, 0.6f, -0.41f}, {0.3f, 0.3f, 0.02f}, c::white)};
}

// Modelled around its own origin, apart from the bin, so it can be placed and moved independently.
// Its underside is at y -0.04 and the bin's rim at 1.1, so an origin height of 1.14 closes the
// bin. The handle begins at 0.04, on the lid's top face.
LookParts trash_lid() {
    return {rod({0, 0, 0}, {0.92f, 0.08f, 0.92f}, hex(0x5A7A5A)),
            box({0, 0.07f, 0}, {0.3f, 0.06f, 0.08f}, hex(0x4A6A4A))};
}

// The pile rests on the floor: the ball's centre height of 0.12 is half its 0.24 height. The leaf
// is turned 90 degrees about x to lie flat, and the glass rod is tipped 80 degrees so that it
// looks dropped.
LookParts rubbish() {
    return {ball({0, 0.12f, 0}, {0.36f, 0.24f, 0.3f}, hex(0xD8D0B8)),
            fan(profiles::leaf(), {0.15f, 0.05f, 0.1f}, {0.12f, 0.3f, 1}, kYellow).turned({90, 0, 30}),
            rod({-0.15f, 0.06f, -0.05f}, {0.1f, 0.22f, 0.1f}, kGlass).turned({0, 0, 80})};
}

// Only the sign of verdict counts, so 1 and 5 look alike. Positive gives the good colour with a
// cone, negative the bad colour with a cross, and zero the neutral colour with no mark.
LookParts career_stand(int verdict) {
    const Color base = verdict > 0 ? c::good : verdict < 0 ? c::bad : c::career;
    LookParts p = {rod({0, 0.05f, 0}, {1.0f, 0.1f, 1.0f}, base), ring({0, 0.1f, 0}, {1.02f, 0.04f, 1.02f}, c::white)};
    if (verdict > 0) p += cone({0, 0.35f, -0.4f}, {0.3f, 0.4f, 0.1f}, c::white);
    if (verdict < 0) {
        // Two identical bars on the same centre, turned 45 degrees in opposite directions, make
        // the cross. Both need the same position or the arms no longer meet in the middle.
        p += box({0, 0.35f, -0.45f}, {0.08f, 0.4f, 0.06f}, c::white).turned({0, 0, 45});
        p += box({0, 0.35f, -0.45f}, {0.08f, 0.4f, 0.06f}, c::white).turned({0, 0, -45});
    }
    return p;
}

// The disc and its rim are built level and then turned 90 degrees about x, so the faces look along
// z. These faces lie at z = 0.07 either way, half of the 0.14 thickness, and the two bars start
// exactly there, marking the coin on both sides.
LookParts coin() {
    return {rod({0, 0, 0}, {0.6f, 0.14f, 0.6f}, c::gold).turned({90, 0, 0}),
            ring({0, 0, 0}, {0.62f, 0.15f, 0.62f}, c::gold_rim).turned({90, 0, 0}),
            box({0, 0, -0.075f}, {0.08f, 0.3f, 0.01f}, c::gold_rim),
            box({0, 0, 0.075f}, {0.08f, 0.3f, 0.01f}, c::gold_rim)};
}

LookParts banknotes() {
    LookParts p;
    // Bundles are 0.08 high and spaced 0.09 apart, leaving a thin visible gap between them.
    // Alternate ones shift by 0.02 and change shade, and each is turned 7 degrees more than the
    // last (0, 7, 14, 21), so the stack looks hand-piled.
    for (int i = 0; i < 4; ++i)
        p += box({0.02f * static_cast<float>(i % 2), -0.2f + 0.09f * static_cast<float>(i), 0}, {0.7f, 0.08f, 0.36f},
                 i % 2 ? hex(0x5DBB63) : hex(0x4CA356))
                 .turned({0, static_cast<float>(i) * 7, 0});
    p += box({0, 0.17f, 0}, {0.12f, 0.082f, 0.37f}, c::white);
    p += box({0, 0.17f, 0}, {0.1f, 0.084f, 0.12f}, hex(0x2E7A3A));
    return p;
}

// Returns the compact model for a name. Several names share one case, and within it the
// differences are chosen by testing name again, so adding a name to a shared case also means
// checking those tests.
LookParts item(ON name) {
    // Wearables take priority: if piece_on_sign has parts for the name, the switch is never
    // reached, and a case added below for such a name would have no effect. An empty answer means
    // falling through to the switch.
    if (LookParts worn = piece_on_sign(name); !worn.empty()) return worn;
    switch (name) {
        case ON::Cash: return coin();
        case ON::MovingCash: return banknotes();
        case ON::Perfume:
            return {lathe(profiles::bottle(), {0, -0.1f, 0}, {0.42f, 0.6f, 0.3f}, hex(0xFF9AC8, 0.85f)),
                    box({0, 0.28f, 0}, {0.16f, 0.14f, 0.16f}, c::gold),
                    ball({0.18f, 0.36f, 0}, {0.14f, 0.14f, 0.14f}, kPink),
                    fan(profiles::star(), {-0.25f, 0.35f, -0.1f}, {0.18f, 0.18f, 1}, kPink)};
        case ON::Shower:
            return {rod({0, 0.3f, 0}, {0.44f, 0.08f, 0.44f}, c::metal),
                    cone({0, 0.38f, 0}, {0.3f, 0.12f, 0.3f}, c::metal),
                    ball({-0.12f, 0.05f, 0}, {0.06f, 0.1f, 0.06f}, hex(0x7FD3FF)),
                    ball({0.1f, -0.05f, 0}, {0.06f, 0.1f, 0.06f}, hex(0x7FD3FF)),
                    ball({0, -0.25f, 0.05f}, {0.06f, 0.1f, 0.06f}, hex(0x7FD3FF)),
                    ball({0.16f, 0.12f, 0}, {0.05f, 0.08f, 0.05f}, hex(0x7FD3FF))};
        // Models borrowed from other builders are fitted here with a scale and an offset. The two
        // are tuned together for each model, so changing one usually calls for adjusting the
        // other. The good and the bad flowers use the same pair of values and so appear at
        // matching size and position.
        case ON::GoodFlower: return placed(makeover(Makeover::Roses), 3.2f, {-0.4f, -1.35f, -0.1f});
        case ON::BadFlower: return placed(makeover(Makeover::Wilted), 3.2f, {-0.4f, -1.35f, -0.1f});
        case ON::GoodWeedingHeadPiece: return placed(makeover(Makeover::Tiara), 3.0f, {0, -2.8f, -0.1f});
        case ON::BadWeddingHeadPiece: return placed(makeover(Makeover::ShowerCap), 2.6f, {0, -2.25f, 0});
        case ON::TrashBin:
            return {rod({0, -0.1f, 0}, {0.5f, 0.6f, 0.5f}, hex(0x6E8A6E)),
                    rod({0, 0.22f, 0}, {0.56f, 0.06f, 0.56f}, hex(0x5A7A5A))};
        case ON::PrincessCrown: return placed(makeover(Makeover::Crown), 3.0f, {0, -2.9f, 0});
        case ON::Mud: return {ball({0, 0, 0}, {0.8f, 0.1f, 0.6f}, hex(0x6B4E2E))};
        case ON::GoodChair:
        case ON::BadChair: {
            const bool good = name == ON::GoodChair;
            const Color seat = good ? hex(0xFFF4DC) : hex(0x9AA0A8), legs = good ? c::gold : hex(0x7A8088);
            LookParts p = {box({0, -0.05f, 0}, {0.5f, 0.08f, 0.46f}, seat),
                           box({0, 0.24f, -0.21f}, {0.5f, 0.5f, 0.06f}, seat)};
            // The nested loops place four legs, at x ±0.21 and z ±0.19. Each leg reaches up to y
            // -0.07, which is 0.02 into the seat's underside at -0.09, so no gap shows.
            for (float x : {-0.21f, 0.21f})
                for (float z : {-0.19f, 0.19f}) p += rod({x, -0.28f, z}, {0.05f, 0.42f, 0.05f}, legs);
            if (good) p += pair(ball({0.12f, 0.3f, -0.25f}, {0.16f, 0.12f, 0.06f}, kPink));
            return p;
        }
        case ON::GoodRug:
        case ON::BadRug: {
            // Both rugs have the same geometry and differ in colour alone. The roll's shade is
            // derived from rug, so it follows a change of the base colour, while the inlay colour
            // is chosen separately.
            const Color rug = name == ON::GoodRug ? hex(0xD6233C) : hex(0x8A7A5A);
            return {box({0, -0.35f, 0.1f}, {0.6f, 0.03f, 0.6f}, rug),
                    rod({0, -0.22f, -0.25f}, {0.26f, 0.62f, 0.26f}, darker(rug, 0.85f)).turned({0, 0, 90}),
                    box({0, -0.335f, 0.1f}, {0.5f, 0.032f, 0.5f}, name == ON::GoodRug ? c::gold : hex(0x6E6048))};
        }
        case ON::RainyWeather: {
            LookParts p = cloud(hex(0x8A93A6));
            // The abs term lifts the outer drops: at x = ±0.2 it adds 0.05, giving y -0.25, while
            // the middle drop stays at -0.3. It must be the floating-point std::abs; an integer
            // one would turn 0.2 into 0 and flatten the row.
            for (float x : {-0.2f, 0.0f, 0.2f})
                p += ball({x, -0.3f + 0.05f * std::abs(x) * 5, 0}, {0.06f, 0.12f, 0.06f}, hex(0x7FB8FF));
            return p;
        }
        case ON::SunnyWeather: {
            LookParts p = {ball({0, 0, 0}, {0.5f, 0.5f, 0.3f}, kYellow)};
            // Ray i sits 45 degrees further clockwise from the top, and the negative turn makes
            // the cone point outwards: for i = 2 it is at x 0.38, y 0 and turned -90, pointing
            // along +x. In the angle, i is multiplied by kPi before the division, so no integer
            // division truncates it. Rays start at 0.29, clear of the 0.25 ball.
            for (int i = 0; i < 8; ++i)
                p += cone({0.38f * std::sin(i * plat::kPi / 4), 0.38f * std::cos(i * plat::kPi / 4), 0},
                          {0.1f, 0.18f, 0.05f}, kOrange)
                         .turned({0, 0, -45.0f * static_cast<float>(i)});
            return p;
        }
        // The smaller star lies 0.01 nearer the -z side so that the larger one does not hide it.
        // Its 36 degree turn is half the 72 degrees between the points of a five-pointed star,
        // which puts its points between those behind.
        case ON::Fireworks:
            return {rod({0, -0.2f, 0}, {0.12f, 0.5f, 0.12f}, kRed), cone({0, 0.1f, 0}, {0.14f, 0.14f, 0.14f}, kYellow),
                    fan(profiles::star(), {0, 0.3f, 0}, {0.5f, 0.5f, 1}, kOrange),
                    fan(profiles::star(), {0, 0.3f, -0.01f}, {0.3f, 0.3f, 1}, kYellow).turned({0, 0, 36})};
        // The crescent is made by covering, not cutting: a dark ball, shifted up and to the right
        // and 0.04 towards -z, hides most of the pale one. Seen from the -z side, the pale edge is
        // all that remains; from behind, the effect is lost.
        case ON::NightDay:
            return {ball({0, 0, 0}, {0.5f, 0.5f, 0.2f}, hex(0xFFF1B8)),
                    ball({0.14f, 0.08f, -0.04f}, {0.42f, 0.42f, 0.2f}, hex(0x2B3A6E)),
                    fan(profiles::star(), {0.3f, 0.3f, 0}, {0.16f, 0.16f, 1}, kYellow),
                    fan(profiles::star(), {-0.3f, 0.32f, 0}, {0.12f, 0.12f, 1}, kYellow)};
        case ON::WindGate: {
            // Reuses the cloud in a darker grey than the rain. The two yellow slabs are turned in
            // opposite directions, 25 and -20 degrees, so that together they read as one jagged
            // bolt.
            LookParts p = cloud(hex(0x5A6070));
            p += box({0.02f, -0.28f, 0}, {0.08f, 0.3f, 0.04f}, kYellow).turned({0, 0, 25});
            p += box({-0.04f, -0.42f, 0}, {0.06f, 0.2f, 0.04f}, kYellow).turned({0, 0, -20});
            return p;
        }
        // Both names get the same burger, so a change to it shows up in either place.
        case ON::JunkFoods:
        case ON::HealthyFoodWrong: return burger();
        case ON::Vodka: return bottle(kGlass, c::white, kRed);
        case ON::Smoking:
            return {box({0, -0.1f, 0}, {0.4f, 0.5f, 0.2f}, kRed), box({0, 0.08f, 0}, {0.41f, 0.12f, 0.21f}, c::white),
                    rod({0.06f, 0.28f, 0}, {0.06f, 0.3f, 0.06f}, c::white),
                    rod({0.06f, 0.44f, 0}, {0.065f, 0.04f, 0.065f}, kOrange)};
        case ON::Party: {
            LookParts p;
            // The loop uses the first three colours and cols[3] is kept for the cone below, so
            // adding a balloon would make it share the cone's colour. The x positions are -0.22, 0
            // and 0.22, with the middle balloon 0.05 higher.
            const Color cols[] = {kPink, kYellow, kBlue, kPurple};
            for (int i = 0; i < 3; ++i) {
                const float x = -0.22f + 0.22f * static_cast<float>(i);
                p += ball({x, 0.2f + 0.05f * static_cast<float>(i % 2), 0}, {0.24f, 0.3f, 0.24f}, cols[i]);
                p += rod({x, -0.15f, 0}, {0.01f, 0.42f, 0.01f}, c::white);
            }
            p += cone({0, -0.3f, 0}, {0.2f, 0.3f, 0.2f}, cols[3]);
            return p;
        }
        case ON::Yoga:
            return {box({0, -0.38f, 0.05f}, {0.5f, 0.03f, 0.8f}, kPurple),
                    rod({0, -0.3f, -0.38f}, {0.16f, 0.5f, 0.16f}, darker(kPurple, 0.85f)).turned({0, 0, 90})};
        case ON::Meat:
            return join(ball({0.05f, 0, 0}, {0.5f, 0.34f, 0.3f}, hex(0xB5523A)),
                        rod({-0.25f, -0.08f, 0}, {0.07f, 0.3f, 0.07f}, kPaper).turned({0, 0, 60}),
                        pair(ball({0.36f, -0.2f, 0}, {0.09f, 0.09f, 0.09f}, kPaper)));
        case ON::Juice:
            return {lathe(profiles::cup(), {0, -0.05f, 0}, {0.4f, 0.6f, 0.4f}, kGlass),
                    rod({0, -0.08f, 0}, {0.32f, 0.46f, 0.32f}, kOrange),
                    rod({0.08f, 0.3f, 0}, {0.03f, 0.4f, 0.03f}, kPink).turned({0, 0, -15}),
                    ball({-0.12f, 0.26f, 0}, {0.14f, 0.14f, 0.06f}, kYellow)};
        case ON::Salad:
        case ON::HealthyFoodRight: {
            // This branch returns by itself, so what follows the if is reached for Salad alone.
            if (name == ON::HealthyFoodRight)
                return {rod({0, -0.22f, 0}, {0.14f, 0.36f, 0.14f}, hex(0x8CC760)),
                        ball({0, 0.12f, 0}, {0.4f, 0.3f, 0.4f}, hex(0x3E9A4A)),
                        ball({-0.16f, 0.04f, 0}, {0.26f, 0.22f, 0.26f}, hex(0x4CB050)),
                        ball({0.16f, 0.04f, 0}, {0.26f, 0.22f, 0.26f}, hex(0x4CB050))};
            return {lathe(profiles::bowl(), {0, -0.15f, 0}, {0.7f, 0.3f, 0.7f}, c::white),
                    ball({-0.1f, 0.02f, 0}, {0.3f, 0.16f, 0.3f}, kGreen),
                    ball({0.12f, 0.03f, 0.05f}, {0.14f, 0.12f, 0.14f}, kRed),
                    ball({0.08f, 0.05f, -0.12f}, {0.12f, 0.1f, 0.12f}, kYellow)};
        }
        case ON::GoodWeddingDecor:
        case ON::BadWeddingDecor: {
            const bool good = name == ON::GoodWeddingDecor;
            LookParts p = {rod({0, -0.25f, 0}, {0.1f, 0.5f, 0.1f}, good ? c::white : hex(0x9A8A6A))};
            // The elements are spelled as Vec3 because the type of a list of bare braces could not
            // be deduced in a range-for. In the good version the sign of x picks the colour: the
            // balls at 0.2 and 0.12 turn pink, while those at or left of the centre are pale. The
            // bad version uses one tone throughout.
            for (const Vec3 at : {Vec3{0, 0.15f, 0}, Vec3{-0.2f, 0.05f, 0.05f}, Vec3{0.2f, 0.05f, 0.05f},
                                  Vec3{0, 0.05f, -0.18f}, Vec3{-0.1f, 0.3f, 0}, Vec3{0.12f, 0.28f, 0}})
                p += ball(at, {0.22f, 0.22f, 0.22f}, good ? (at.x > 0 ? kPink : hex(0xFFF0F5)) : hex(0x9A8A5A));
            return p;
        }
        case ON::Seagways: return placed(ride(Ride::Segway, Build::Pregnant), 1.8f, {0, -0.45f, 0});
        case ON::Feeder:
            return {rod({0, -0.1f, 0}, {0.26f, 0.5f, 0.26f}, kGlass), rod({0, -0.2f, 0}, {0.24f, 0.28f, 0.24f}, kPaper),
                    rod({0, 0.18f, 0}, {0.28f, 0.08f, 0.28f}, kBlue),
                    cone({0, 0.3f, 0}, {0.14f, 0.2f, 0.14f}, hex(0xF5D58A))};
        case ON::StuffToy:
            return join(ball({0, -0.15f, 0}, {0.42f, 0.46f, 0.36f}, kBrown),
                        ball({0, 0.2f, 0}, {0.36f, 0.34f, 0.32f}, kBrown),
                        pair(ball({0.14f, 0.36f, 0}, {0.14f, 0.14f, 0.1f}, kBrown)),
                        ball({0, 0.16f, 0.15f}, {0.14f, 0.1f, 0.08f}, hex(0xE8C8A0)),
                        pair(ball({0.07f, 0.24f, 0.15f}, {0.04f, 0.04f, 0.03f}, kBlack)),
                        pair(ball({0.22f, -0.08f, 0.05f}, {0.14f, 0.2f, 0.14f}, kBrown)));
        case ON::BabyCereal:
            // The label's centre at z = -0.102 places it partly inside the box, whose face is at
            // -0.1, with 0.007 showing. The orange shape is set further out at -0.11 so that it
            // appears on top of the label.
            return {box({0, 0, 0}, {0.5f, 0.7f, 0.2f}, kYellow),
                    box({0, 0.05f, -0.102f}, {0.36f, 0.3f, 0.01f}, c::white),
                    ball({0, 0.05f, -0.11f}, {0.2f, 0.12f, 0.02f}, kOrange)};
        case ON::Weed:
            return {fan(profiles::leaf(), {0, 0.1f, 0}, {0.22f, 0.6f, 1}, kGreen),
                    fan(profiles::leaf(), {0.15f, 0.02f, 0}, {0.18f, 0.5f, 1}, kGreen).turned({0, 0, -40}),
                    fan(profiles::leaf(), {-0.15f, 0.02f, 0}, {0.18f, 0.5f, 1}, kGreen).turned({0, 0, 40}),
                    rod({0, -0.3f, 0}, {0.04f, 0.3f, 0.04f}, hex(0x3E7A3A))};
        case ON::Vine: {
            LookParts p = bottle(hex(0x5A1A2E), hex(0xF5E6D0), hex(0x5A1A2E));
            p += lathe(profiles::cup(), {0.3f, -0.3f, 0}, {0.16f, 0.16f, 0.16f}, hex(0x8A1A3A));
            return p;
        }
        case ON::Coffee:
            return {lathe(profiles::cup(), {0, -0.15f, 0}, {0.44f, 0.5f, 0.44f}, c::white),
                    rod({0, 0.06f, 0}, {0.4f, 0.03f, 0.4f}, hex(0x5A3A22)),
                    ring({0.25f, -0.14f, 0}, {0.2f, 0.05f, 0.2f}, c::white).turned({90, 0, 0}),
                    fan(profiles::cloud(), {0, 0.32f, 0}, {0.26f, 0.2f, 1}, hex(0xFFFFFF, 0.6f))};
        case ON::BabyCart: return placed(ride(Ride::Pram, Build::Woman), 1.6f, {0, -0.5f, -0.5f});
        case ON::FruitBasket: {
            LookParts p = {lathe(profiles::bowl(), {0, -0.2f, 0}, {0.7f, 0.36f, 0.5f}, kBrown),
                           ring({0, 0.05f, 0}, {0.5f, 0.06f, 0.1f}, kBrown).turned({90, 0, 0})};
            p += ball({-0.14f, -0.02f, 0}, {0.2f, 0.2f, 0.2f}, kRed);
            p += ball({0.1f, -0.02f, 0.04f}, {0.2f, 0.2f, 0.2f}, kOrange);
            p += ball({0, 0.02f, -0.1f}, {0.3f, 0.12f, 0.12f}, kYellow);
            return p;
        }
        case ON::ColorBox: {
            LookParts p = {box({0, -0.15f, 0}, {0.6f, 0.4f, 0.2f}, kYellow)};
            const Color cols[] = {kRed, kBlue, kGreen, kPurple, kOrange};
            // Five pencils, 0.12 apart, run from x -0.24 to 0.24. The rods start at y -0.03, below
            // the box's top edge at 0.05, so they appear to stand in it, and each tip overlaps its
            // rod by 0.01. The loop bound must not exceed the number of entries in cols.
            for (int i = 0; i < 5; ++i) {
                const float x = -0.24f + 0.12f * static_cast<float>(i);
                p += rod({x, 0.15f, 0}, {0.08f, 0.36f, 0.08f}, cols[i]);
                p += cone({x, 0.37f, 0}, {0.08f, 0.1f, 0.08f}, cols[i]);
            }
            return p;
        }
        case ON::PuzzleBox:
            // Three tiles sit on a 0.3 grid and meet edge to edge. The fourth is nudged and turned
            // 12 degrees, so it looks not yet fitted. The two balls straddle the seams at x 0 and
            // y -0.05, each in the colour of the tile it belongs to, and so serve as the knobs.
            return {box({-0.15f, 0.1f, 0}, {0.3f, 0.3f, 0.1f}, kBlue),
                    box({0.15f, 0.1f, 0}, {0.3f, 0.3f, 0.1f}, kYellow),
                    box({-0.15f, -0.2f, 0}, {0.3f, 0.3f, 0.1f}, kGreen),
                    box({0.17f, -0.22f, 0.02f}, {0.3f, 0.3f, 0.1f}, kRed).turned({0, 0, 12}),
                    ball({0, 0.1f, 0}, {0.12f, 0.12f, 0.1f}, kYellow),
                    ball({-0.15f, -0.05f, 0}, {0.12f, 0.12f, 0.1f}, kBlue)};
        case ON::ColdDrink: return can(hex(0xE8322F), c::white);
        case ON::Redbull: return can(hex(0x3A5AC8), kYellow);
        case ON::StinkySocks:
            return {pill({0, 0.1f, 0}, {0.2f, 0.5f, 0.2f}, hex(0xD8D0B8)),
                    pill({0.1f, -0.18f, 0}, {0.2f, 0.34f, 0.2f}, hex(0xD8D0B8)).turned({0, 0, 80}),
                    ring({0, 0.32f, 0}, {0.22f, 0.06f, 0.22f}, kRed),
                    fan(profiles::cloud(), {0.05f, 0.38f, -0.05f}, {0.4f, 0.26f, 1}, hex(0x9AB85A, 0.55f))};
        case ON::ElectricSockets:
            return join(box({0, 0, 0}, {0.6f, 0.6f, 0.1f}, c::white),
                        ball({0, 0, -0.05f}, {0.36f, 0.36f, 0.06f}, hex(0xE8E4DC)),
                        pair(rod({0.07f, 0, -0.08f}, {0.05f, 0.02f, 0.05f}, kBlack).turned({90, 0, 0})),
                        box({0.2f, 0.26f, -0.06f}, {0.1f, 0.18f, 0.02f}, kYellow).turned({0, 0, 25}));
        case ON::RacingCar: return placed(ride(Ride::RacingCar, Build::Toddler), 1.15f, {0, -0.2f, 0});
        case ON::MartialArtsBand:
            return join(ring({0, 0.08f, 0}, {0.7f, 0.12f, 0.4f}, kBlack),
                        box({0, -0.05f, 0.2f}, {0.14f, 0.14f, 0.06f}, kBlack),
                        pair(box({0.08f, -0.25f, 0.2f}, {0.08f, 0.34f, 0.04f}, kBlack).turned({0, 0, -10})));
        case ON::Kareoke:
        // One microphone serves both names; only the ring's colour tells them apart.
        case ON::Mic:
            return {ball({0, 0.25f, 0}, {0.3f, 0.3f, 0.3f}, hex(0xB8B8C8)),
                    rod({0, -0.08f, 0}, {0.14f, 0.5f, 0.14f}, kBlack),
                    ring({0, 0.14f, 0}, {0.24f, 0.04f, 0.24f}, name == ON::Mic ? kPink : kPurple)};
        case ON::Telescope:
            return join(rod({0, 0.15f, 0}, {0.2f, 0.7f, 0.2f}, kBlue).turned({0, 0, 55}),
                        rod({0.26f, 0.33f, 0}, {0.26f, 0.08f, 0.26f}, c::metal).turned({0, 0, 55}),
                        pair(rod({0.12f, -0.25f, 0}, {0.04f, 0.5f, 0.04f}, kBlack).turned({0, 0, 18})),
                        rod({0, -0.25f, -0.1f}, {0.04f, 0.5f, 0.04f}, kBlack).turned({-18, 0, 0}));
        case ON::Donut:
            return {ring({0, 0, 0}, {0.6f, 0.26f, 0.6f}, hex(0xE0A050)).turned({70, 0, 0}),
                    ring({0, 0, -0.03f}, {0.62f, 0.14f, 0.62f}, kPink).turned({70, 0, 0})};
        case ON::FireCracker:
            return {rod({0, -0.1f, 0}, {0.22f, 0.6f, 0.22f}, kRed), rod({0, 0.05f, 0}, {0.23f, 0.08f, 0.23f}, kYellow),
                    rod({0.04f, 0.28f, 0}, {0.02f, 0.16f, 0.02f}, kBlack).turned({0, 0, -20}),
                    fan(profiles::star(), {0.08f, 0.38f, 0}, {0.2f, 0.2f, 1}, kOrange)};
        case ON::Scooter: return placed(ride(Ride::Scooter, Build::Kid), 1.6f, {0, -0.45f, 0});
        case ON::GoodTeeth:
            // The handle leans 25 degrees, so its upper end, 0.35 from the centre, lands near x
            // 0.35 * sin 25 = 0.148 and y -0.05 + 0.35 * cos 25 = 0.267. The bristle block is
            // placed about there with the same turn; change the lean and its position has to be
            // worked out again.
            return {box({0, -0.05f, 0}, {0.08f, 0.7f, 0.06f}, kBlue).turned({0, 0, -25}),
                    box({0.14f, 0.26f, 0}, {0.1f, 0.16f, 0.1f}, c::white).turned({0, 0, -25}),
                    ball({-0.18f, 0.22f, 0}, {0.16f, 0.2f, 0.12f}, c::white),
                    ball({-0.2f, 0.1f, 0}, {0.1f, 0.1f, 0.08f}, c::white)};
        case ON::BadTeeth:
            return {rod({0, -0.18f, 0}, {0.04f, 0.5f, 0.04f}, c::white),
                    ball({0, 0.18f, 0}, {0.4f, 0.4f, 0.12f}, kPink),
                    ring({0, 0.18f, -0.02f}, {0.28f, 0.06f, 0.28f}, kYellow).turned({90, 0, 0})};
        case ON::Littering:
            return {ball({0, -0.1f, 0}, {0.36f, 0.3f, 0.3f}, hex(0xD8D0B8)),
                    box({0.2f, -0.3f, 0.1f}, {0.2f, 0.12f, 0.12f}, kRed).turned({0, 30, 20}),
                    rod({-0.2f, -0.28f, 0}, {0.1f, 0.18f, 0.1f}, kGlass).turned({0, 0, 80})};
        case ON::NoLittering:
            return {box({0, -0.05f, 0}, {0.5f, 0.7f, 0.4f}, kGreen),
                    box({0, 0.32f, 0}, {0.54f, 0.06f, 0.44f}, darker(kGreen, 0.8f)),
                    fan(profiles::star(), {0, 0, -0.21f}, {0.24f, 0.24f, 1}, c::white)};
        case ON::HealthyFood:
            // The white strip is 0.01 taller and deeper than the box, so it shows as a band
            // running right round it.
            return {box({0, -0.15f, 0}, {0.7f, 0.3f, 0.4f}, kBlue),
                    box({0, -0.15f, 0}, {0.02f, 0.31f, 0.41f}, c::white),
                    ball({-0.16f, 0.06f, 0}, {0.2f, 0.2f, 0.2f}, kRed),
                    ball({0.16f, 0.02f, 0}, {0.26f, 0.12f, 0.16f}, kGreen)};
        case ON::UnHealthyFood: {
            LookParts p = {box({0, -0.15f, 0}, {0.44f, 0.4f, 0.24f}, kRed)};
            // Six sticks from x -0.15 to 0.15. The remainder by 3 repeats the heights 0.12, 0.16
            // and 0.20 for an uneven top, and the turn goes evenly from -10 to 10 degrees. Their
            // lower ends stay hidden inside the red box, whose top is at y 0.05.
            for (int i = 0; i < 6; ++i)
                p += box({-0.15f + 0.06f * static_cast<float>(i), 0.12f + 0.04f * static_cast<float>(i % 3), 0},
                         {0.05f, 0.3f, 0.05f}, kYellow)
                         .turned({0, 0, -10.0f + 4.0f * static_cast<float>(i)});
            return p;
        }
        case ON::Baseball:
            return {ball({-0.15f, -0.1f, 0}, {0.3f, 0.3f, 0.3f}, c::white),
                    ring({-0.15f, -0.1f, 0}, {0.3f, 0.02f, 0.3f}, kRed).turned({90, 0, 30}),
                    rod({0.15f, 0.05f, 0}, {0.1f, 0.8f, 0.1f}, hex(0xC89A5A)).turned({0, 0, -25})};
        case ON::ScienceLab:
        case ON::ScientistCareer: {
            LookParts p = flask(hex(0x7BE08A));
            if (name == ON::ScientistCareer)
                for (float turn : {0.0f, 60.0f, 120.0f})
                    p += ring({0, -0.1f, -0.02f}, {0.8f, 0.02f, 0.3f}, c::white).turned({90, 0, turn});
            return p;
        }
        case ON::ExtinctAnimal:
            return join(ball({0, -0.05f, 0}, {0.5f, 0.32f, 0.28f}, hex(0x6CBF6C)),
                        pill({0.28f, 0.18f, 0}, {0.12f, 0.4f, 0.12f}, hex(0x6CBF6C)).turned({0, 0, -25}),
                        ball({0.36f, 0.38f, 0}, {0.2f, 0.14f, 0.14f}, hex(0x6CBF6C)),
                        cone({-0.34f, -0.04f, 0}, {0.12f, 0.36f, 0.12f}, hex(0x6CBF6C)).turned({0, 0, 100}),
                        pair(rod({0.12f, -0.3f, 0.08f}, {0.08f, 0.22f, 0.08f}, hex(0x5AA85A))),
                        ball({0.4f, 0.42f, 0.06f}, {0.04f, 0.04f, 0.03f}, kBlack));
        case ON::CasinoCards:
            // Depth decides the order here: the second card is 0.02 nearer the -z side than the
            // first, and the heart, at -0.04, clears that card's face at -0.03.
            return {box({-0.1f, 0.05f, 0}, {0.36f, 0.5f, 0.02f}, c::white).turned({0, 0, 12}),
                    box({0.12f, 0.05f, -0.02f}, {0.36f, 0.5f, 0.02f}, c::white).turned({0, 0, -12}),
                    fan(profiles::heart(), {0.12f, 0.06f, -0.04f}, {0.16f, 0.16f, 1}, kRed),
                    rod({0, -0.35f, 0}, {0.3f, 0.06f, 0.3f}, kRed), rod({0, -0.29f, 0}, {0.3f, 0.06f, 0.3f}, kBlack)};
        case ON::Guns:
            return {box({0.05f, 0.1f, 0}, {0.6f, 0.14f, 0.1f}, kOrange),
                    box({-0.15f, -0.1f, 0}, {0.14f, 0.34f, 0.1f}, kOrange).turned({0, 0, -15}),
                    rod({0.38f, 0.1f, 0}, {0.1f, 0.08f, 0.1f}, kYellow).turned({0, 0, 90})};
        case ON::DrugsInjection:
            return {rod({0, 0, 0}, {0.14f, 0.5f, 0.14f}, kGlass),
                    rod({0, -0.06f, 0}, {0.12f, 0.3f, 0.12f}, hex(0xA06CFF)),
                    rod({0, 0.34f, 0}, {0.03f, 0.2f, 0.03f}, c::metal),
                    rod({0, -0.32f, 0}, {0.06f, 0.16f, 0.06f}, c::metal),
                    rod({0, -0.41f, 0}, {0.22f, 0.03f, 0.22f}, c::metal)};
        case ON::RollerSkates: return placed(shoes(Build::Teen, Shoe::Skates, hex(0xFF6FA8)), 4.0f, {0, -0.3f, -0.1f});
        // These three names share an identical board, so the model alone does not tell a right
        // answer from a wrong one.
        case ON::MathProblemRight:
        case ON::MathProblemWrong:
        case ON::PhysicsEquation: return board(kBrown);
        // The count is the whole difference: 5 apples against 3, both rows centred, so the larger
        // one is also wider.
        case ON::MoreApplesRight: return apples(5);
        case ON::MoreApplesWrong: return apples(3);
        case ON::MuscularArmRight:
        case ON::MuscularArmWrong: {
            const bool strong = name == ON::MuscularArmRight;
            // k scales muscle, while the constants added to the limb widths act as a minimum
            // thickness. With k = 0.55 the first limb goes from 0.26 to 0.17, but the bulge
            // between the limbs shrinks faster, from 0.34 to 0.187, which makes the weak arm look
            // flat and not merely small. Limb lengths and the fist do not change.
            const float k = strong ? 1.0f : 0.55f;
            return {pill({-0.15f, -0.15f, 0}, {0.2f * k + 0.06f, 0.5f, 0.2f * k + 0.06f}, c::skin).turned({0, 0, -70}),
                    pill({0.12f, 0.1f, 0}, {0.2f * k + 0.04f, 0.46f, 0.2f * k + 0.04f}, c::skin).turned({0, 0, -10}),
                    ball({-0.08f, -0.02f, 0}, {0.34f * k, 0.28f * k, 0.28f * k}, c::skin),
                    ball({0.15f, 0.36f, 0}, {0.18f, 0.18f, 0.18f}, c::skin)};
        }
        case ON::InfluencerCareer:
        case ON::TiktokStarAward: {
            // The award returns here, so the phone below is built only for InfluencerCareer.
            if (name == ON::TiktokStarAward)
                return {fan(profiles::star(), {0, 0.15f, 0}, {0.6f, 0.6f, 1}, c::gold),
                        rod({0, -0.2f, 0}, {0.06f, 0.2f, 0.06f}, c::gold),
                        box({0, -0.35f, 0}, {0.36f, 0.1f, 0.24f}, kBlack)};
            LookParts p = phone(kPink);
            p += fan(profiles::star(), {0, 0.02f, -0.04f}, {0.26f, 0.26f, 1}, c::white);
            return p;
        }
        case ON::TestTubeRack: {
            LookParts p = {box({0, -0.15f, 0}, {0.7f, 0.08f, 0.2f}, kBrown),
                           box({0, 0.05f, 0}, {0.7f, 0.04f, 0.2f}, kBrown)};
            const Color cols[] = {kGreen, kBlue, kPink};
            // Each tube is a glass rod with a coloured one inside it, 0.01 narrower and starting
            // 0.02 above the tube's bottom. The fill must stay smaller than the glass to appear
            // contained. cols needs one entry per tube.
            for (int i = 0; i < 3; ++i) {
                const float x = -0.2f + 0.2f * static_cast<float>(i);
                p += rod({x, 0.05f, 0}, {0.1f, 0.6f, 0.1f}, kGlass);
                p += rod({x, -0.08f, 0}, {0.09f, 0.3f, 0.09f}, cols[i]);
            }
            return p;
        }
        case ON::Microscope:
            return {box({0, -0.38f, 0}, {0.5f, 0.06f, 0.34f}, kBlack),
                    box({-0.12f, -0.1f, 0}, {0.08f, 0.5f, 0.1f}, kBlack).turned({0, 0, -10}),
                    rod({0.05f, 0.1f, 0}, {0.12f, 0.4f, 0.12f}, c::white).turned({0, 0, 25}),
                    box({0.08f, -0.2f, 0}, {0.3f, 0.03f, 0.2f}, c::metal)};
        case ON::MagnifyingGlass:
            return {ring({0.08f, 0.12f, 0}, {0.46f, 0.08f, 0.46f}, kBlack).turned({90, 0, 0}),
                    disc({0.08f, 0.12f, 0}, {0.4f, 1, 0.4f}, kGlass).turned({90, 0, 0}),
                    rod({-0.18f, -0.22f, 0}, {0.08f, 0.36f, 0.08f}, kBrown).turned({0, 0, 40})};
        case ON::LabGlasses:
            // Lenses, rims and side arms are given for positive x and doubled by pair; the bridge
            // lies on the centre line and so is added once.
            return join(pair(ball({0.16f, 0, 0}, {0.3f, 0.22f, 0.1f}, kGlass)),
                        pair(ring({0.16f, 0, 0}, {0.32f, 0.06f, 0.24f}, kBlue).turned({90, 0, 0})),
                        box({0, 0, 0}, {0.1f, 0.05f, 0.04f}, kBlue),
                        pair(box({0.33f, 0, 0.12f}, {0.04f, 0.05f, 0.26f}, kBlue)));
        case ON::Iphone: return phone(kBlue);
        case ON::PostingReels: {
            LookParts p = phone(kPurple);
            // A triangle pointing along +x, the usual play symbol. The first point is repeated at
            // the end to close the outline. Scaled by 0.2 and shifted by 0.02, it spans x -0.04 to
            // 0.12, and z = -0.04 keeps it in front of the screen.
            p += fan(plat::make_profile({{-0.3f, 0.5f}, {0.5f, 0}, {-0.3f, -0.5f}, {-0.3f, 0.5f}}),
                     {0.02f, 0.02f, -0.04f}, {0.2f, 0.24f, 1}, c::white);
            return p;
        }
        case ON::Tiktok: {
            LookParts p = phone(kBlack);
            p += ball({-0.04f, -0.06f, -0.04f}, {0.1f, 0.08f, 0.02f}, hex(0x4FD1E8));
            p += box({0.02f, 0.06f, -0.04f}, {0.03f, 0.22f, 0.02f}, kPink);
            return p;
        }
        case ON::GoPro:
            // The lens barrel is turned to point along z and ends at z = -0.19, exactly where the
            // blue disc is placed. Lengthening the barrel without moving the disc would bury it.
            return {box({0, 0, 0}, {0.5f, 0.38f, 0.3f}, kBlack),
                    rod({0.1f, 0, -0.16f}, {0.2f, 0.06f, 0.2f}, c::metal).turned({90, 0, 0}),
                    disc({0.1f, 0, -0.19f}, {0.14f, 1, 0.14f}, hex(0x3A5A8A)).turned({90, 0, 0}),
                    box({-0.14f, 0.2f, 0}, {0.1f, 0.03f, 0.1f}, kRed)};
        case ON::RingLight:
            return {ring({0, 0.2f, 0}, {0.56f, 0.1f, 0.56f}, c::white).turned({90, 0, 0}),
                    rod({0, -0.2f, 0}, {0.05f, 0.5f, 0.05f}, kBlack), box({0, 0.2f, 0}, {0.12f, 0.2f, 0.02f}, kBlack)};
        case ON::Tripod:
            return join(box({0, 0.32f, 0}, {0.26f, 0.18f, 0.16f}, kBlack),
                        rod({0, 0.16f, 0}, {0.04f, 0.2f, 0.04f}, c::metal),
                        pair(rod({0.12f, -0.15f, 0}, {0.04f, 0.56f, 0.04f}, c::metal).turned({0, 0, 15})),
                        rod({0, -0.15f, -0.12f}, {0.04f, 0.56f, 0.04f}, c::metal).turned({-15, 0, 0}));
        case ON::Linkedin:
            return {box({0, -0.1f, 0}, {0.7f, 0.46f, 0.2f}, kBrown),
                    box({0, 0.18f, 0}, {0.24f, 0.1f, 0.06f}, darker(kBrown, 0.7f)),
                    box({0, -0.05f, -0.102f}, {0.7f, 0.04f, 0.01f}, c::gold)};
        case ON::SubmittingJournals:
            // The three stacks are 0.1 high with centres 0.1 apart, so they rest on each other
            // without gaps. The small turns of 8 and -6 degrees keep them from reading as one
            // solid block.
            return {box({0, -0.2f, 0}, {0.5f, 0.1f, 0.66f}, kPaper),
                    box({0.02f, -0.1f, 0}, {0.5f, 0.1f, 0.66f}, c::white).turned({0, 8, 0}),
                    box({0, 0.0f, 0}, {0.5f, 0.1f, 0.66f}, hex(0x8FB8FF)).turned({0, -6, 0}),
                    rod({0.2f, 0.2f, 0}, {0.04f, 0.4f, 0.04f}, kYellow).turned({0, 0, -40})};
        case ON::PaidPromotions:
            return {box({0, 0, 0}, {0.5f, 0.34f, 0.04f}, kGreen),
                    ring({-0.18f, 0, 0}, {0.08f, 0.06f, 0.08f}, c::white).turned({90, 0, 0}),
                    box({0.08f, 0, -0.025f}, {0.06f, 0.22f, 0.01f}, c::white),
                    rod({-0.3f, 0.1f, 0}, {0.02f, 0.3f, 0.02f}, c::gold).turned({0, 0, 40})};
        case ON::ScienceJob:
            // The card's front is at z = -0.02, and the portrait and the black line start right
            // there, each 0.01 thick. The blue header is instead made slightly deeper than the
            // card, so it shows on both sides.
            return {box({0, 0, 0}, {0.4f, 0.56f, 0.04f}, c::white), box({0, 0.26f, 0}, {0.4f, 0.08f, 0.045f}, kBlue),
                    ball({0, 0.06f, -0.025f}, {0.16f, 0.18f, 0.01f}, c::skin),
                    box({0, -0.16f, -0.025f}, {0.26f, 0.04f, 0.01f}, kBlack),
                    rod({0, 0.38f, 0}, {0.02f, 0.2f, 0.02f}, kRed)};
        case ON::NoblePrize:
            return {rod({0, 0, 0}, {0.5f, 0.08f, 0.5f}, c::gold).turned({90, 0, 0}),
                    ring({0, 0, 0}, {0.52f, 0.09f, 0.52f}, c::gold_rim).turned({90, 0, 0}),
                    box({-0.1f, 0.34f, 0}, {0.1f, 0.36f, 0.02f}, kBlue).turned({0, 0, 20}),
                    box({0.1f, 0.34f, 0}, {0.1f, 0.36f, 0.02f}, kRed).turned({0, 0, -20})};
        case ON::Skateboard: return placed(ride(Ride::Skateboard, Build::Woman), 2.2f, {0, -0.1f, 0});
        case ON::BabyAngel: {
            // Starts from the shared wings, scaled to 0.55, and adds head, halo and eyes around
            // the origin. The eyes are on the +z side of the head, at z 0.14 against a radius of
            // 0.15, so they are partly sunk into it.
            LookParts p = placed(wings(), 0.55f, {0, 0.05f, 0.05f});
            p += ball({0, 0, 0}, {0.3f, 0.3f, 0.3f}, c::skin);
            p += ring({0, 0.25f, 0}, {0.28f, 0.04f, 0.28f}, c::gold);
            p += pair(ball({0.06f, 0.02f, 0.14f}, {0.04f, 0.05f, 0.02f}, c::ink));
            return p;
        }
        // Gives the same empty result as default: unless piece_on_sign supplies parts for this
        // name, there is nothing to draw, and the caller must cope with an empty list.
        case ON::HoneymoonBed: return {};
        default: return {};
    }
}

}  // namespace content::looks
