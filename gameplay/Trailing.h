#pragma once
// The trailing motion of fans and baby angels: x and z ease toward a target by a
// factor of speed times frame time (at most a full step), y stays where it is.
#include <algorithm>

#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace Trailing {

inline void Step(plat::Object& self, plat::Vec3 target, float xSpeed, float zSpeed, float dt) {
    plat::Vec3 p = self.position();
    p.x = plat::lerp(p.x, target.x, plat::clamp01(xSpeed * dt));
    p.z = plat::lerp(p.z, target.z, plat::clamp01(zSpeed * dt));
    self.set_position(p);
}

}  // namespace Trailing
