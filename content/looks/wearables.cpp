/*
 * Extras worn or ridden by a figure are assembled from simple parts in the figure's own space: the
 * ground at y 0, the front towards +z, the right hand at +x. Where an item must fit the body, its
 * measures come from the build's frame, so one recipe suits several figures; the rest are fixed
 * numbers. The big wings and the halo are made about their own origin instead and know nothing of
 * a body. Each call builds a new list that the caller owns.
 */
#include "content/looks/wearables.h"

#include <cmath>

namespace content::looks {

namespace c = colours;
using c::hex;

namespace {

// The spots are laid out for a head at y 0.8 and a torso half-width of 0.085, then stretched to
// the frame. The added 0.3 keeps stars clear of narrow bodies: at 0.085 the x factor is 1.3, at
// half that it is still 0.8. Each z is negative, so the stars hang behind the figure.
LookParts stars_around(const Frame& f, Color colour, float size) {
    LookParts p;
    const Vec3 at[] = {{0.2f, 0.95f, -0.05f}, {-0.22f, 0.78f, -0.08f}, {0.24f, 0.5f, -0.1f},
                       {-0.2f, 0.36f, -0.1f}, {0.05f, 1.02f, -0.12f},  {-0.06f, 0.62f, -0.16f}};
    for (const Vec3& a : at)
        p += fan(profiles::star(), {a.x * (f.torso_half / 0.085f + 0.3f), a.y * f.head_y / 0.8f, a.z}, {size, size, 1},
                 colour);
    return p;
}

// A bunch of flowers held upright in the right hand.
LookParts bouquet(const Frame& f, Color blossom, Color stems, bool wilted) {
    // The flowers and wrapping are offsets from this point; the hand follows the build, but the
    // bunch keeps one size.
    const Vec3 hand{f.arm_x + 0.012f, f.hand_y, 0.03f};
    // Turned over so that the wrapping's point is down and its wide end holds the flowers.
    LookParts p = {cone(hand + Vec3{0, 0.03f, 0.01f}, {0.07f, 0.12f, 0.07f}, hex(0xF5E6D0)).turned({180, 0, 0})};
    const Vec3 heads[] = {{0, 0.11f, 0.01f}, {0.03f, 0.09f, -0.02f}, {-0.03f, 0.09f, 0.02f}, {0.0f, 0.1f, 0.04f}};
    for (const Vec3& h : heads) {
        // Wilted heads droop outwards and down: the first goes from {0, 0.11} to {0.04, 0.07} from
        // the hand.
        const Vec3 at = hand + (wilted ? Vec3{h.x + 0.04f, h.y - 0.04f, h.z} : h);
        p += ball(at, {0.05f, 0.045f, 0.05f}, blossom);
    }
    p += pair(fan(profiles::leaf(), hand + Vec3{0.03f, 0.07f, 0.0f}, {0.05f, 0.08f, 1}, stems)
                  .turned({0, 0, wilted ? -70.0f : -30.0f}));
    return p;
}

}  // namespace

LookParts makeover(Makeover m, Build b) {
    const Frame& f = frame_of(b);
    // Head pieces are measured in `r` and often placed from `top`, the crown of the head, so they
    // grow with the head.
    const float r = f.head_r, top = f.head_y + r;
    switch (m) {
        case Makeover::Dirt: {
            LookParts p;
            const Color mud = hex(0x6B4E2E);
            // The third number is a side, not a distance: 1 puts the spot on the front, -1 on the
            // back. The loop turns it into the body's depth plus 0.03, and scales heights from a
            // shoulder at 0.635.
            const Vec3 spots[] = {
                {0.05f, 0.56f, 1}, {-0.04f, 0.47f, -1}, {0.02f, 0.33f, -1}, {-0.03f, 0.6f, -1}, {0.04f, 0.4f, 1}};
            for (const Vec3& s : spots)
                p += ball({s.x, s.y * f.shoulder_y / 0.635f, s.z * (f.depth + 0.03f)}, {0.05f, 0.04f, 0.02f}, mud);
            // These offsets lie about 1.05 r from the head's centre, so the smear sits on the skin
            // and is not buried in it.
            p += ball({0.45f * r, f.head_y - 0.3f * r, 0.9f * r}, Vec3{0.3f, 0.2f, 0.1f} * r, mud);
            p += ball({-0.5f * r, f.head_y + 0.3f * r, 0.85f * r}, Vec3{0.22f, 0.16f, 0.1f} * r, mud);
            // Flies buzzing about her head.
            for (const Vec3& fly : {Vec3{0.14f, 0.08f, 0}, Vec3{-0.12f, 0.14f, -0.05f}, Vec3{0.04f, 0.2f, 0.06f},
                                    Vec3{-0.2f, 0.02f, 0.05f}})
                p += ball({fly.x, top + fly.y, fly.z}, {0.02f, 0.016f, 0.02f}, c::ink);
            return p;
        }
        case Makeover::Perfume: {
            LookParts p = makeup(b, hex(0xFF5C8A), hex(0xE01E5A));
            p += stars_around(f, hex(0xFF7EB6), 0.07f);
            p += fan(profiles::heart(), {0.16f, top + 0.06f, -0.1f}, {0.08f, 0.08f, 1}, hex(0xFF5C8A));
            return p;
        }
        case Makeover::Glow: {
            LookParts p = makeup(b, hex(0xFF9E9E), hex(0xF0607A));
            p += stars_around(f, hex(0x9ADCFF), 0.06f);
            for (const Vec3& d : {Vec3{0.14f, 0.7f, -0.12f}, Vec3{-0.16f, 0.55f, -0.12f}, Vec3{0.18f, 0.42f, -0.1f}})
                p += ball({d.x, d.y * f.head_y / 0.8f, d.z}, {0.025f, 0.035f, 0.025f}, hex(0x7FD3FF, 0.8f));
            return p;
        }
        case Makeover::Roses: return bouquet(f, hex(0xE8203F), hex(0x3E9A4A), false);
        case Makeover::Wilted: return bouquet(f, hex(0x8A6A3A), hex(0x7A7A40), true);
        case Makeover::Tiara: {
            LookParts p = {ring({0, top - 0.01f, 0.1f * r}, Vec3{1.3f, 0.12f, 1.1f} * r, c::gold)};
            // Five points, from -0.44 r to 0.44 r across. Each step from the middle lowers them by
            // 0.03 r, and the middle one is also taller.
            for (int i = -2; i <= 2; ++i)
                p += cone({0.22f * r * static_cast<float>(i), top + 0.1f * r - 0.03f * r * std::abs(i), 0.62f * r},
                          Vec3{0.16f, i == 0 ? 0.42f : 0.3f, 0.12f} * r, c::gold);
            p += ball({0, top + 0.08f * r, 0.68f * r}, Vec3{0.16f, 0.16f, 0.1f} * r, hex(0xFF6FA8));
            return p;
        }
        case Makeover::ShowerCap:
            // The cap is 2.5 r wide against a head of 2 r, which leaves room for hair; its top
            // reaches 1.23 r above the head's centre.
            return {ball({0, f.head_y + 0.38f * r, -0.12f * r}, Vec3{2.5f, 1.7f, 2.5f} * r, hex(0xBDE7F5)),
                    ring({0, f.head_y + 0.05f * r, -0.1f * r}, Vec3{2.42f, 0.16f, 2.42f} * r, hex(0x8ECFE8))};
        case Makeover::Crown: {
            LookParts p = {rod({0, top + 0.06f * r, -0.05f * r}, Vec3{1.45f, 0.3f, 1.45f} * r, c::gold)};
            // Point 0 faces forward. The cones start 0.02 r below the band's top edge, so no gap
            // shows. With seven jewels the colours can't alternate all the way round: the first
            // and the last, side by side, are both blue.
            for (int i = 0; i < 7; ++i) {
                const float a = static_cast<float>(i) * 2 * plat::kPi / 7;
                p += cone({0.66f * r * std::sin(a), top + 0.36f * r, -0.05f * r + 0.66f * r * std::cos(a)},
                          Vec3{0.24f, 0.34f, 0.24f} * r, c::gold);
                p += ball({0.72f * r * std::sin(a), top + 0.06f * r, -0.05f * r + 0.72f * r * std::cos(a)},
                          Vec3{0.12f, 0.12f, 0.06f} * r, i % 2 ? hex(0xE8203F) : hex(0x3AA0FF));
            }
            return p;
        }
    }
    return {};
}

// Only the pram and the scooter read the frame, to bring their handles to the hands; the other
// rides are the same for each build.
LookParts ride(Ride which, Build b) {
    const Frame& f = frame_of(b);
    const Color tyre = hex(0x2E2A36), hub = c::metal;
    // A rod stands upright, so the quarter turn about z lays its axle along x. The hub is a tenth
    // wider than the tyre and shows on both sides. To rest on the ground a wheel needs its centre
    // at half its diameter, as with 0.06 and 0.12 on the Segway.
    auto wheel = [&](Vec3 at, float d, float w) {
        return LookParts{rod(at, {d, w, d}, tyre).turned({0, 0, 90}),
                         rod(at, {d * 0.5f, w * 1.1f, d * 0.5f}, hub).turned({0, 0, 90})};
    };
    LookParts p;
    switch (which) {
        case Ride::Segway: {
            p += box({0, 0.04f, 0}, {0.2f, 0.03f, 0.12f}, hex(0x3A3A48));
            p += wheel({0.125f, 0.06f, 0}, 0.12f, 0.035f);
            p += wheel({-0.125f, 0.06f, 0}, 0.12f, 0.035f);
            p += rod({0, 0.25f, 0.08f}, {0.02f, 0.42f, 0.02f}, hub).turned({-8, 0, 0});
            p += rod({0, 0.45f, 0.11f}, {0.022f, 0.2f, 0.022f}, hex(0x3A3A48)).turned({0, 0, 90});
            p += ball({0, 0.045f, 0.065f}, {0.05f, 0.012f, 0.01f}, c::good);
            break;
        }
        case Ride::Pram: {
            // A high bassinet a little to her right, where the baby sits once the
            // ride begins, with its hood at the back, on a frame with four wheels
            // and a handle at her hands.
            const Color body = hex(0x5A8CFF), frame = hex(0x3A3A48);
            // The basket's parts follow this point, but the frame below does not: its x of 0.07
            // and 0.23 and its z of 0.14 and 0.4 are centred on 0.15 and 0.27 by hand. Move them
            // together.
            const Vec3 seat{0.15f, 0.6f, 0.27f};
            p += ball(seat, {0.21f, 0.17f, 0.3f}, body);
            p += ring(seat + Vec3{0, 0.06f, 0}, {0.2f, 0.025f, 0.29f}, c::white);
            p += ball(seat + Vec3{0, 0.08f, -0.1f}, {0.2f, 0.2f, 0.12f}, darker(body, 0.8f));
            for (float x : {0.07f, 0.23f}) {
                // Two rods through one centre, leaning opposite ways, make the crossed legs.
                p += rod({x, 0.32f, 0.27f}, {0.018f, 0.56f, 0.018f}, frame).turned({28, 0, 0});
                p += rod({x, 0.32f, 0.27f}, {0.018f, 0.56f, 0.018f}, frame).turned({-28, 0, 0});
                for (float z : {0.14f, 0.4f}) p += wheel({x, 0.055f, z}, 0.11f, 0.025f);
            }
            p += pair(rod({0.1f, f.hand_y + 0.08f, 0.12f}, {0.016f, 0.26f, 0.016f}, frame).turned({-55, 0, 0}));
            p += rod({0, f.hand_y + 0.01f, 0.03f}, {0.024f, 0.26f, 0.024f}, frame).turned({0, 0, 90});
            break;
        }
        case Ride::RacingCar: {
            const Color red = hex(0xE8322F);
            p += box({0, 0.12f, 0.02f}, {0.42f, 0.14f, 0.7f}, red);
            p += wedge({0, 0.14f, 0.47f}, {0.36f, 0.1f, 0.22f}, red);
            p += box({0, 0.2f, -0.2f}, {0.3f, 0.1f, 0.22f}, darker(red, 0.8f));
            p += box({0, 0.32f, -0.36f}, {0.46f, 0.03f, 0.1f}, c::ink);
            p += pair(box({0.14f, 0.25f, -0.36f}, {0.02f, 0.12f, 0.04f}, c::ink));
            for (float z : {-0.24f, 0.3f}) {
                // The wheel's inner face, 0.25 less 0.04, just meets the body's side at 0.21.
                p += wheel({0.25f, 0.1f, z}, 0.2f, 0.08f);
                p += wheel({-0.25f, 0.1f, z}, 0.2f, 0.08f);
            }
            p += ring({0, 0.3f, 0.2f}, {0.12f, 0.03f, 0.12f}, c::ink).turned({70, 0, 0});
            // Set 0.002 outside the body's side so that the red does not hide it.
            p += pair(disc({0.212f, 0.13f, 0.05f}, {0.001f, 0.1f, 0.1f}, c::white).turned({0, 0, 90}));
            break;
        }
        case Ride::Scooter: {
            const Color deck = hex(0x3FB8E0);
            p += box({0, 0.05f, 0}, {0.1f, 0.025f, 0.36f}, deck);
            p += wheel({0, 0.035f, 0.2f}, 0.07f, 0.03f);
            p += wheel({0, 0.035f, -0.18f}, 0.07f, 0.03f);
            // Length and centre both follow the hand. With the hand at 0.4 the stem is 0.42 long
            // about y 0.245, and its 12 degree lean brings the top to about y 0.45, z 0.146, where
            // the handlebar crosses.
            p += rod({0, (f.hand_y + 0.05f) / 2 + 0.02f, 0.19f}, {0.02f, f.hand_y + 0.02f, 0.02f}, hub)
                     .turned({-12, 0, 0});
            p += rod({0, f.hand_y + 0.06f, 0.14f}, {0.022f, 0.24f, 0.022f}, deck).turned({0, 0, 90});
            break;
        }
        case Ride::Skateboard: {
            p += box({0, 0.04f, 0}, {0.12f, 0.018f, 0.42f}, hex(0xFFC83D));
            p += box({0, 0.05f, 0}, {0.1f, 0.004f, 0.3f}, hex(0xFF6B6B));
            // One wide roller per axle stands for two wheels: at 0.13 it sticks out 0.005 on each
            // side of the deck.
            for (float z : {-0.14f, 0.14f}) p += wheel({0, 0.018f, z}, 0.035f, 0.13f);
            break;
        }
    }
    return p;
}

LookParts wings() {
    const Color feathers = c::white, tips = hex(0xD8ECFF);
    LookParts p;
    // Each wing a fan of the feather outline from its root at the anchor, a smaller
    // layer over it, both turned a little back.
    for (float side : {1.0f, -1.0f}) {
        // The feather outline runs along +x, so the left wing is turned half round. With the 14
        // degrees the yaws are 14 and 166, and both wings sweep back towards -z.
        const float flip = side > 0 ? 0 : 180;
        p += fan(profiles::feather(), {side * 0.04f, 0.05f, 0}, {0.7f, 0.8f, 1}, tips)
                 .turned({0, flip + side * 14, 12 * side});
        // Shifted by 0.01 in z so that the two layers do not lie in one plane.
        p += fan(profiles::feather(), {side * 0.04f, 0.08f, -0.01f}, {0.5f, 0.55f, 1}, feathers)
                 .turned({0, flip + side * 14, 12 * side});
    }
    return p;
}

LookParts halo() { return {ring({0, 0, 0}, {0.16f, 0.03f, 0.16f}, c::gold)}; }

// Placed on the figure itself, just below the shoulders and 0.02 behind the back, so the build is
// needed for the position; the wings' size is fixed.
LookParts little_wings(Build b) {
    const Frame& f = frame_of(b);
    LookParts p;
    for (float side : {1.0f, -1.0f})
        p += fan(profiles::feather(), {side * 0.04f, f.shoulder_y - 0.02f, -f.depth - 0.02f}, {0.5f, 0.5f, 1}, c::white)
                 .turned({0, side > 0 ? 10.0f : 190.0f, 0});
    return p;
}

}  // namespace content::looks
