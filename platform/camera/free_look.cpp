/*
 * Places an orbiting camera around its follow target: the vertical value sets height and radius,
 * and the horizontal axis swings that offset around the target.
 */
#include "platform/camera/free_look.h"

namespace plat {

FreeLookCamera::Orbit FreeLookCamera::current_orbit() const {
    float y = clamp01(y_axis_value);
    const Orbit& lo = y < 0.5f ? orbits[Bottom] : orbits[Middle];
    const Orbit& hi = y < 0.5f ? orbits[Middle] : orbits[Top];
    // With the default orbits, a vertical value of 0.25 gives t = 0.5 between bottom and middle:
    // height 1.45, radius 2.15.
    float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
    return {lerp(lo.height, hi.height, t), lerp(lo.radius, hi.radius, t)};
}

Vec3 FreeLookCamera::body_position(const Object& target) const {
    Orbit o = current_orbit();
    // Axis value 0 puts the camera behind the target (towards -z).
    return target.position() + Quat::euler(0.0f, x_axis.value, 0.0f) * Vec3{0.0f, o.height, -o.radius};
}

Vec3 FreeLookCamera::aim_point(const Object& target) const {
    return target.position() + rigs[Middle].aim.tracked_object_offset;
}

}  // namespace plat
