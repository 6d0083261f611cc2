/*
 * Builds and applies 4 × 4 transforms for column vectors: the translation sits in the last column,
 * elements 12 to 14 of m, and in a product the right-hand matrix acts first. A world point
 * therefore goes through projection * view * model, and project() does the final divide by w.
 */
#include "platform/render/mat4.h"

#include <cmath>

namespace plat {

Mat4 Mat4::trs(Vec3 p, Quat q, Vec3 s) {
    Vec3 x = q * Vec3::right() * s.x;
    Vec3 y = q * Vec3::up() * s.y;
    Vec3 z = q * Vec3::forward() * s.z;
    Mat4 r;
    r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, p.x, p.y, p.z, 1};
    return r;
}

Mat4 Mat4::view(Vec3 eye, Quat rotation) {
    // The inverse of a rotation is its transpose; then undo the translation.
    Quat inv = rotation.inverse();
    Mat4 r = trs({}, inv, Vec3::one());
    // The rotation acts before this translation, so the offset must be rotated too; the eye then
    // lands on the origin.
    Vec3 t = inv * -eye;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::perspective(float fov_degrees, float aspect, float n, float f) {
    float t = std::tan(fov_degrees * 0.5f * kDeg2Rad);
    Mat4 r;
    r.m.fill(0);
    r.at(0, 0) = 1.0f / (t * aspect);
    r.at(1, 1) = 1.0f / t;
    // w is the depth in front of the camera (it looks along +z).
    r.at(2, 2) = (f + n) / (f - n);
    // Depth runs from -1 at n to 1 at f. With n = 1 and f = 3 this row is 2z - 3, divided by w =
    // z. n and f must differ.
    r.at(2, 3) = -2.0f * f * n / (f - n);
    r.at(3, 2) = 1.0f;
    return r;
}

// Maps x from 0..width and y from 0..height to -1..1. Entries not set here keep their values from
// a default Mat4.
Mat4 Mat4::ortho(float width, float height) {
    Mat4 r;
    r.at(0, 0) = 2.0f / width;
    r.at(1, 1) = 2.0f / height;
    r.at(2, 2) = -1.0f;
    r.at(0, 3) = -1.0f;
    r.at(1, 3) = -1.0f;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += at(row, k) * o.at(k, c);
            r.at(row, c) = v;
        }
    return r;
}

Vec3 Mat4::transform_point(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::transform_vector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Vec3 Mat4::project(Vec3 p) const {
    Vec3 c = transform_point(p);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // Avoids dividing by zero for a point level with the camera, which comes out very large
    // instead.
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    return c / w;
}

}  // namespace plat
