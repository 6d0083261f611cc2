/*
 * Registers a scene prop under its gate and plays its reveal when the manager calls for it. The
 * kind of prop picks the animation: some kinds wait their turn by index, others appear or grow at
 * once. Follow-up steps run in tween callbacks, which hold references to scene objects rather than
 * to this component, and the last flower decor of a Wedding gate reports back to the manager.
 */
#include "levelgen/EnvoirnmentHandler.h"

#include "levelgen/CurrentLevel.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"

namespace KZ::Hypercasual::LevelGenerator {

void EnvoirnmentHandler::on_first_frame() {
    if (doAdd) PropManager::Live().AddInEnvoirnment(this);
}

void EnvoirnmentHandler::OnEnvoirnmentSuccess(int index, bool isLast) {
    auto& tweens = engine().service<plat::Tweens>();
    plat::Object& self = object();
    // With a RevealDelay of 0.1 the prop at index 3 starts 0.3 seconds after the first.
    const float stagger = PropManager::Live().RevealDelay() * static_cast<float>(index);
    switch (name) {
        case EnviornmentTypes::BadChairs:
        case EnviornmentTypes::GoodChairs: {
            // Chairs drop in from above, one after another.
            const float restY = self.position().y;
            plat::Vec3 raised = self.position();
            raised.y += 25;
            self.set_position(raised);
            self.set_local_scale(plat::Vec3::zero());
            // The drop starts only after the delay and the 0.2 second growth, by which time the
            // chair may be gone; the reference is tested before it is moved.
            plat::Ref<plat::Object> me = self.ref();
            tweens.scale(self, plat::Vec3::one(), 0.2).delay(stagger).on_complete([&tweens, me, restY] {
                if (me) tweens.move_axis(*me, plat::Axis::Y, restY, 0.7).linear();
            });
            break;
        }
        case EnviornmentTypes::GoodRug01:
        case EnviornmentTypes::GoodRug02:
        case EnviornmentTypes::BadRug01:
        case EnviornmentTypes::BadRug02:
        case EnviornmentTypes::BadRug03:
        case EnviornmentTypes::BadRug04:
        case EnviornmentTypes::GoodStageCurtain:
        case EnviornmentTypes::BadStageCurtain: self.set_local_scale(plat::Vec3::one()); break;
        case EnviornmentTypes::Fireworks01:
        case EnviornmentTypes::Fireworks02:
        case EnviornmentTypes::Fireworks03: tweens.scale(self, plat::Vec3::one(), 0.3); break;
        case EnviornmentTypes::GoodFlowerDecor:
        case EnviornmentTypes::BadFlowerDecor: {
            // The stand pops in, then its blossoms; the last decor of the gate sets the stage's look.
            plat::Ref<plat::Object> stand = self.child(0);
            // Needs this nesting in the prop: its first child is the stand, and the stand's own
            // first child the blossoms.
            plat::Ref<plat::Object> blossoms = stand->child(0);
            blossoms->set_local_scale(plat::Vec3::zero());
            stand->set_local_scale(plat::Vec3::zero());
            self.set_local_scale(plat::Vec3::one());
            self.set_active(true);
            const bool bad = name == EnviornmentTypes::BadFlowerDecor;
            plat::Engine* e = &engine();
            tweens.scale(*stand, plat::Vec3::one(), 0.2)
                .delay(stagger)
                .on_complete([&tweens, blossoms, isLast, bad, e] {
                    // If the blossoms are gone by now, the chain ends and no bloom is reported.
                    if (!blossoms) return;
                    tweens.scale(*blossoms, plat::Vec3::one(), 0.2).on_complete([isLast, bad, e] {
                        // The stage is asked when the bloom ends, so a level that is no longer a
                        // Wedding by then reports nothing.
                        if (!isLast || CurrentLevel::CurrentLevelType() != LevelType::Wedding) return;
                        if (!bad) e->log().info("LastWedding");
                        PropManager::Live().WeddingDecorBloomed(bad ? 2 : 1);
                    });
                });
            break;
        }
        case EnviornmentTypes::GoodStageFlowerDecor:
        case EnviornmentTypes::BadStageFlowerDecor: tweens.scale(self, plat::Vec3::one(), 0.2); break;
        default: break;  // finales, the ramp and None have no reveal
    }
}

}  // namespace KZ::Hypercasual::LevelGenerator
