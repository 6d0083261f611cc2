/*
 * Implements the rotation and angle functions too long to be inline. Euler angles become
 * quaternions by multiplying one turn per axis, and to_euler undoes that order, wrapping its
 * results. Inputs with no usable direction get a fixed answer, and cosines are clamped or
 * range-checked before the inverse functions, since rounding past 1 would give NaN.
 */
#include "platform/core/math.h"

namespace plat {

float angle_between(Vec3 a, Vec3 b) {
    float la = length(a), lb = length(b);
    if (la < 1e-15f || lb < 1e-15f) return 0;
    float c = std::clamp(dot(a, b) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * kRad2Deg;
}

// Two or three angles: a turn about each axis, z first, then x, then y.
Quat Quat::composed_euler(Vec3 d) {
    // The rightmost factor turns a vector first, so z has to stand last; swapping factors changes
    // the rotation.
    return about_unit_axis(Vec3::up(), d.y) * about_unit_axis(Vec3::right(), d.x) *
           about_unit_axis(Vec3::forward(), d.z);
}

float wrap_degrees(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative remainder such as -1e-9 rounds to exactly 360, which must read
    // as 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 Quat::to_euler() const {
    // Inverse of q = qy * qx * qz. The rotation matrix terms we need:
    Quat q = normalized();
    float sinx = 2.0f * (q.w * q.x - q.y * q.z);
    Vec3 e;
    // Near x = 90 the y and z turns share one axis, so only their combination can be recovered:
    // angles (90, 50, 20) read back as (90, 30, 0).
    if (std::fabs(sinx) > 0.99999f) {
        // Gimbal lock: put everything into y.
        e.x = std::copysign(90.0f, sinx);
        e.y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRad2Deg;
        e.z = 0;
    } else {
        e.x = std::asin(sinx) * kRad2Deg;
        e.y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
        e.z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
    }
    return {wrap_degrees(e.x), wrap_degrees(e.y), wrap_degrees(e.z)};
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
    Vec3 f = plat::normalized(forward);
    if (length(f) < 1e-6f) return identity();
    Vec3 r = plat::normalized(cross(up, f));
    // Forward is parallel to up, so their cross product vanishes; looking straight up, for
    // instance, takes the world's right instead.
    if (length(r) < 1e-6f) r = Vec3::right();
    Vec3 u = cross(f, r);
    // Rotation matrix columns r, u, f -> quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // Each branch divides by the largest component it can rely on, keeping s well away from zero.
    // A half turn about y has diagonal -1, 1, -1, so the m11 branch runs with s = 4 and gives y =
    // 1.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float angle_between(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quat slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating one end keeps its rotation but makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) approaches zero, so a normalised straight blend replaces
    // the division below.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

}  // namespace plat
