#pragma once
// Where a piece of wear sits on a character model, so that every stage's
// wardrobe, make-over item and ride is placed the same way: each piece is a
// shape named after what it is, sized by the model's height.
#include <string>

#include "content/templates/parts.h"

namespace content::run {

enum class Wear {
    Dress,  // the body's garment
    Legs,   // a leg variant under a dress
    Shoes,  // at the feet
    Hair,   // on the head
    Head,   // a head piece over the hair
    Hand,   // held in the hand
    Aura,   // an effect around the whole figure (dirt, sparkle)
    Ride,   // under the feet
};

// The height of a figure made by parts::figure.
float figure_height(const plat::Object& model);

// A piece of wear under `parent` (the model or a part of its outfit), named
// `title`, fitted to a figure of `height` (0: the height of `parent` itself);
// shown or authored hidden.
plat::Object& wear(plat::Engine& e, plat::Object& parent, const std::string& title, Wear where, plat::Color colour,
                   bool shown = false, float height = 0);

}  // namespace content::run
