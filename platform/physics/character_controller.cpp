/*
 * Moves the object directly through its transform and builds the world capsule from that same
 * transform with capsule_on().
 */
#include "platform/physics/character_controller.h"

#include "platform/scene/object.h"

namespace plat {

void CharacterController::move(Vec3 displacement) {
    last_move_ = displacement;
    object().set_position(object().position() + displacement);
}

WorldShape CharacterController::world_shape() const {
    return capsule_on(object(), center(), radius_, height_, Axis::Y);
}

}  // namespace plat
