#pragma once
// The unit mesh of each visual shape, centred on the origin and filling the
// unit cube, so that a visual's size scales it into place: a box, a cylinder
// and a sphere as their names say, a capsule standing on the y axis, a cone
// with its point up, a torus lying about y (its tube a quarter of its width
// thick, as tall as the cube), a wedge (a box whose top slopes from the back
// down to its front edge at +z), a disc lying flat at the centre facing up, a
// plane as a thin slab, an arch as the frame of a gate (two posts and a lintel)
// and a marker as the board of a sign.
//
// Lathes and fans are made from a profile (look.h): a lathe turns its points
// about y, each band between two points lit as one face unless it bends by less
// than a fifth of a right angle; a fan is the flat outline in the xy plane,
// triangles from the pivot to each pair of neighbouring points. Both are drawn
// from either side; every other shape winds outward and shows its outside only.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/visual.h"

namespace plat {

class Profile;

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles, counter-clockwise seen from outside
    bool two_sided = false;              // seen from inside too (a skirt from below, a wing from behind)
};

// The mesh of a fixed shape (one of kAllShapes); empty for the others.
ShapeMesh shape_mesh(Shape s);
// A lathe's or a fan's mesh from its profile; empty for other shapes and for profiles of fewer than two points.
ShapeMesh profile_mesh(Shape s, const Profile& profile);

// The shapes whose mesh is fixed: each is made once and drawn in one instanced draw.
inline constexpr Shape kAllShapes[] = {Shape::Box,   Shape::Cylinder, Shape::Sphere, Shape::Capsule,
                                       Shape::Plane, Shape::Arch,     Shape::Marker, Shape::Cone,
                                       Shape::Torus, Shape::Disc,     Shape::Wedge};

// A lathe or a fan: made from a profile rather than fixed.
inline constexpr bool profiled(Shape s) { return s == Shape::Lathe || s == Shape::Fan; }

}  // namespace plat
