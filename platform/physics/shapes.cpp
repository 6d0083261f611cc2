#include "platform/physics/shapes.h"

#include <array>

namespace plat {
namespace {

// Takes p in the box's own frame. Each axis adds only what sticks out: (3, 0, 0) against half
// extents of 1 gives 2 * 2 = 4, and a point inside gives 0.
float point_box_distance_sq(Vec3 p, Vec3 half) {
    auto excess = [](float v, float h) {
        float a = std::fabs(v) - h;
        return a > 0 ? a * a : 0.0f;
    };
    return excess(p.x, half.x) + excess(p.y, half.y) + excess(p.z, half.z);
}

Vec3 axis_of(Quat q, int i) { return q * (i == 0 ? Vec3::right() : i == 1 ? Vec3::up() : Vec3::forward()); }

bool box_box(const WorldShape& s, const WorldShape& t) {
    // Separating axes: the three face normals of each box and their nine cross products.
    std::array<Vec3, 3> as{axis_of(s.rotation, 0), axis_of(s.rotation, 1), axis_of(s.rotation, 2)};
    std::array<Vec3, 3> bs{axis_of(t.rotation, 0), axis_of(t.rotation, 1), axis_of(t.rotation, 2)};
    Vec3 d = t.center - s.center;
    auto separated_on = [&](Vec3 axis) {
        if (dot(axis, axis) < 1e-10f) return false;  // parallel edges: covered by the face axes
        // ra and rb are half the boxes' widths projected on the axis. Cross products aren't unit
        // length, but both sides of the comparison scale alike, so no normalising is needed.
        float ra = std::fabs(dot(as[0], axis)) * s.half.x + std::fabs(dot(as[1], axis)) * s.half.y +
                   std::fabs(dot(as[2], axis)) * s.half.z;
        float rb = std::fabs(dot(bs[0], axis)) * t.half.x + std::fabs(dot(bs[1], axis)) * t.half.y +
                   std::fabs(dot(bs[2], axis)) * t.half.z;
        return std::fabs(dot(d, axis)) > ra + rb;
    };
    for (auto& ax : as)
        if (separated_on(ax)) return false;
    for (auto& ax : bs)
        if (separated_on(ax)) return false;
    for (auto& x : as)
        for (auto& y : bs)
            if (separated_on(cross(x, y))) return false;
    return true;
}

bool capsule_box(const WorldShape& c, const WorldShape& box) {
    // In the box's frame the box is centred and axis-aligned; rotation keeps lengths, so the
    // radius still applies.
    Quat inv = box.rotation.inverse();
    Vec3 p = inv * (c.a - box.center);
    Vec3 q = inv * (c.b - box.center);
    return segment_box_distance_sq(p, q, box.half) <= c.radius * c.radius;
}

}  // namespace

WorldShape WorldShape::box(Vec3 center, Quat rotation, Vec3 half_extents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = rotation.normalized();
    // A mirroring scale gives negative extents, yet the box fills the same space, and the
    // projections need widths of at least 0.
    s.half = {std::fabs(half_extents.x), std::fabs(half_extents.y), std::fabs(half_extents.z)};
    return s;
}

WorldShape WorldShape::sphere(Vec3 center, float radius) { return capsule(center, center, radius); }

WorldShape WorldShape::capsule(Vec3 a, Vec3 b, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = std::fabs(radius);
    return s;
}

Aabb WorldShape::bounds() const {
    if (kind == Kind::Capsule) {
        Vec3 r{radius, radius, radius};
        Vec3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
        Vec3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
        return {lo - r, hi + r};
    }
    Vec3 ex{}, ax[3] = {axis_of(rotation, 0), axis_of(rotation, 1), axis_of(rotation, 2)};
    float h[3] = {half.x, half.y, half.z};
    // Each box axis adds its share to each world axis: half extents of 1 turned 45 degrees about z
    // reach about 0.707 + 0.707 = 1.414 along x.
    for (int i = 0; i < 3; ++i) {
        ex.x += std::fabs(ax[i].x) * h[i];
        ex.y += std::fabs(ax[i].y) * h[i];
        ex.z += std::fabs(ax[i].z) * h[i];
    }
    return {center - ex, center + ex};
}

float segment_segment_distance_sq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    constexpr float eps = 1e-12f;
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    float s = 0, t = 0;
    // Segments of almost no length, such as a sphere's, are treated as points, because the general
    // formulas divide by a and e.
    if (a <= eps && e <= eps) {
        return dot(r, r);
    }
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = dot(d1, d2), denom = a * e - b * b;
            // Parallel segments make denom about 0; s = 0 will do, as t is then fitted to it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves its segment it is held at that end and s is solved again for it. With
            // (0,0,0)-(4,0,0) and (3,1,0)-(7,5,0), t = -0.25 becomes 0 and s goes from 0.5 to
            // 0.75, giving a squared distance of 1.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    Vec3 c1 = p1 + d1 * s, c2 = p2 + d2 * t;
    Vec3 diff = c1 - c2;
    return dot(diff, diff);
}

