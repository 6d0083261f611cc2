/*
 * Flies one icon in two chained tweens, first to its scatter point in local space, then to the
 * counter in world space, and reports its index on landing. The collector instance is looked up
 * afresh at each stage, so it must exist whenever a stage begins or ends.
 */
#include "interface/CurrencyUnit.h"

#include "interface/CurrencyCollector.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_rect.h"

void CurrencyUnit::Activation(bool on) { rt->object().set_active(on); }

void CurrencyUnit::InitiateMovement() {
    CurrencyCollector& from = CurrencyCollector::instance.get().checked();
    plat::Object& icon = rt->object();
    icon.set_position(from.startingPoint->world_position());
    icon.set_local_euler({0, 0, 20});
    Activation(true);

    // The callbacks copy the icon's reference and the index instead of capturing this unit, which
    // lives in the collector's vector and would dangle once that list is refilled.
    plat::Ref<plat::Object> iconRef(&icon);
    const int unit = index;
    auto& tweens = icon.engine().service<plat::Tweens>();
    tweens.local_move(icon, {point1.x, point1.y, icon.local_position().z}, from.takeOffTime.RandomInRange())
        .on_complete([iconRef, unit] {
            if (!iconRef) return;
            CurrencyCollector& to = CurrencyCollector::instance.get().checked();
            iconRef->engine()
                .service<plat::Tweens>()
                .move(*iconRef, to.endingPoint->world_position(), to.endTime.RandomInRange())
                .ease(to.endingEase)
                .delay(to.stayTime.RandomInRange())
                .on_complete([unit] { CurrencyCollector::instance.get()->OneCurrencyUnitMoved(unit); });
        });
}
