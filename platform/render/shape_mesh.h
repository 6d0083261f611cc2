#pragma once
// The unit mesh of each visual shape, centred on the origin and filling the
// unit cube, so that a visual's size scales it into place: a box, a cylinder
// and a sphere as their names say, a capsule standing on the y axis, a plane
// as a thin slab, an arch as the frame of a gate (two posts and a lintel) and a
// marker as the board of a sign.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/visual.h"

namespace plat {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles, counter-clockwise seen from outside
};

ShapeMesh shape_mesh(Shape s);

inline constexpr Shape kAllShapes[] = {Shape::Box,   Shape::Cylinder, Shape::Sphere, Shape::Capsule,
                                       Shape::Plane, Shape::Arch,     Shape::Marker};

}  // namespace plat
