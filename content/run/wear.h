#pragma once
// Where a piece of wear goes on a character model, so that every stage's
// wardrobe, make-over item and ride is put on the same way: each piece is an
// object named after what it is, wearing a look authored for a figure one unit
// tall (content/looks/), placed on the model's body and scaled to its height.
#include <string>

#include "content/templates/parts.h"

namespace content::run {

// The height of a figure made by parts::figure.
float figure_height(const plat::Object& model);

// A piece of wear under `parent` (the model or a part of its outfit), named
// `title`, wearing `look` (made once under the title) at the place of the
// model's body, for a figure of `height` (0: the height of `parent` itself);
// shown or authored hidden.
plat::Object& wear(plat::Engine& e, plat::Object& parent, const std::string& title,
                   looks::LookParts (*look)(const void*), const void* arg, bool shown = false, float height = 0);
template <class F>
plat::Object& wear(plat::Engine& e, plat::Object& parent, const std::string& title, const F& look, bool shown = false,
                   float height = 0) {
    return wear(
        e, parent, title, [](const void* f) { return (*static_cast<const F*>(f))(); }, &look, shown, height);
}

}  // namespace content::run
