#pragma once
// An orbiting virtual camera: three orbits (top, middle, bottom) around its follow
// target, a horizontal axis that turns the camera around the target and a
// vertical value that slides it between the orbits. The middle rig carries the
// aim offset and an optional noise profile whose gains a camera shake drives.
// It takes part in the live-camera rule like any virtual camera.
#include <array>
#include <optional>
#include <string>

#include "platform/camera/virtual_camera.h"

namespace plat {

class FreeLookCamera : public VirtualCamera {
public:
    enum RigIndex { Top = 0, Middle = 1, Bottom = 2 };

    struct Orbit {
        float height = 0.0f;
        float radius = 0.0f;
    };
    struct Axis {
        float value = 0.0f;  // degrees around the target
        float min = -180.0f;
        float max = 180.0f;
    };
    struct Aim {
        Vec3 tracked_object_offset;  // added to the look-at target's position
    };
    struct Noise {
        std::string profile;
        float amplitude_gain = 1.0f;
        float frequency_gain = 1.0f;
    };
    struct Rig {
        Aim aim;
        std::optional<Noise> noise;
    };

    std::array<Orbit, 3> orbits{{{4.5f, 1.75f}, {2.5f, 3.0f}, {0.4f, 1.3f}}};
    float spline_curvature = 0.2f;
    Axis x_axis;
    float y_axis_value = 0.5f;  // 0 bottom orbit, 0.5 middle, 1 top
    std::array<Rig, 3> rigs;

    Orbit& orbit(RigIndex i) { return orbits[i]; }
    Rig& rig(RigIndex i) { return rigs[i]; }
    Rig& middle_rig() { return rigs[Middle]; }
    // The orbit (height, radius) at the current vertical value.
    Orbit current_orbit() const;

protected:
    Vec3 body_position(const Object& target) const override;
    Vec3 aim_point(const Object& target) const override;
};

}  // namespace plat
