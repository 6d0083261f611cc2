#pragma once
// The people of the game, in one stylised chibi kit: a big head with a face, a
// short body, slim limbs. Every figure look is authored for a figure one unit
// tall, standing on its pivot and facing +z; a visual's size scales it to the
// figure's height. What a figure wears is authored for the same frame, so a
// garment fits the body it is put on and scales with it.
#include "content/looks/kit.h"

namespace content::looks {

// The body a figure is built on: each has its own proportions.
enum class Build { Woman, Pregnant, Man, Teen, Kid, Toddler, Baby };

// Heights and half widths of a build, in units of its height.
struct Frame {
    float head_y, head_r;          // the head's centre and radius
    float shoulder_y, torso_half;  // the shoulders, and the body's half width there
    float depth;                   // the body's half depth
    float waist_y, waist_half;     // the waist
    float hip_y, hip_half;         // the hips, where the legs start
    float knee_y;                  // where a knee-length hem ends
    float leg_x, leg_r;            // each leg's distance from the middle, and its radius
    float arm_x, arm_r, hand_y;    // each arm's distance from the middle, its radius, the hands' height
    Vec3 belly{0, 0, 0};           // a pregnant belly's centre; none when its z is 0
    float belly_r = 0;
};
const Frame& frame_of(Build b);

// Bare skin: head with its face, neck, body, arms and hands; legs when `legs`.
LookParts body(Build b, Color skin, bool legs = true);
// The head alone with its face, about the head's centre (a baby's turning head).
LookParts head(Build b, Color skin);
// The face make-up shows on: blush on the cheeks and coloured lips.
LookParts makeup(Build b, Color cheeks, Color lips);

enum class Hair { Ponytail, Bun, Long, Messy, Salon, Updo, Frizz, Bob, Short, Slick, Tuft, Curly };
LookParts hair(Build b, Hair style, Color colour);

enum class Shoe { Flats, Heels, Boots, Trainers, Sneakers, Skates, Smart };
LookParts shoes(Build b, Shoe style, Color colour);
// Bare legs, standing flat or raised on heels.
LookParts legs(Build b, Color skin, bool on_heels);

// What a garment is made of, top and bottom, with its details, in up to three colours.
enum class Top { None, Bodice, Tee, Sleeved, Jacket, Hoodie, Coat, Romper, Bib };
enum class Bottom { Skirt, Trousers, Baggy, Shorts, None };
enum class Detail { None, Belt, Bow, Stripes, Stains, Patches, Buttons, Tie, Sparkles, Collar, Train, Lace };
struct Garment {
    Top top;
    Bottom bottom;
    float hem;    // where a skirt ends, as a height (0.22 a knee, 0.02 the ground)
    float flare;  // how far a skirt spreads at its hem: 0 straight, 1 very full
    Detail detail;
    Color main, second, trim;  // the top (and a dress), the bottom, the details
};
LookParts garment(Build b, const Garment& g);

// Whole figures of the world, dressed.
enum class Person {
    Hobo,     // a groom of the bad band: scruffy and patched
    Builder,  // of the average band: hard hat and high-visibility vest
    Rich,     // of the good band: a suit and tie
    Priest,
    Teacher,
    Scientist,   // a co-worker in a lab coat
    Fan,         // an influencer's fan
    ScienceFan,  // the career crowd that follows her
    InfluencerFan,
    Toddler,    // the other toddlers at the party
    Honeymoon,  // the heroine at the honeymoon
    Couple,     // the honeymoon couple walking to the bed
    Cherub,     // a baby angel
};
// The person's look; `variant` picks one of a few outfits (a crowd of fans, the four skins of a follower).
LookParts person(Person p, int variant = 0);
Build build_of(Person p);

}  // namespace content::looks
