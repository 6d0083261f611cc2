/*
 * Scales speed by the fixed time step: 20 over 0.02 seconds moves 0.4 units.
 */
#include "gameplay/PlayerMovementManager.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

void PlayerMovementManager::on_physics_step() {
    plat::Object& o = object();
    o.set_position(o.position() + o.forward() * (playerSpeed * static_cast<float>(engine().time().fixed_delta())));
}
