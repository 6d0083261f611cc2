#pragma once
// Vectors, rotations and colours. One convention throughout: y is up, z is
// forward, x is right (left-handed), angles are degrees, and Euler angles apply
// z, then x, then y. Euler angles read back in 0..360.
#include <algorithm>
#include <cmath>

namespace plat {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
};

inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
inline constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 v) { return std::sqrt(dot(v, v)); }
inline float distance(Vec3 a, Vec3 b) { return length(a - b); }
inline constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Unit vector, or zero for vectors shorter than 1e-5 (so a standing heroine gets no direction).
inline Vec3 normalized(Vec3 v) {
    float l = length(v);
    return l > 1e-5f ? v / l : Vec3{};
}
inline constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Angle between two directions in degrees, 0..180.
float angle_between(Vec3 a, Vec3 b);
inline bool near(Vec3 a, Vec3 b, float eps = 1e-4f) { return distance(a, b) <= eps; }

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    static Quat axis_angle(Vec3 axis, float degrees);
    // z, then x, then y, in degrees. With one angle only (a spinner, a wobble) it
    // costs one axis-angle rotation: the other two would be identities. That case
    // is worked out inline, where the caller's angles are still in registers.
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler({x, y, z}); }
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quat look_rotation(Vec3 forward, Vec3 up = Vec3::up());
    Vec3 to_euler() const;  // each angle in 0..360
    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = cross(u, v) * 2.0f;
        return v + t * w + cross(u, t);
    }
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        if (l < 1e-12f) return identity();
        return {x / l, y / l, z / l, w / l};
    }
    // For a product of unit rotations, whose length is off 1 by a few roundings:
    // one Newton step towards unit length, with no square root or division on the
    // way (what a spinner pays every frame). Anything further off is normalised.
    Quat renormalized() const {
        const float n = x * x + y * y + z * z + w * w;
        if (!(std::fabs(n - 1.0f) < 1e-4f)) return normalized();
        const float k = 1.5f - 0.5f * n;
        return {x * k, y * k, z * k, w * k};
    }
    constexpr bool operator==(const Quat&) const = default;

private:
    static Quat composed_euler(Vec3 degrees);  // all three turns, one after another
    // A turn about a unit axis (one of the three, or one already normalised).
    static Quat about_unit_axis(Vec3 n, float degrees) {
        const float h = degrees * kDeg2Rad * 0.5f;
        const float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
};

inline Quat Quat::euler(Vec3 d) {
    // Applied z first, then x, then y: q = qy * qx * qz. A turn by zero is the
    // identity, so one angle alone is its own turn; its other parts are written
    // as the composition leaves them (zeros of positive sign), so both ways give
    // the same bits.
    const bool x = d.x != 0, y = d.y != 0, z = d.z != 0;
    if (!x && !z) {
        if (!y) return identity();
        const Quat q = about_unit_axis(Vec3::up(), d.y);
        return {0, q.y, 0, q.w};
    }
    if (!y && !z) {
        const Quat q = about_unit_axis(Vec3::right(), d.x);
        return {q.x, 0, 0, q.w};
    }
    if (!x && !y) {
        const Quat q = about_unit_axis(Vec3::forward(), d.z);
        return {0, 0, q.z, q.w};
    }
    return composed_euler(d);
}

inline Quat Quat::axis_angle(Vec3 axis, float degrees) {
    // A unit axis divided by its length (exactly 1) is itself: no square root for it.
    return about_unit_axis(dot(axis, axis) == 1.0f ? axis : plat::normalized(axis), degrees);
}

float angle_between(Quat a, Quat b);  // degrees
// Shortest-path spherical interpolation.
Quat slerp(Quat a, Quat b, float t);
// Wraps any angle into 0..360.
float wrap_degrees(float deg);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace plat
