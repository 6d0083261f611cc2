#include "interface/CurrencyCollector.h"

#include "interface/UIManager.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_rect.h"

void CurrencyCollector::Collect(int count) {
    spawnCount = count;
    auto& device = engine().service<plat::Device>();
    auto& tweens = engine().service<plat::Tweens>();
    plat::Vec3 start = instance.get()->startingPoint->position();
    plat::Object& pool = poolContainer.checked();
    plat::Ref<CurrencyCollector> self(this);
    for (int i = 0; i < count; ++i) {
        plat::Object& icon = engine().instantiate(currencyPfb, &pool);
        icon.set_local_euler({0, 0, 20});
        icon.set_active(false);
        plat::Vec3 scatter{device.random_range(minXMaxY.x, maxXMinY.x), device.random_range(maxXMinY.y, minXMaxY.y), 0};
        icon.set_position(start);
        icon.set_active(true);
        plat::Ref<plat::Object> iconRef(&icon);
        double stay = device.random_range(stayTime.x, stayTime.y);
        double land = device.random_range(endTime.x, endTime.y);
        tweens.local_move(icon, scatter, device.random_range(takeOffTime.x, takeOffTime.y))
            .on_complete([self, iconRef, stay, land] {
                if (!self || !iconRef) return;
                auto& tw = self->engine().service<plat::Tweens>();
                tw.move(*iconRef, self->endingPoint->position(), land)
                    .delay(stay)
                    .ease(self->endingEase)
                    .on_complete([self, iconRef] {
                        if (!self) return;
                        if (iconRef) iconRef->set_active(false);
                        self->cash->set_trigger("Play");
                        UIManager::Instance()->AddCashForLevel();
                    });
            });
    }
}
