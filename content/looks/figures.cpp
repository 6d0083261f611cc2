/*
 * Turns a build, a style and some colours into a list of coloured primitive shapes for a figure
 * about one unit tall. The shape functions read their proportions from one constant table, so
 * parts made separately for the same build line up with each other. person() runs the whole path:
 * it picks the build, lays down the bare body, then appends the garment, hair and shoes made for
 * that same build. head() differs in its coordinates: it works about the head's own centre, and
 * body() lifts it into place. Nothing is kept between calls.
 */
#include "content/looks/figures.h"

#include <array>
#include <cmath>

namespace content::looks {

namespace c = colours;

namespace {

// One row per build, in the order of the enum.
constexpr std::array<Frame, 7> kFrames = {{
    // head_y head_r  shoulder torso depth  waist  half   hip   half   knee  leg_x leg_r  arm_x arm_r hand
    {0.80f, 0.125f, 0.635f, 0.085f, 0.065f, 0.49f, 0.06f, 0.42f, 0.08f, 0.22f, 0.042f, 0.03f, 0.11f, 0.024f, 0.39f},
    {0.80f,
     0.125f,
     0.635f,
     0.085f,
     0.07f,
     0.49f,
     0.08f,
     0.42f,
     0.085f,
     0.22f,
     0.044f,
     0.03f,
     0.115f,
     0.024f,
     0.39f,
     {0, 0.47f, 0.075f},
     0.1f},
    {0.82f, 0.115f, 0.66f, 0.11f, 0.075f, 0.50f, 0.085f, 0.43f, 0.085f, 0.23f, 0.05f, 0.036f, 0.14f, 0.03f, 0.40f},
    {0.79f, 0.14f, 0.61f, 0.08f, 0.062f, 0.47f, 0.058f, 0.41f, 0.072f, 0.21f, 0.04f, 0.03f, 0.105f, 0.024f, 0.38f},
    {0.76f, 0.165f, 0.57f, 0.085f, 0.07f, 0.44f, 0.07f, 0.38f, 0.078f, 0.19f, 0.042f, 0.034f, 0.11f, 0.028f, 0.36f},
    {0.72f, 0.2f, 0.50f, 0.10f, 0.09f, 0.38f, 0.095f, 0.32f, 0.095f, 0.15f, 0.05f, 0.045f, 0.125f, 0.036f, 0.31f},
    {0.70f, 0.24f, 0.44f, 0.14f, 0.12f, 0.32f, 0.13f, 0.25f, 0.13f, 0.10f, 0.07f, 0.06f, 0.17f, 0.05f, 0.26f},
}};

}  // namespace

// The enum value is the row number, with no range check, so the rows must stay in the order of
// Build and a new build needs its own row. Build::Kid is 4 and reads the fifth row, whose head_y
// is 0.76. The reference is to constant data and stays valid for the whole run.
const Frame& frame_of(Build b) { return kFrames[static_cast<std::size_t>(b)]; }

// Every offset and size is a multiple of the head radius about the origin, so one face fits all
// builds. Sizes are full widths: a Woman's radius of 0.125 gives a head 0.25 wide.
LookParts head(Build b, Color skin) {
    const Frame& f = frame_of(b);
    const float r = f.head_r;
    const Color cheek = mix(skin, c::blush, 0.35f);
    LookParts p = {ball({0, 0, 0}, {2 * r, 1.96f * r, 1.92f * r}, skin)};
    // Two dark oval eyes with a glint, a small mouth, the faintest blush; ears at the sides.
    p += pair(ball({0.36f * r, 0.04f * r, 0.86f * r}, {0.22f * r, 0.32f * r, 0.14f * r}, c::ink));
    // The front of the eye lies at 0.86r + 0.07r = 0.93r. The glint is centred on that depth, so
    // half of it stands out of the eye; moved further back, it would sink into the dark oval.
    p += pair(ball({0.31f * r, 0.12f * r, 0.93f * r}, {0.07f * r, 0.07f * r, 0.04f * r}, c::white));
    p += ball({0, -0.42f * r, 0.88f * r}, {0.24f * r, 0.08f * r, 0.08f * r}, mix(c::lips, skin, 0.45f));
    // Seen from the head's centre, x 0.56r and z 0.76r lie about 36 degrees round from straight
    // ahead. The turn by 36 lays the flat patch along the curve of the head, so position and angle
    // have to change together.
    p += pair(ball({0.56f * r, -0.22f * r, 0.76f * r}, {0.26f * r, 0.13f * r, 0.07f * r}, cheek).turned({0, 36, 0}));
    // The ears reach from 0.88r to 1.06r, so they are rooted in the head, whose side is at r, and
    // show 0.06r beyond it.
    p += pair(ball({0.97f * r, 0, 0}, {0.18f * r, 0.3f * r, 0.16f * r}, skin));
    return p;
}

// Callers that want raised legs pass false for with_legs and add legs() themselves with on_heels
// set; leaving it true would give the figure a second, flat pair.
LookParts body(Build b, Color skin, bool with_legs) {
    const Frame& f = frame_of(b);
    LookParts p = placed(head(b, skin), 1, {0, f.head_y, 0});
    // The neck ends inside both its neighbours: 0.02 under the shoulder line, and 0.8 of a radius
    // below the head's centre, where the head itself reaches down 0.98. For a Woman that is 0.615
    // to 0.70, and the extra 0.02 of length adds 0.01 at each end.
    const float neck_bottom = f.shoulder_y - 0.02f, neck_top = f.head_y - f.head_r * 0.8f;
    p += rod({0, (neck_bottom + neck_top) / 2, 0}, {f.head_r * 0.42f, neck_top - neck_bottom + 0.02f, f.head_r * 0.4f},
             skin);
    // The added 0.05 carries the torso 0.025 past the shoulders and past the hips, where it
    // overlaps the tops of the legs. The clothes in garments.cpp are measured to cover this
    // overshoot.
    const float torso_h = f.shoulder_y - f.hip_y + 0.05f;
    p += pill({0, (f.shoulder_y + f.hip_y) / 2, 0}, {2 * f.torso_half, torso_h, 2 * f.depth}, skin);
    // A z of 0 means the build has no belly. Only the Pregnant row sets one, at z 0.075 with a
    // radius of 0.1.
    if (f.belly.z > 0) p += ball(f.belly, Vec3{2, 1.9f, 1.8f} * f.belly_r, skin);
    // The length includes one arm radius of rounding beyond each end, so before the tilt the arm's
    // top comes out exactly at shoulder_y. For a Woman, arm_top is 0.611 and the length 0.269;
    // centred on 0.5005, it tops out at 0.635.
    const float arm_top = f.shoulder_y - f.arm_r, arm_len = arm_top - f.hand_y + 2 * f.arm_r;
    // Sleeves are tilted by the same 5 degrees about the same arm_x. Changing the tilt here alone
    // would push the arms through the cloth.
    p +=
        pair(pill({f.arm_x, (arm_top + f.hand_y) / 2, 0}, {2 * f.arm_r, arm_len, 2 * f.arm_r}, skin).turned({0, 0, 5}));
    // The tilt carries the lower end of the arm outward, so the hand sits 0.012 further out than
    // arm_x to meet it.
    p += pair(ball({f.arm_x + 0.012f, f.hand_y - 0.01f, 0.004f}, Vec3{2.3f, 2.5f, 2.3f} * f.arm_r, skin));
    if (with_legs) p += legs(b, skin, false);
    return p;
}

// Heels lift only the lower end of the leg, from 0.02 to 0.05. The hips stay where they are, so
// the leg gets shorter, the figure no taller, and clothes hung from the frame still fit.
LookParts legs(Build b, Color skin, bool on_heels) {
    const Frame& f = frame_of(b);
    const float lift = on_heels ? 0.03f : 0.0f;
    const float top = f.hip_y + 0.02f, bottom = 0.02f + lift;
    return pair(pill({f.leg_x, (top + bottom) / 2, 0}, {2 * f.leg_r, top - bottom + 2 * f.leg_r, 2 * f.leg_r}, skin));
}

// Unlike head(), this works in the figure's frame with head_y added, so it goes straight on top of
// a body().
LookParts makeup(Build b, Color cheeks, Color lips) {
    const Frame& f = frame_of(b);
    const float r = f.head_r, y = f.head_y;
    LookParts p =
        pair(ball({0.55f * r, y - 0.2f * r, 0.8f * r}, {0.34f * r, 0.2f * r, 0.1f * r}, cheeks).turned({0, 36, 0}));
    // Wider than the mouth drawn by head() (0.3r against 0.24r) and further forward (front at
    // 0.95r against 0.92r), so it covers that mouth instead of mingling with it.
    p += ball({0, y - 0.42f * r, 0.9f * r}, {0.3f * r, 0.12f * r, 0.1f * r}, lips);
    // Lashes: a dark line along the top of each eye with a flick at its outer corner.
    p +=
        pair(box({0.37f * r, y + 0.19f * r, 0.87f * r}, {0.26f * r, 0.045f * r, 0.05f * r}, c::ink).turned({0, 22, 0}));
    // The eye spans x 0.25r to 0.47r and the lash line ends at 0.50r. This piece runs from about
    // 0.46r to 0.58r, so it joins the line and carries on past the eye.
    p += pair(box({0.52f * r, y + 0.22f * r, 0.8f * r}, {0.12f * r, 0.04f * r, 0.05f * r}, c::ink).turned({0, 30, 35}));
    return p;
}

// Works in the figure's frame, with the head's centre at y, and measures everything in head radii
// from there.
LookParts hair(Build b, Hair style, Color colour) {
    const Frame& f = frame_of(b);
    const float r = f.head_r, y = f.head_y;
    const Color shine = mix(colour, c::white, 0.3f), dull = darker(colour, 0.8f);
    // The cap over the crown and the back of the head, and the fringe over the forehead, leave the face clear.
    const LookParts cap = {ball({0, y + 0.12f * r, -0.28f * r}, {2.16f * r, 2.14f * r, 2.1f * r}, colour),
                           ball({0, y + 0.6f * r, 0.48f * r}, {1.84f * r, 0.72f * r, 1.0f * r}, colour)};
    // Most styles add to this cap. Short, Slick and Tuft assign p anew and drop it, so anything
    // appended before the switch would be lost for those three.
    LookParts p = cap;
    switch (style) {
        case Hair::Ponytail:
            p += ring({0, y + 0.05f * r, -1.12f * r}, {0.42f * r, 0.16f * r, 0.42f * r}, c::button);
            p += ball({0, y - 0.05f * r, -1.22f * r}, {0.62f * r, 0.62f * r, 0.62f * r}, colour);
            // A turn of 172 degrees is 8 short of upside down, so the tail hangs with a slight
            // slant.
            p += cone({0, y - 0.72f * r, -1.3f * r}, {0.6f * r, 1.3f * r, 0.5f * r}, colour).turned({172, 0, 0});
            break;
        case Hair::Bun:
            p += ball({0, y + 1.02f * r, -0.3f * r}, {0.92f * r, 0.86f * r, 0.92f * r}, colour);
            p += ring({0, y + 0.78f * r, -0.28f * r}, {0.7f * r, 0.14f * r, 0.7f * r}, dull);
            break;
        // Runs from 0.43r above the head's centre to 1.87r below it. On a Woman that ends near
        // 0.57, below her shoulders at 0.635.
        case Hair::Long: p += pill({0, y - 0.72f * r, -0.62f * r}, {2.0f * r, 2.3f * r, 0.7f * r}, colour); break;
        case Hair::Messy:
            // Tuft centres in head radii. The two in front of the centre (z above 0) sit at
            // heights 0.7 and 0.8 and reach down to 0.5 at the lowest, clear of the eyes, which
            // end at 0.2.
            for (const Vec3 at : {Vec3{0.7f, 0.7f, 0.1f}, Vec3{-0.8f, 0.5f, -0.2f}, Vec3{0.2f, 1.0f, -0.5f},
                                  Vec3{-0.3f, 0.8f, 0.6f}, Vec3{0.9f, -0.2f, -0.5f}, Vec3{-0.9f, -0.3f, -0.4f},
                                  Vec3{0.1f, 0.2f, -1.15f}, Vec3{0.5f, -0.6f, -0.9f}, Vec3{-0.5f, -0.7f, -0.9f}})
                p += ball({at.x * r, y + at.y * r, at.z * r}, Vec3{0.72f, 0.6f, 0.68f} * r, dull);
            break;
        case Hair::Salon:
            // A neat, glossy sweep that curls in at the jaw, with its shine.
            p += pair(
                pill({0.86f * r, y - 0.45f * r, -0.12f * r}, {0.5f * r, 1.5f * r, 0.9f * r}, colour).turned({0, 0, 8}));
            p += pill({0, y - 0.5f * r, -0.75f * r}, {1.7f * r, 1.5f * r, 0.6f * r}, colour);
            // Not mirrored by pair(): the highlight lies on one side, as if the light fell from
            // there.
            p += ball({-0.35f * r, y + 0.85f * r, 0.1f * r}, {0.7f * r, 0.3f * r, 0.9f * r}, shine);
            break;
        case Hair::Updo:
            p += ball({0, y + 0.92f * r, -0.45f * r}, {1.0f * r, 0.9f * r, 1.0f * r}, colour);
            for (int i = 0; i < 6; ++i) {
                const float a = static_cast<float>(i) * plat::kPi / 3;
                // Six beads, 60 degrees apart, circle the middle of the bun. Their ring of 0.52r
                // is just wider than the bun's half width of 0.5r, so each bead shows half outside
                // it.
                p += ball({0.52f * r * std::sin(a), y + 0.92f * r, -0.45f * r + 0.52f * r * std::cos(a)},
                          Vec3{0.16f, 0.16f, 0.16f} * r, c::white);
            }
            break;
        case Hair::Frizz:
            // Dull and sticking out everywhere: tufts all round the cap.
            for (int i = 2; i < 11; ++i) {  // all round but over the face
                // Angle 0 faces forward and each step is 30 degrees. Running i from 2 to 10 covers
                // 60 to 300 degrees and leaves out -30, 0 and 30, where the tufts would hang over
                // the face.
                const float a = static_cast<float>(i) * 2 * plat::kPi / 12;
                // Staggers the heights in a cycle of three: i = 2, 3, 4 give 0.5, 0 and 0.25, so
                // neighbouring tufts do not form an even band.
                const float up = static_cast<float>(i % 3) * 0.25f;
                p += ball({1.02f * r * std::sin(a), y + (0.15f + up) * r, 1.02f * r * std::cos(a) - 0.32f * r},
                          Vec3{0.7f, 0.55f, 0.7f} * r, i % 2 ? dull : colour);
            }
            // Five spikes from x -0.8r to 0.8r, turned 44, 22, 0, -22 and -44 degrees, so they fan
            // outward from an upright one in the middle.
            for (int i = 0; i < 5; ++i)
                p += cone({(static_cast<float>(i) - 2) * 0.4f * r, y + 1.05f * r, -0.3f * r},
                          Vec3{0.3f, 0.6f, 0.3f} * r, dull)
                         .turned({0, 0, (static_cast<float>(i) - 2) * -22});
            break;
        case Hair::Bob:
            // The sides hang to 0.9r below the head's centre, just short of the chin at 0.98r.
            p += pair(pill({0.88f * r, y - 0.3f * r, -0.15f * r}, {0.46f * r, 1.2f * r, 1.0f * r}, colour));
            p += pill({0, y - 0.35f * r, -0.8f * r}, {1.8f * r, 1.2f * r, 0.55f * r}, colour);
            break;
        case Hair::Short:
            // Replaces the cap with a smaller one that ends 0.75r below the head's centre instead
            // of 0.95r, which bares more of the nape.
            p = {ball({0, y + 0.2f * r, -0.2f * r}, {2.1f * r, 1.9f * r, 2.06f * r}, colour),
                 ball({0, y + 0.66f * r, 0.5f * r}, {1.7f * r, 0.5f * r, 0.9f * r}, colour)};
            break;
        case Hair::Slick:
            p = {ball({0, y + 0.22f * r, -0.2f * r}, {2.1f * r, 1.9f * r, 2.06f * r}, colour),
                 ball({0.2f * r, y + 0.78f * r, 0.45f * r}, {1.6f * r, 0.45f * r, 1.0f * r}, colour),
                 ball({0.35f * r, y + 0.95f * r, 0.3f * r}, {0.6f * r, 0.18f * r, 0.7f * r}, shine)};
            break;
        case Hair::Tuft:
            // Replaces the cap as well, so apart from this one lock the head is bald.
            p = {cone({0, y + 1.02f * r, 0.15f * r}, Vec3{0.3f, 0.4f, 0.3f} * r, colour).turned({20, 0, 0})};
            break;
        case Hair::Curly:
            for (int i = 0; i < 10; ++i) {
                // Ten curls, 36 degrees apart. The cos(2a) term lifts them at front and back and
                // lowers them at the sides: 0.7r high at angle 0, over the forehead, but about
                // 0.07r at 72 degrees, beside the ears.
                const float a = static_cast<float>(i) * 2 * plat::kPi / 10;
                p += ball({0.9f * r * std::sin(a), y + 0.35f * r + 0.35f * r * std::cos(2 * a),
                           -0.2f * r + 0.9f * r * std::cos(a) * 0.85f},
                          Vec3{0.6f, 0.6f, 0.6f} * r, colour);
            }
            break;
    }
    return p;
}

// Widths and lengths follow the leg radius (a Woman's shoe is 0.072 wide and 0.126 long), but
// heights are fixed fractions of the figure. A boot shaft ends at 0.18 on any build: under a Man's
// knee at 0.23, above a Toddler's at 0.15.
LookParts shoes(Build b, Shoe style, Color colour) {
    const Frame& f = frame_of(b);
    const float x = f.leg_x, w = 2.4f * f.leg_r, len = 4.2f * f.leg_r;
    const Color sole = darker(colour, 0.6f);
    LookParts p;
    switch (style) {
        case Shoe::Flats:
            p += pair(ball({x, 0.016f, 0.3f * f.leg_r}, {w, 0.036f, len}, colour));
            p += pair(ball({x, 0.03f, 0.3f * f.leg_r + len * 0.4f}, {0.35f * w, 0.02f, 0.2f * w}, c::white));
            break;
        // Meant for legs() with on_heels set, which ends the leg 0.03 higher; the legs that body()
        // adds stand flat.
        case Shoe::Heels:
            // The heel raised on a spike, the sole sloping down to the toe.
            p += pair(wedge({x, 0.03f, 0.4f * f.leg_r}, {w, 0.05f, len}, colour));
            p += pair(rod({x, 0.02f, 0.4f * f.leg_r - len * 0.42f}, {0.3f * w, 0.045f, 0.3f * w}, sole));
            p += pair(ball({x, 0.016f, 0.4f * f.leg_r + len * 0.34f}, {w, 0.03f, 0.4f * len}, colour));
            break;
        case Shoe::Boots:
            p += pair(rod({x, 0.09f, 0}, {w * 1.05f, 0.18f, w * 1.05f}, colour));
            p += pair(ball({x, 0.022f, 0.35f * len}, {w * 1.05f, 0.045f, len * 0.8f}, colour));
            p += pair(ring({x, 0.18f, 0}, {w * 1.15f, 0.02f, w * 1.15f}, darker(colour, 0.75f)));
            break;
        // Both share one shape and differ in colour: Trainers get a white sole and a c::good
        // strip, Sneakers take darker shades of their own colour for both.
        case Shoe::Trainers:
        case Shoe::Sneakers:
            // Chunky: a thick pale sole under a rounded upper.
            p += pair(box({x, 0.014f, 0.3f * f.leg_r}, {w * 1.1f, 0.028f, len * 1.05f},
                          style == Shoe::Trainers ? c::white : sole));
            p += pair(ball({x, 0.04f, 0.3f * f.leg_r}, {w, 0.05f, len}, colour));
            p += pair(box({x, 0.055f, 0.3f * f.leg_r + len * 0.18f}, {w * 0.7f, 0.012f, len * 0.3f},
                          style == Shoe::Trainers ? c::good : darker(colour, 0.7f)));
            break;
        case Shoe::Skates:
            p += pair(rod({x, 0.07f, 0}, {w * 1.1f, 0.1f, w * 1.1f}, colour));
            p += pair(ball({x, 0.04f, 0.3f * len}, {w * 1.1f, 0.05f, len * 0.8f}, colour));
            p += pair(box({x, 0.018f, 0.15f * len}, {w * 0.5f, 0.012f, len * 1.1f}, c::metal));
            // Wheel places as fractions of the shoe length, less 0.1: they land at -0.4, -0.05,
            // 0.3 and 0.65, along a plate that runs from -0.4 to 0.7. The turn by 90 degrees lays
            // each axle across the foot.
            for (float z : {-0.3f, 0.05f, 0.4f, 0.75f})
                p += pair(
                    rod({x, 0.01f, z * len - 0.1f * len}, {0.02f, w * 0.45f, w * 0.45f}, c::gold).turned({0, 0, 90}));
            break;
        case Shoe::Smart:
            p += pair(ball({x, 0.02f, 0.35f * f.leg_r}, {w, 0.045f, len * 1.1f}, colour));
            p += pair(box({x, 0.006f, 0.35f * f.leg_r}, {w, 0.012f, len * 1.05f}, sole));
            break;
    }
    return p;
}

// person() fits everything to the build chosen here, so moving a person to another build resizes
// the clothes, hair and shoes along with the body.
Build build_of(Person p) {
    switch (p) {
        case Person::Hobo:
        case Person::Builder:
        case Person::Rich:
        case Person::Priest:
        case Person::Couple: return Build::Man;
        case Person::Teacher:
        case Person::Scientist:
        case Person::Fan:
        case Person::ScienceFan:
        case Person::InfluencerFan:
        case Person::Honeymoon: return Build::Woman;
        case Person::Toddler: return Build::Toddler;
        case Person::Cherub: return Build::Baby;
    }
    // Reached only by a value that none of the cases names.
    return Build::Woman;
}

// Starts from the bare body and appends what is worn. Hats, beard, phone and glasses are placed by
// hand from the same frame, so they too follow the build.
LookParts person(Person who, int variant) {
    const Build b = build_of(who);
    const Frame& f = frame_of(b);
    const Color tones[] = {c::skin, c::hex(0xE8B48E), c::hex(0xC68B63), c::hex(0x9C6644)};
    // The cast comes before the remainder, so even a negative variant gives an index from 0 to 3:
    // 5 picks tone 1, and -1 picks tone 3.
    const Color skin = tones[static_cast<std::size_t>(variant) % 4];
    const Color brown = c::hex(0x6B4226), black = c::hex(0x2E2530), blond = c::hex(0xE8C170);
    LookParts p = body(b, skin);
    switch (who) {
        case Person::Hobo:
            p += garment(b, {Top::Jacket, Bottom::Baggy, 0, 0, Detail::Patches, c::hex(0x8A7156), c::hex(0x5E5A4E),
                             c::hex(0xB89A6A)});
            p += hair(b, Hair::Messy, c::hex(0x5A4632));
            // A stubbly beard and a battered hat.
            p += ball({0, f.head_y - 0.6f * f.head_r, 0.45f * f.head_r}, Vec3{1.3f, 0.7f, 1.0f} * f.head_r,
                      c::hex(0x5A4632));
            p += shoes(b, Shoe::Boots, c::hex(0x4A3A2A));
            break;
        case Person::Builder:
            p += garment(b, {Top::Tee, Bottom::Trousers, 0, 0, Detail::Stripes, c::orange, c::hex(0x3C5A99), c::white});
            p += hair(b, Hair::Short, brown);
            // A hard hat.
            p += ball({0, f.head_y + 0.45f * f.head_r, 0}, Vec3{2.3f, 1.5f, 2.3f} * f.head_r, c::gold);
            p += disc({0, f.head_y + 0.28f * f.head_r, 0.1f * f.head_r}, Vec3{2.7f, 1, 2.8f} * f.head_r, c::gold);
            p += shoes(b, Shoe::Boots, c::hex(0x8A5A2B));
            break;
        case Person::Rich:
            p += garment(b, {Top::Jacket, Bottom::Trousers, 0, 0, Detail::Tie, c::hex(0x27356B), c::hex(0x27356B),
                             c::hex(0xD62F4B)});
            p += hair(b, Hair::Slick, black);
            p += shoes(b, Shoe::Smart, black);
            break;
        case Person::Priest:
            p += garment(b, {Top::Coat, Bottom::Trousers, 0.02f, 0.2f, Detail::Collar, black, black, c::white});
            p += hair(b, Hair::Short, c::hex(0xBFB8B0));
            p += shoes(b, Shoe::Smart, black);
            break;
        case Person::Teacher:
            p += garment(b, {Top::Jacket, Bottom::Skirt, 0.18f, 0.1f, Detail::Buttons, c::hex(0x4E6E9E),
                             c::hex(0x3A4A66), c::white});
            p += hair(b, Hair::Bun, c::hex(0x7A5A3A));
            p += shoes(b, Shoe::Smart, black);
            break;
        case Person::Scientist:
            p += garment(b, {Top::Coat, Bottom::Trousers, 0.2f, 0.1f, Detail::Buttons, c::white,
                             variant % 2 ? c::hex(0x3C4A66) : c::hex(0x5A6E5A), c::hex(0x6C8CFF)});
            p += hair(b, variant % 2 ? Hair::Short : Hair::Bob, variant % 2 ? brown : black);
            p += shoes(b, Shoe::Trainers, c::hex(0x6C8CFF));
            break;
        case Person::Fan:
        case Person::InfluencerFan: {
            const Color shirts[] = {c::hex(0xFF6FA8), c::hex(0xB47CFF), c::hex(0xFFB13D), c::hex(0x4FD1E8)};
            // Shirt and skin use the same index, while hair style goes by 2 and hair colour by 3.
            // Variants 5 and 9 both get shirt 1 and a ponytail, but 5 is blond and 9 brown; the
            // pattern repeats after 12.
            const Color shirt = shirts[static_cast<std::size_t>(variant) % 4];
            p += garment(b, {Top::Tee, Bottom::Shorts, 0, 0, Detail::Sparkles, shirt, c::hex(0x3C5A99), c::white});
            p += hair(b, variant % 2 ? Hair::Ponytail : Hair::Curly, variant % 3 ? blond : brown);
            p += shoes(b, Shoe::Trainers, shirt);
            // A phone held up to film her.
            p += box({f.arm_x + 0.01f, f.hand_y + 0.04f, 0.03f}, {0.035f, 0.07f, 0.008f}, black);
            break;
        }
        case Person::ScienceFan: {
            const Color tops[] = {c::hex(0x6C8CFF), c::hex(0x2EC4A6), c::hex(0x9AA3B5), c::hex(0x5A7BD0)};
            p += garment(b, {Top::Sleeved, Bottom::Trousers, 0, 0, Detail::Collar,
                             tops[static_cast<std::size_t>(variant) % 4], c::hex(0x3A4A66), c::white});
            p += hair(b, variant % 2 ? Hair::Bob : Hair::Short, variant % 3 ? brown : black);
            p += shoes(b, Shoe::Smart, black);
            // Round glasses.
            p += pair(ring({0.36f * f.head_r, f.head_y + 0.04f * f.head_r, 0.95f * f.head_r},
                           Vec3{0.5f, 0.12f, 0.5f} * f.head_r, black)
                          .turned({90, 0, 0}));
            break;
        }
        case Person::Toddler: {
            const Color tees[] = {c::hex(0xFFD166), c::hex(0x7BD389), c::hex(0xFF8FB1), c::hex(0x8FB8FF)};
            p += garment(b, {Top::Tee, Bottom::Shorts, 0, 0, Detail::Stripes,
                             tees[static_cast<std::size_t>(variant) % 4], c::hex(0x5A7BD0), c::white});
            p += hair(b, Hair::Curly, variant % 2 ? blond : brown);
            p += shoes(b, Shoe::Trainers, c::bad);
            break;
        }
        case Person::Honeymoon:
            p += garment(b, {Top::Bodice, Bottom::Skirt, 0.24f, 0.45f, Detail::Bow, c::hex(0xFFB3C7), c::hex(0xFFB3C7),
                             c::white});
            p += hair(b, Hair::Long, c::hex(0x7A4A2A));
            p += shoes(b, Shoe::Flats, c::white);
            break;
        case Person::Couple:
            p += garment(b, {Top::Jacket, Bottom::Trousers, 0, 0, Detail::Bow, c::white, c::hex(0x2E2530), c::ink});
            p += hair(b, Hair::Short, brown);
            p += shoes(b, Shoe::Smart, black);
            break;
        // The one person given neither a garment nor shoes.
        case Person::Cherub:
            p = body(b, skin);
            p += hair(b, Hair::Curly, blond);
            break;
    }
    return p;
}

}  // namespace content::looks
