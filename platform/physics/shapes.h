#pragma once
// World-space collision shapes and the overlap tests between them. A sphere is a
// capsule whose segment has length 0, so there are two kinds: oriented boxes and
// capsules. Everything here is pure geometry, independent of the scene.
#include "platform/core/math.h"

namespace plat {

struct Aabb {
    Vec3 min, max;
    bool overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
};

struct WorldShape {
    enum class Kind { Box, Capsule };
    Kind kind = Kind::Capsule;
    // Box: centre, orientation and half extents.
    Vec3 center;
    Quat rotation;
    Vec3 half;
    // Capsule: the segment between the centres of its end spheres, and the radius.
    Vec3 a, b;
    float radius = 0;

    static WorldShape box(Vec3 center, Quat rotation, Vec3 half_extents);
    static WorldShape sphere(Vec3 center, float radius);
    static WorldShape capsule(Vec3 a, Vec3 b, float radius);

    Aabb bounds() const;
};

// True when the two shapes touch or overlap (touching counts). Boxes that are not
// turned, against each other or against a sphere, take a short way with the same
// answer as the general tests.
bool overlaps(const WorldShape& s, const WorldShape& t);
// The general tests alone, with no short way (what the short ways are checked against).
bool overlaps_in_general(const WorldShape& s, const WorldShape& t);

// Squared distance between the closest points of segments p1-q1 and p2-q2.
float segment_segment_distance_sq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2);
// Squared distance from segment p-q to an axis-aligned box centred on the origin.
float segment_box_distance_sq(Vec3 p, Vec3 q, Vec3 half);

}  // namespace plat
