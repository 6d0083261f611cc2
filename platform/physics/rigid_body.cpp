/*
 * Registers enabled bodies with the physics service, which integrates them each step.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics.h"
#include "platform/scene/engine.h"

namespace plat {

void RigidBody::on_enable() { engine().service<Physics>().add(*this); }
void RigidBody::on_disable() { engine().service<Physics>().remove(*this); }

void RigidBody::integrate(Vec3 gravity, float dt) {
    if (kinematic_) return;
    // Velocity changes first, so from rest with gravity -10 and dt 0.1 the first step already
    // drops 0.1.
    if (use_gravity_) velocity_ += gravity * dt;
    object().set_position(object().position() + velocity_ * dt);
}

}  // namespace plat
