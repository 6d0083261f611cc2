/*
 * Flies currency icons across the interface and pays the level's cash as they land. The pooled
 * flight prepares its icons on the first frame; Fly starts them together, OneCurrencyUnitMoved
 * counts the landings, and the last one pays the whole reward. Collect(count) works apart from
 * that: it spawns new icons, moves each by two chained tweens and adds cash at each landing.
 */
#include "interface/CurrencyCollector.h"

#include <string>

#include "framework/AddOns/Debugger.h"
#include "framework/AddOns/Extensions.h"
#include "interface/LevelCash.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_rect.h"

RewardFlight& RewardFlight::InCharge() { return CurrencyCollector::instance.get().checked(); }

plat::Vec3 CurrencyCollector::StartPoint() const { return startingPoint->world_position(); }
plat::Vec3 CurrencyCollector::EndPoint() const { return endingPoint->world_position(); }

void CurrencyCollector::on_first_frame() {
    SpawnIfNeeded();
    GetSpawnedPrefabs();
}

// The two fields are opposite corners, each mixing a minimum with a maximum. Corners (-100, 50)
// and (80, -40) give x in -100..80 and y in -40..50.
plat::Vec2 CurrencyCollector::ScatterPoint() const {
    return {Range{minXMaxY.x, maxXMinY.x}.RandomInRange(), Range{maxXMinY.y, minXMaxY.y}.RandomInRange()};
}

// Brings the pool to spawnCount icons, counting those already placed in the scene: with spawnCount
// 10, 7 present means 3 more, 12 present means 2 removed.
void CurrencyCollector::SpawnIfNeeded() {
    plat::Object& pool = poolContainer.checked();
    const int have = static_cast<int>(pool.child_count());
    if (have > spawnCount) {
        const int extra = have - spawnCount;
        for (int i = 0; i < extra; ++i) engine().destroy(*pool.child(0));
        AddOns::Debugger::LogStatus("Deleting " + std::to_string(extra) + " extra pre spawned prefabs");
    }
    for (int i = have; i < spawnCount; ++i) engine().instantiate(currencyPfb, &pool, false);
}

void CurrencyCollector::GetSpawnedPrefabs() {
    plat::Object& pool = poolContainer.checked();
    if (pool.child_count() == 0) {
        AddOns::Debugger::LogError("Pool Container doesn't have any prefabs to get!");
        return;
    }
    _currencyUnits.clear();
    for (std::size_t i = 0; i < pool.child_count(); ++i) {
        plat::Object& icon = *pool.child(i);
        // The index is both the child's place in the pool and the unit's place in _currencyUnits,
        // which OneCurrencyUnitMoved uses to find it again.
        CurrencyUnit unit{plat::Ref<plat::UiRect>(icon.get<plat::UiRect>()), ScatterPoint(), static_cast<int>(i)};
        unit.Activation(false);
        if (AddOns::Extensions::InAuthoringEnvironment()) icon.set_name("CurrencyUnit-" + std::to_string(i));
        _currencyUnits.push_back(unit);
    }
}

void CurrencyCollector::Collect(const WinReward& reward) { Fly(reward); }
void CurrencyCollector::Collect() { Fly(std::nullopt); }

void CurrencyCollector::Fly(std::optional<WinReward> reward) {
    // A call during a flight is ignored, as it would reset the landing count. Otherwise the reward
    // is overwritten even when there is none, so an earlier one is not paid again.
    if (_moving) return;
    // The icons land at the collector in charge, which pays: the reward goes there.
    instance.get().checked().reward_ = reward;
    _movedCurrencyUnits = 0;
    _moving = true;
    for (auto& unit : _currencyUnits) unit.InitiateMovement();
}

void CurrencyCollector::OneCurrencyUnitMoved(int index) {
    // Listeners get the count before this landing: with spawnCount 3 they hear 0, 1 and 2, and the
    // third landing pays.
    onOneCurrencyMoved(_movedCurrencyUnits);
    ++_movedCurrencyUnits;
    _currencyUnits.at(static_cast<std::size_t>(index)).Activation(false);
    if (_movedCurrencyUnits == spawnCount) {
        LevelCash::Live().CashCollected(reward_);
        // Cleared before the signal, so a listener may start the next flight at once.
        _moving = false;
        onMovementComplete();
    }
}

void CurrencyCollector::Collect(int count) {
    spawnCount = count;
    _currencyUnits.clear();
    plat::Object& pool = poolContainer.checked();
    const plat::Vec3 start = instance.get()->startingPoint->world_position();
    auto& tweens = engine().service<plat::Tweens>();
    plat::Ref<CurrencyCollector> self(this);
    for (int i = 0; i < count; ++i) {
        plat::Object& icon = engine().instantiate(currencyPfb, &pool, false);
        icon.set_local_euler({0, 0, 20});
        // Hidden until it stands at the start point, so it does not show at the template's own
        // place.
        icon.set_active(false);
        const plat::Vec2 scatter = ScatterPoint();
        _currencyUnits.push_back({plat::Ref<plat::UiRect>(icon.get<plat::UiRect>()), scatter, i});
        icon.set_position(start);
        icon.set_active(true);

        plat::Ref<plat::Object> iconRef(&icon);
        const double stay = stayTime.RandomInRange();
        const double land = endTime.RandomInRange();
        tweens.local_move(icon, {scatter.x, scatter.y, icon.local_position().z}, takeOffTime.RandomInRange())
            .on_complete([self, iconRef, stay, land] {
                // The tweens hold references, not ownership, so both objects are checked again
                // when a leg ends.
                if (!self || !iconRef) return;
                self->engine()
                    .service<plat::Tweens>()
                    .move(*iconRef, self->endingPoint->world_position(), land)
                    .delay(stay)
                    .ease(self->endingEase)
                    .on_complete([self, iconRef] {
                        if (!self) return;
                        // The cash is added even if the icon has gone by now; only the collector
                        // itself is required.
                        if (iconRef) iconRef->set_active(false);
                        self->cash->set_trigger("Play");
                        LevelCash::Live().AddCashForLevel();
                    });
            });
    }
}
