/*
 * Any index other than 0 goes back to 0 before reaching the animator.
 */
#include "gameplay/PlayerIdleHandler.h"

void PlayerIdleHandler::IdleComplete() {
    idleIndex = idleIndex == 0 ? 1 : 0;
    anim->set_float("IdleIndex", static_cast<float>(idleIndex));
}
