#pragma once
// A virtual camera: a candidate view for the main camera. It is shown while its
// object is active; among the shown ones the camera brain makes the one with the
// highest priority live (ties: the most recently shown). It follows and looks at
// optional targets; without them it keeps its own transform.
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace plat {

struct CameraPose {
    Vec3 position;
    Quat rotation;
    float field_of_view = 60.0f;
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Object> follow;
    Ref<Object> look_at;
    float field_of_view = 60.0f;
    // Body: where the camera sits relative to its follow target, in world axes.
    Vec3 follow_offset{0.0f, 2.0f, -6.0f};

    void set_follow(Ref<Object> target) { follow = std::move(target); }
    void set_look_at(Ref<Object> target) { look_at = std::move(target); }
    bool shown() const { return is_active_and_enabled(); }
    // Order in which cameras were shown; 0 while hidden.
    std::uint64_t activation() const { return activation_; }

    // Where this camera wants the main camera to be now.
    virtual CameraPose pose() const;
    // Moves the camera's own object to its pose (the brain does this every frame).
    void apply_pose();

    // Showing and hiding register the camera with the camera service.
    void on_enable() final;
    void on_disable() final;

protected:
    // Position the body puts the camera at, given its follow target.
    virtual Vec3 body_position(const Object& target) const { return target.position() + follow_offset; }
    // Point the camera aims at, given its look-at target.
    virtual Vec3 aim_point(const Object& target) const { return target.position(); }

private:
    std::uint64_t activation_ = 0;
};

}  // namespace plat
