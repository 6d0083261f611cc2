/*
 * Averages the positions of the live sources by weight, then turns the object towards that point,
 * fully or by a slerp.
 */
#include "platform/anim/look_at_constraint.h"

#include "platform/anim/animation_system.h"
#include "platform/scene/engine.h"

namespace plat {

void LookAtConstraint::evaluate() {
    if (!active_ || weight_ <= 0) return;
    Vec3 sum{};
    float total = 0;
    for (auto& s : sources_)
        if (Object* o = s.source.get(); o && s.weight > 0) {
            // Sources at x = 0 and x = 4 with weights 1 and 3 give 12 / 4 = 3.
            sum += o->position() * s.weight;
            total += s.weight;
        }
    // Without a usable source there is nothing to divide by.
    if (total <= 0) return;
    Vec3 dir = normalized(sum / total - object().position());
    if (dir == Vec3{}) return;  // standing on the target: keep the current facing
    Quat look = Quat::look_rotation(dir);
    object().set_rotation(weight_ >= 1 ? look : slerp(object().rotation(), look, weight_));
}

void LookAtConstraint::on_enable() { engine().service<AnimationSystem>().add(*this); }
void LookAtConstraint::on_disable() { engine().service<AnimationSystem>().remove(*this); }

}  // namespace plat
