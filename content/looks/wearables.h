#pragma once
// What make-over gates and rewards put on her, and the rides of the later
// stages, authored for the frame of the figure that wears them (one unit tall,
// facing +z); the wings and the halo are made in metres for their anchors.
#include "content/looks/figures.h"

namespace content::looks {

enum class Makeover {
    Dirt,       // a trash bin's smudges and flies
    Perfume,    // make-up and a pink sparkle
    Glow,       // a shower's fresh glow: a softer make-up and a blue sparkle
    Roses,      // a bouquet in her hand
    Wilted,     // wilted flowers in her hand
    Tiara,      // the good wedding head piece
    ShowerCap,  // the bad one
    Crown,      // the princess crown an ad earns
};
LookParts makeover(Makeover m, Build b = Build::Woman);

enum class Ride { Segway, Pram, RacingCar, Scooter, Skateboard };
LookParts ride(Ride r, Build b);

// Two flat feathered fans, a little under a metre and a half from tip to tip.
LookParts wings();
// A golden ring above the head (the reward grows it to twice this size).
LookParts halo();
// A baby angel's own small wings, behind the shoulders of a figure one unit tall.
LookParts little_wings(Build b);

}  // namespace content::looks
