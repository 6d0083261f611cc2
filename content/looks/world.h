#pragma once
// The world the heroine runs through: the road, the ground and the sky of each
// stage, the arches of the gates, the finish line, and the sets her stages end
// on. Looks here are in metres, about their object's pivot unless said.
#include "content/looks/kit.h"
#include "levelgen/Level.h"

namespace content::looks {

// One unit of road along z (the level stretches it), 8 wide, in the unit cube
// its object's size scales: grey-lavender with a white line along each edge and
// faint lane marks.
LookParts road();
// The ground beside the road, in the stage's own soft colour, with trees and
// bushes along both sides: a plane of 200 by 600 about its pivot, in the unit
// cube its object's size scales.
LookParts ground(KZ::Hypercasual::LevelGenerator::LevelType stage);
Color ground_colour(KZ::Hypercasual::LevelGenerator::LevelType stage);

// A gate's arch standing on its pivot: two posts and a beam, with a see-through
// panel of the same colour filling it.
LookParts gate_arch(Color colour, float width, float height);
// The finish line's arch, chequered across the top.
LookParts finish_arch(float width, float height);

enum class Weather { Sunny, Rainy, Night, Windy, Fireworks };
// The sky's colour at the top of the screen and at the horizon.
struct SkyColours {
    Color top, horizon;
};
SkyColours sky(Weather w);

// The sets the endings play on.
enum class Set {
    Storey,         // a floor of the Dating building: a slab with windows, 8 × 3 × 4 about its centre
    WeddingStage,   // the wedding's stage, 10 × 0.6 × 8 about its centre, an arch of flowers at its back
    DeliveryRoom,   // the hospital wall, 8 × 4 about its centre
    Curtains,       // tall pleated panels, 6 × 3.5 about their centre (the Maternity ending's)
    CreamCurtains,  // the same, cream (the Baby ending's)
    Bed,            // the honeymoon bed, 2.4 × 0.7 × 3 about its centre
    Pillow,         // 0.6 × 0.2 × 0.4
    Canopy,         // the honeymoon bed's curtains, see-through, 3 × 3 × 3.4 about their centre
    ScienceStand,   // the scientist's career stand: a platform, a counter and its sign, 5 × 4 about its centre
    InfluencerStand,
    Ramp,    // up onto the wedding stage, 4 × 0.6 × 3 about its centre
    Drapes,  // the wedding stage's curtain, 8 × 5 about its centre: white, or dull for the bad one
    DullDrapes,
    GoodStageFlowers,  // a bank of flowers along the stage, 6 × 0.8 × 0.6
    BadStageFlowers,
    GoodRugRoll,  // a rolled rug, 3 wide, lying across the aisle
    BadRugRoll,
    GoodRug,  // an aisle rug, 3 × 15, flat on the ground
    BadRug,
    RugCover,      // the road-coloured cover that hides a rug until it rolls out, a unit plane
    Launcher,      // a fireworks launcher, about its centre
    Burst,         // its burst of light, 3 across
    FlowerStand,   // a flower decor's stand (1.2 tall about its centre)
    GoodBlossoms,  // its blossoms
    BadBlossoms,
    GoodChair,  // a guest's chair standing on its pivot
    BadChair,
    ReportCard,  // the teen's report card
    Phone,       // the daughter's phone
    TestTube,
};
LookParts set_piece(Set s);

}  // namespace content::looks
