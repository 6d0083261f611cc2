/*
 * Plays one chain of tweens: a looping spin runs beside a move to CircledPos with growth to 1.3
 * times the scale, then comes a move to TargetPos with a return to the first scale, and finally
 * the object is destroyed. Both points must be set before StartMove, which reads them at once.
 */
#include "interface/FlyingCashUnit.h"

#include "interface/Range.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"

void FlyingCashUnit::describe(plat::Methods& m) { m.method("StartMove", &FlyingCashUnit::StartMove); }

void FlyingCashUnit::StartMove() {
    MoveUpwards = false;
    plat::Object& self = object();
    auto& tweens = engine().service<plat::Tweens>();
    const plat::Vec3 spin{Range{20, 40}.RandomInRange(), Range{150, 180}.RandomInRange(),
                          Range{20, 40}.RandomInRange()};
    const int spinSeconds = engine().service<plat::Device>().random_range(5, 7);
    tweens.local_rotate(self, spin, spinSeconds).loops(-1);

    const plat::Vec3 scale = self.local_scale();
    tweens.scale(self, scale * 1.3f, 0.35);
    plat::Ref<plat::Object> ref(&self);
    const plat::Vec3 target = TargetPos;
    tweens.move(self, CircledPos, 0.35).on_complete([ref, scale, target] {
        if (!ref) return;
        // One duration serves both tweens, so the object regains its scale just as it arrives and
        // is removed.
        const double d = Range{0.7f, 0.9f}.RandomInRange();
        auto& tw = ref->engine().service<plat::Tweens>();
        tw.scale(*ref, scale, d);
        tw.move(*ref, target, d).on_complete([ref] {
            if (ref) ref->engine().destroy(*ref);
        });
    });
}
