#pragma once
// What an object looks like, as plain data. A visual is either one shape (its
// `shape`, `size` and `colour`) or an authored look: a set of parts, each a
// shape with its own placement and colour (see look.h). The headless player
// prints it; the window's renderer draws every active object that carries one.
// Gates also say whether taking them is good or bad for the heroine, which the
// renderer shows as a tint, and a sign carries the caption written on it.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace plat {

// Every shape fills the unit cube centred on its pivot, so that a size scales it
// into place (see shape_mesh.h for how each one is made):
//  - Box, Cylinder, Sphere, Capsule (standing on y), Cone (point up), Torus (a
//    ring about y), Disc (flat, facing up), Wedge (a box whose top slopes down
//    towards +z: a heel, a ramp);
//  - Plane (a thin slab), Arch (two posts and a lintel), Marker (a sign board);
//  - Lathe (a profile turned about y) and Fan (a flat outline in the xy plane),
//    both made from the part's Profile;
//  - Sky: not a mesh but the backdrop, a gradient from the colour at the top of
//    the screen to `lower` at the horizon; far shapes fade into its horizon.
enum class Shape { Box, Cylinder, Sphere, Capsule, Plane, Arch, Marker, Cone, Torus, Disc, Wedge, Lathe, Fan, Sky };

enum class Verdict { Neutral, Good, Bad };

class Look;

class Visual : public Component {
public:
    Visual() = default;
    Visual(Shape s, Vec3 sz, Color c, std::string text = {}, Verdict v = Verdict::Neutral)
        : shape(s), size(sz), colour(c), label(std::move(text)), verdict(v) {}
    // An authored look at its own size.
    explicit Visual(std::shared_ptr<const Look> authored, Verdict v = Verdict::Neutral)
        : look(std::move(authored)), verdict(v) {}

    Shape shape = Shape::Box;
    // A shape's extent in local units, centred on the object's pivot; a look's scale.
    Vec3 size{1, 1, 1};
    // A shape's colour; a look's parts are drawn in their own colours times this one.
    Color colour = Color::white();
    // A shape's colour at its bottom, blending into `colour` at its top (for a sky, the horizon).
    std::optional<Color> lower;
    // The caption written on a sign (a Marker); the game's own text, drawn as the player reads it.
    std::string label;
    // The parts, when the visual is an authored look; drawn in place of `shape`.
    std::shared_ptr<const Look> look;
    Verdict verdict = Verdict::Neutral;
    // Half the width (x) and depth (z) of the flat dark oval drawn on the ground
    // under the pivot, in local units; none while either is 0.
    Vec2 shadow{0, 0};
};

const char* shape_name(Shape s);
const char* verdict_name(Verdict v);

}  // namespace plat
