/*
 * Trails the target each frame with separate x and z speeds, idling without one.
 */
#include "gameplay/BabyAngelFollow.h"

#include "gameplay/Trailing.h"
#include "platform/scene/engine.h"

void BabyAngelFollow::on_frame() {
    if (!target) return;
    Trailing::Step(object(), target->position(), followXSpeed, followZSpeed,
                   static_cast<float>(engine().time().delta()));
}
