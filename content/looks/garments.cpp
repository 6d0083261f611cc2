// Garments: a top and a bottom cut to the frame of the build they are worn on,
// a little outside its skin so that they cover it, with the details that tell
// one from another at a glance from behind (the camera follows her).
#include <algorithm>
#include <cmath>

#include "content/looks/figures.h"

namespace content::looks {

namespace c = colours;

namespace {

// Details have to stand out further than this, or the cloth would hide them.
constexpr float kOver = 0.01f;  // how far cloth stands off the skin

// The body from the shoulders down to `bottom`, a little wider than the skin.
LookParts shell(const Frame& f, float bottom, Color colour) {
    // The pill rises 0.025 above this line, to shoulder_y + 0.04, and so covers the skin's torso,
    // which ends at shoulder_y + 0.025. It also hangs 0.025 below `bottom`, which helps it overlap
    // the garment's lower half.
    const float top = f.shoulder_y + 0.015f;
    LookParts p = {pill({0, (top + bottom) / 2, 0},
                        {2 * (f.torso_half + kOver), top - bottom + 0.05f, 2 * (f.depth + kOver)}, colour)};
    // Each factor is larger than the one body() uses for the bare belly (2, 1.9, 1.8), so the
    // cloth encloses it: 0.106 against 0.1 in half width for the Pregnant build.
    if (f.belly.z > 0) p += ball(f.belly, Vec3{2.12f, 2.0f, 1.95f} * f.belly_r, colour);
    return p;
}

// `puff` widens the sleeve as a multiple of the arm's radius, with a small fixed gap on top: a Tee
// at 1.35 on a Woman gives 0.0384 round an arm of 0.024. The tilt has to match the arm's in
// body().
LookParts sleeves(const Frame& f, float down_to, float puff, Color colour) {
    const float top = f.shoulder_y - f.arm_r + 0.01f;
    const float r = f.arm_r * puff + kOver * 0.6f;
    return pair(
        pill({f.arm_x, (top + down_to) / 2, 0}, {2 * r, top - down_to + 2 * r, 2 * r}, colour).turned({0, 0, 5}));
}

// A skirt turned about the body from the waist down to its hem, spreading by `flare`.
LookParts skirt(const Frame& f, float hem, float flare, Color colour) {
    // The hem has to lie below this top, since heights are divided by the span between them.
    const float top = f.waist_y + 0.01f, span = top - hem;
    const float top_r = f.waist_half + kOver, hip_r = f.hip_half + 1.4f * kOver;
    // The hem is kept at least as wide as the hips. With hem 0.24 and flare 0.45 on a Woman, span
    // is 0.26 and hip_r 0.094, so hem_r is 0.094 + 0.02 + 0.082 = 0.196.
    const float hem_r = std::max(hip_r, hip_r + 0.02f + flare * span * 0.7f);
    const float w = 2 * hem_r;
    // Maps a height to the profile's own scale, 0.5 at the waist and -0.5 at the hem. In the same
    // example the hips at 0.42 map to 0.19.
    auto at = [&](float y) { return (y - (top + hem) / 2) / span; };
    // A hem above the hips would put this point below the end of the profile. The limits keep it
    // inside, and leave room for the middle point between -0.49 and hip - 0.01, so the heights
    // always run downward.
    const float hip = std::clamp(at(f.hip_y), -0.45f, 0.45f);
    const float mid_y = (f.hip_y + hem) / 2, mid_r = hip_r + (hem_r - hip_r) * 0.45f;
    // Radii are divided by the full width, so the hem comes out at 0.5. The outline starts on the
    // axis, which closes the top, and stops at the hem, which leaves the skirt open below.
    auto profile = plat::make_profile({{0, 0.5f},
                                       {top_r / w, 0.5f},
                                       {hip_r / w, hip},
                                       {mid_r / w, std::clamp(at(mid_y), -0.49f, hip - 0.01f)},
                                       {0.5f, -0.5f}});
    // Flattens the skirt front to back roughly as the torso is, but never deeper than wide: about
    // 0.91 of the width for a Man, the full width for the Pregnant build.
    const float depth = w * std::min(1.0f, (f.depth + kOver) / (f.torso_half + kOver) + 0.2f);
    return {lathe(profile, {0, (top + hem) / 2, 0}, {w, span, depth}, colour)};
}

LookParts trousers(const Frame& f, float bottom, float width, Color colour) {
    const float top = f.hip_y + 0.03f, r = f.leg_r * width + kOver;
    LookParts p = pair(pill({f.leg_x, (top + bottom) / 2, 0}, {2 * r, top - bottom + 2 * r, 2 * r}, colour));
    // Joins the two separate legs across the hips and closes the gap under the top.
    p += ball({0, f.hip_y + 0.02f, 0}, {2 * (f.hip_half + kOver), 0.12f, 2 * (f.depth + kOver)}, colour);
    return p;
}

}  // namespace

// Returns the clothes alone, to be added to a body() of the same build. Top, bottom and detail are
// chosen independently, and each may be None.
LookParts garment(Build b, const Garment& g) {
    const Frame& f = frame_of(b);
    // Bottom::None counts as a dress too, so a Bodice or Tee without a bottom stops at the waist:
    // 0.48 on a Woman, against 0.41 over trousers. Jacket, Hoodie, Coat and Romper set their own
    // lower edge near the hips instead.
    const bool dress = g.bottom == Bottom::Skirt || g.bottom == Bottom::None;
    // Tops end at the waist over a skirt, at the hips over trousers.
    const float top_bottom = dress ? f.waist_y - 0.01f : f.hip_y - 0.01f;
    LookParts p;
    switch (g.top) {
        case Top::None: break;
        case Top::Bodice: p += shell(f, top_bottom, g.main); break;
        case Top::Tee:
            p += shell(f, top_bottom, g.main);
            p += sleeves(f, f.shoulder_y - 0.09f, 1.35f, g.main);
            break;
        case Top::Sleeved:
            p += shell(f, top_bottom, g.main);
            p += sleeves(f, f.hand_y + 0.035f, 1.15f, g.main);
            break;
        case Top::Jacket:
            p += shell(f, f.hip_y - 0.03f, g.main);
            p += sleeves(f, f.hand_y + 0.035f, 1.2f, g.main);
            // Lapels open on a shirt of the trim colour.
            p += box({0, f.shoulder_y - 0.07f, f.depth + 0.014f}, {f.torso_half * 0.7f, 0.11f, 0.01f}, c::white);
            p += pair(box({f.torso_half * 0.45f, f.shoulder_y - 0.06f, f.depth + 0.016f},
                          {f.torso_half * 0.35f, 0.12f, 0.01f}, darker(g.main, 0.8f))
                          .turned({0, 0, -14}));
            break;
        case Top::Hoodie:
            p += shell(f, f.hip_y - 0.02f, g.main);
            p += sleeves(f, f.hand_y + 0.03f, 1.45f, g.main);
            p += ball({0, f.shoulder_y + 0.02f, -f.depth - 0.03f}, Vec3{1.3f, 0.8f, 0.7f} * f.head_r,
                      darker(g.main, 0.9f));
            p += box({0, f.waist_y - 0.03f, f.depth + 0.015f}, {f.torso_half * 1.1f, 0.06f, 0.01f},
                     darker(g.main, 0.85f));
            break;
        case Top::Coat:
            p += shell(f, f.hip_y - 0.02f, g.main);
            p += sleeves(f, f.hand_y + 0.03f, 1.25f, g.main);
            // Both maxima are lower limits: a coat ends no lower than 0.02 under the knee and
            // flares by at least 0.08. The bottom is still added beneath it.
            p += skirt(f, std::max(g.hem, f.knee_y - 0.02f), std::max(g.flare, 0.08f), g.main);
            break;
        case Top::Romper:
            p += shell(f, f.hip_y - 0.04f, g.main);
            p += sleeves(f, f.hand_y + 0.04f, 1.3f, g.main);
            // Sized by hip height instead of fixed lengths, from 0.15 to 0.95 of it, so it also
            // suits a Baby's short legs. The romper brings its own legs and so goes with
            // Bottom::None.
            p +=
                pair(pill({f.leg_x, f.hip_y * 0.55f, 0}, Vec3{2.5f * f.leg_r, f.hip_y * 0.8f, 2.5f * f.leg_r}, g.main));
            break;
        case Top::Bib:
            // The colours swap roles for a bib: the shirt takes the second colour, while the bib,
            // its straps and the trousers below share the main one.
            p += shell(f, top_bottom, g.second);
            p += sleeves(f, f.shoulder_y - 0.09f, 1.35f, g.second);
            p += box({0, f.waist_y + 0.04f, f.depth + 0.016f}, {f.torso_half * 1.2f, 0.12f, 0.012f}, g.main);
            // Each strap is a single box, deeper than the body, so it shows at both front and
            // back.
            p += pair(box({f.torso_half * 0.5f, f.shoulder_y - 0.04f, 0}, {0.02f, 0.03f, 2 * f.depth + 0.04f}, g.main));
            break;
    }
    // A top over trousers, or a dress's top, with its bottom.
    const Color below = g.top == Top::Bib ? g.main : g.second;
    switch (g.bottom) {
        // A skirt takes the second colour, so a dress of one colour passes it as both main and
        // second, as Person::Honeymoon does.
        case Bottom::Skirt: p += skirt(f, g.hem, g.flare, below); break;
        case Bottom::Trousers: p += trousers(f, 0.035f, 1.25f, below); break;
        case Bottom::Baggy: p += trousers(f, 0.03f, 1.75f, below); break;
        case Bottom::Shorts: p += trousers(f, f.knee_y + 0.05f, 1.45f, below); break;
        case Bottom::None: break;
    }
    // Just outside the cloth, by 0.006: on a Woman 0.081, where the shell's surface is at 0.075.
    const float front = f.depth + kOver + 0.006f, back = -front;
    switch (g.detail) {
        case Detail::None: break;
        case Detail::Belt:
            p += ring({0, f.waist_y, 0}, {2 * (f.waist_half + 0.02f), 0.03f, 2 * (f.depth + 0.018f)}, g.trim);
            break;
        case Detail::Bow:
            // Tied at the back, where the camera behind her sees it.
            p += pair(
                ball({0.035f, f.waist_y + 0.005f, back - 0.012f}, {0.06f, 0.045f, 0.025f}, g.trim).turned({0, 0, 25}));
            p += ball({0, f.waist_y, back - 0.015f}, {0.025f, 0.025f, 0.025f}, g.trim);
            p += ring({0, f.waist_y, 0}, {2 * (f.waist_half + 0.016f), 0.018f, 2 * (f.depth + 0.014f)}, g.trim);
            break;
        case Detail::Stripes:
            for (int i = 0; i < 3; ++i) {
                const float y = f.shoulder_y - 0.05f - 0.045f * static_cast<float>(i + 1);
                p += ring({0, y, 0}, {2 * (f.torso_half + kOver + 0.006f), 0.018f, 2 * (f.depth + kOver + 0.006f)},
                          g.trim);
            }
            break;
        case Detail::Stains:
            // Here z is no distance: its sign picks front or back, while x and y are offsets from
            // a point just above the waist.
            for (const Vec3 at : {Vec3{0.03f, -0.02f, 1}, Vec3{-0.04f, 0.05f, -1}, Vec3{0.01f, -0.09f, -1}})
                p += ball({at.x, f.waist_y + 0.06f + at.y, at.z > 0 ? front : back}, {0.045f, 0.035f, 0.012f},
                          darker(g.main, 0.55f));
            break;
        case Detail::Patches:
            p += box({-0.035f, f.waist_y + 0.08f, back}, {0.05f, 0.05f, 0.01f}, g.trim).turned({0, 0, 12});
            p += box({f.leg_x, f.knee_y, -f.leg_r * 1.5f - kOver}, {0.045f, 0.045f, 0.01f}, g.trim).turned({0, 0, -10});
            break;
        case Detail::Buttons:
            for (int i = 0; i < 3; ++i)
                p += ball({0, f.shoulder_y - 0.08f - 0.05f * static_cast<float>(i), front}, {0.016f, 0.016f, 0.01f},
                          g.trim);
            break;
        case Detail::Tie:
            // Set at depth + 0.022, so its face passes the Jacket's lapels, which reach depth +
            // 0.021; flush with `front`, it would sink into them.
            p += box({0, f.shoulder_y - 0.11f, front + 0.006f}, {0.024f, 0.13f, 0.008f}, g.trim);
            p += ball({0, f.shoulder_y - 0.035f, front + 0.008f}, {0.028f, 0.024f, 0.012f}, g.trim);
            break;
        case Detail::Sparkles:
            // Heights are written for a shoulder at 0.635 and rescaled to the build's own: 0.56
            // becomes about 0.44 on a Toddler, whose shoulder is at 0.50. As with the stains, z
            // only picks the side.
            for (const Vec3 at : {Vec3{0.05f, 0.56f, -1}, Vec3{-0.06f, 0.5f, -1}, Vec3{0.0f, 0.44f, -1},
                                  Vec3{0.07f, 0.36f, -1}, Vec3{-0.05f, 0.3f, 1}})
                p +=
                    fan(profiles::star(), {at.x, at.y * f.shoulder_y / 0.635f, at.z > 0 ? front + 0.02f : back - 0.03f},
                        {0.05f, 0.05f, 1}, g.trim);
            break;
        case Detail::Collar:
            p += ring({0, f.shoulder_y + 0.01f, 0}, {f.head_r * 0.75f, 0.025f, f.head_r * 0.7f}, g.trim);
            break;
        // The train has one fixed size for all builds, reaching from just in front of the pivot to
        // 0.42 behind it.
        case Detail::Train:
            // The gown trails on the ground behind her, and a sash marks the waist.
            p += ball({0, 0.012f, -0.2f}, {0.32f, 0.024f, 0.44f}, g.main);
            p += ring({0, f.waist_y, 0}, {2 * (f.waist_half + 0.018f), 0.025f, 2 * (f.depth + 0.016f)}, g.trim);
            break;
        case Detail::Lace:
            // Repeats the hem width worked out in skirt(), so a change to the flare there has to
            // be made here too. With hem 0.22 and flare 0.5 on a Woman the band's radius is
            // 0.2095, against 0.212 for the skirt at its very edge.
            p += ring({0, g.hem + 0.012f, 0},
                      {2 * (f.hip_half + 0.035f + g.flare * (f.waist_y - g.hem) * 0.7f), 0.03f,
                       2 * (f.hip_half + 0.035f + g.flare * (f.waist_y - g.hem) * 0.7f) * 0.9f},
                      g.trim);
            break;
    }
    return p;
}

}  // namespace content::looks
