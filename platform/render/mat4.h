#pragma once
// A 4×4 matrix for the renderer, column-major as the graphics card reads it.
// Points are columns: world = model * local. The conventions are the engine's
// (y up, z forward, x right); the projections map a camera's view to the
// clip space of OpenGL, where depth runs from -1 at the near plane to 1 at the far.
#include <array>

#include "platform/core/math.h"

namespace plat {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[col * 4 + row]

    static Mat4 identity() { return {}; }
    // Translation, then rotation, then scale, as an object's transform composes.
    static Mat4 trs(Vec3 position, Quat rotation, Vec3 scale);
    // The inverse of a camera's placement (no scale): world to camera space.
    static Mat4 view(Vec3 eye, Quat rotation);
    // A camera looking along +z: vertical field of view in degrees.
    static Mat4 perspective(float fov_degrees, float aspect, float near_clip, float far_clip);
    // Screen pixels (origin bottom left) to clip space.
    static Mat4 ortho(float width, float height);

    float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 transform_point(Vec3 p) const;   // w = 1, no perspective divide
    Vec3 transform_vector(Vec3 v) const;  // w = 0
    // Clip space, then the perspective divide: normalised device coordinates.
    Vec3 project(Vec3 p) const;
    Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

}  // namespace plat
