#pragma once
// A body that moves under gravity unless it is kinematic. Only translation is
// simulated: enough for parts that are let go and fall away.
#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace plat {

class RigidBody : public Component {
public:
    explicit RigidBody(bool kinematic = false) : kinematic_(kinematic) { mark_as_body(); }

    bool is_kinematic() const { return kinematic_; }
    void set_kinematic(bool on) { kinematic_ = on; }
    bool use_gravity() const { return use_gravity_; }
    void set_use_gravity(bool on) { use_gravity_ = on; }
    Vec3 velocity() const { return velocity_; }
    void set_velocity(Vec3 v) { velocity_ = v; }
    float mass() const { return mass_; }
    void set_mass(float m) { mass_ = m; }

    // One fixed step of integration (called by the physics service).
    void integrate(Vec3 gravity, float dt);

    void on_enable() final;
    void on_disable() final;

private:
    bool kinematic_;
    bool use_gravity_ = true;
    float mass_ = 1;
    Vec3 velocity_{};
};

}  // namespace plat
