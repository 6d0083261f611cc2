/*
 * Looks the heroine up once on the first frame, then copies her z plus zOffset: z 40 with offset
 * -6 gives 34.
 */
#include "gameplay/PlayerFollow.h"

#include "gameplay/MovementController.h"

void PlayerFollow::on_first_frame() { target = plat::Ref<plat::Object>(&MovementController::Instance()->object()); }

void PlayerFollow::on_after_frame() {
    plat::Vec3 p = object().position();
    object().set_position({p.x, p.y, target->position().z + zOffset});
}
