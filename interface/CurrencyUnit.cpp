/*
 * Flies one icon in two chained tweens, out to its scatter point and then, after a rest, on to the
 * end point, where its index is reported. The collector is looked up anew at each stage.
 */
#include "interface/CurrencyUnit.h"

#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_rect.h"

void CurrencyUnit::Activation(bool on) { rt->object().set_active(on); }

void CurrencyUnit::InitiateMovement() {
    RewardFlight& from = RewardFlight::InCharge();
    plat::Object& icon = rt->object();
    icon.set_position(from.StartPoint());
    icon.set_local_euler({0, 0, 20});
    Activation(true);

    // The callbacks copy the reference and the index instead of `this`, so they don't depend on
    // where the CurrencyUnit is stored; an icon gone by the end of the first tween ends the flight
    // unreported.
    plat::Ref<plat::Object> iconRef(&icon);
    const int unit = index;
    auto& tweens = icon.engine().service<plat::Tweens>();
    tweens.local_move(icon, {point1.x, point1.y, icon.local_position().z}, from.TakeOffTime())
        .on_complete([iconRef, unit] {
            if (!iconRef) return;
            RewardFlight& to = RewardFlight::InCharge();
            iconRef->engine()
                .service<plat::Tweens>()
                .move(*iconRef, to.EndPoint(), to.EndTime())
                .ease(to.EndingEase())
                .delay(to.StayTime())
                .on_complete([unit] { RewardFlight::InCharge().OneCurrencyUnitMoved(unit); });
        });
}