float segment_box_distance_sq(Vec3 p, Vec3 q, Vec3 half) {
    // The squared distance to a convex set is convex along a line, so a ternary
    // search over the segment finds its minimum.
    auto f = [&](float t) { return point_box_distance_sq(lerp(p, q, t), half); };
    float lo = 0, hi = 1;
    // Each round keeps two thirds of the range, so 48 rounds leave about 3.5e-9 of the segment.
    for (int i = 0; i < 48; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (f(m1) <= f(m2))
            hi = m2;
        else
            lo = m1;
    }
    // The ends are measured too, since the search only closes in on 0 or 1 without having to reach
    // them.
    return std::min({f(lo), f(hi), f(0), f(1)});
}

namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A box that is not turned at all, with finite numbers: its axes are the world's,
// and each term the general tests add for the other axes is an exact zero.
bool plain_box(const WorldShape& b) { return b.rotation == Quat::identity() && finite(b.center) && finite(b.half); }

// The separating-axis test of two plain boxes: of the fifteen axes only the world's
// three are left (the others are zero or repeat them), each with the numbers the
// general test computes for it.
bool plain_box_box(const WorldShape& s, const WorldShape& t) {
    const Vec3 d = t.center - s.center;
    return !(std::fabs(d.x) > s.half.x + t.half.x) && !(std::fabs(d.y) > s.half.y + t.half.y) &&
           !(std::fabs(d.z) > s.half.z + t.half.z);
}

// A sphere against a plain box: the distance from its centre to the box, which is
// what the search along a segment of no length comes to.
bool sphere_plain_box(const WorldShape& c, const WorldShape& box) {
    return point_box_distance_sq(c.a - box.center, box.half) <= c.radius * c.radius;
}

}  // namespace

bool overlaps(const WorldShape& s, const WorldShape& t) {
    using K = WorldShape::Kind;
    if (s.kind == K::Box && t.kind == K::Box) {
        if (plain_box(s) && plain_box(t)) return plain_box_box(s, t);
    } else if (s.kind != t.kind) {
        const WorldShape& c = s.kind == K::Capsule ? s : t;
        const WorldShape& box = s.kind == K::Capsule ? t : s;
        if (c.a == c.b && finite(c.a) && plain_box(box)) return sphere_plain_box(c, box);
    }
    return overlaps_in_general(s, t);
}

bool overlaps_in_general(const WorldShape& s, const WorldShape& t) {
    using K = WorldShape::Kind;
    if (s.kind == K::Box && t.kind == K::Box) return box_box(s, t);
    if (s.kind == K::Capsule && t.kind == K::Capsule) {
        float r = s.radius + t.radius;
        return segment_segment_distance_sq(s.a, s.b, t.a, t.b) <= r * r;
    }
    return s.kind == K::Capsule ? capsule_box(s, t) : capsule_box(t, s);
}

}  // namespace plat
