#pragma once
// What the heroine and her children wear at each stage, as authored looks: every
// wearer's outfits with the gate that puts each on (none for the one worn at the
// start), and the Dating and Wedding heroine's hair and shoes. The good gate's
// piece and the bad one's differ in cut and colour, so a swap is plain to see.
// The rig (content/run/wardrobe.cpp) and the gates' signs both read these tables.
#include <vector>

#include "content/looks/figures.h"
#include "levelgen/PrefabsInfo.h"

namespace content::looks {

using Gate = KZ::Hypercasual::LevelGenerator::ObstacleName;

// The models that wear outfits, one per row of the table below.
enum class Wearer {
    Heroine,  // the Dating and Wedding heroine: her dresses (hair and shoes have tables of their own)
    Pregnant,
    BabyMother,
    Baby,
    ToddlerMother,
    Toddler,
    KidMother,
    Kid,
    TeenMother,
    Teen,  // the early teen: each outfit comes with its own shoes
    AdultMother,
    Daughter,
};

struct Outfit {
    Gate gate;  // None: worn at the start
    const char* title;
    Garment garment;
    // The early teen's outfits only: their shoes.
    const char* shoes_title = nullptr;
    Shoe shoes = Shoe::Flats;
    Color shoes_colour{};
};

struct Rack {
    Wearer wearer;
    Build build;
    std::vector<Outfit> outfits;
};
const std::vector<Rack>& racks();
const Rack& rack_of(Wearer w);

struct Hairdo {
    Gate gate;
    const char* title;
    Hair style;
    Color colour;
};
const std::vector<Hairdo>& hairdos();

struct Footwear {
    Gate gate;
    const char* title;
    Shoe style;
    Color colour;
    bool heels;  // she stands on the legs posed for heels in them
};
const std::vector<Footwear>& footwear();

// What a wearer has on besides her outfits: her hair and, but for the early
// teen whose outfits bring their own, her shoes. None for the heroine, whose
// hair and shoes change at gates.
struct Basics {
    Wearer wearer;
    Hair hair;
    Color hair_colour;
    Shoe shoes;
    Color shoes_colour;
};
const Basics* basics_of(Wearer w);

// What a gate's sign shows of the piece it puts on; empty for a gate that dresses no one.
LookParts piece_on_sign(Gate gate);

}  // namespace content::looks
