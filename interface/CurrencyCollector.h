#pragma once
// The flying-icon effect of cash. A pickup on the track flies one new icon from
// the start point to the level's counter, and each landing adds the pickup's cash
// to the level. Taking the win reward flies a volley of pooled icons to the win
// panel's counter, and the last landing pays the reward.
//
// The scene authors two collectors: the heads-up display's for pickups and the
// win panel's, created last. The collector created last is `instance`: every
// reward flight reads its points and times from it and reports to it, and every
// pickup starts from its start point, so that point must suit pickups too.
#include <optional>
#include <vector>

#include "interface/CurrencyUnit.h"
#include "interface/Range.h"
#include "interface/WinReward.h"
#include "platform/anim/animator.h"
#include "platform/core/math.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/tween/ease.h"
#include "platform/ui/scene_event.h"

namespace plat {
class UiRect;
}

class CurrencyCollector : public plat::Component, public RewardFlight {
public:
    static inline plat::ProcessStatic<plat::Ref<CurrencyCollector>> instance{};

    plat::Ref<plat::UiRect> startingPoint;
    plat::Ref<plat::UiRect> endingPoint;
    plat::Template currencyPfb;
    plat::Ref<plat::Object> poolContainer;
    int spawnCount = 20;
    plat::Vec2 minXMaxY{-530, 450};
    plat::Vec2 maxXMinY{530, -280};
    Range takeOffTime{0.3f, 0.7f};
    Range stayTime{0.1f, 0.5f};
    Range endTime{0.5f, 1.0f};
    plat::SceneEvent<int> onOneCurrencyMoved;
    plat::SceneEvent<> onMovementComplete;
    plat::Ease endingEase;
    std::vector<CurrencyUnit> _currencyUnits;
    int _movedCurrencyUnits = 0;
    bool _moving = false;
    plat::Ref<plat::Animator> cash;

    // The win reward's flight of the pooled icons, paying `reward` when the last
    // one lands; ignored while one flies. Without a reward the flight pays nothing.
    void Collect(const WinReward& reward);
    void Collect();
    // A pickup flight of `count` new icons.
    void Collect(int count);
    void OneCurrencyUnitMoved(int index) override;
    // Pool set-up: trims or fills the pool to spawnCount, then lists its icons.
    void SpawnIfNeeded();
    void GetSpawnedPrefabs();
    // A scatter point inside the collector's bounds, each bound included.
    plat::Vec2 ScatterPoint() const;

    void on_create() override { instance = plat::Ref<CurrencyCollector>(this); }
    void on_first_frame() override;

    // ---- what its icons ask of it in a reward flight ----
    plat::Vec3 StartPoint() const override;
    plat::Vec3 EndPoint() const override;
    double TakeOffTime() const override { return takeOffTime.RandomInRange(); }
    double StayTime() const override { return stayTime.RandomInRange(); }
    double EndTime() const override { return endTime.RandomInRange(); }
    plat::Ease EndingEase() const override { return endingEase; }

private:
    void Fly(std::optional<WinReward> reward);

    std::optional<WinReward> reward_;  // what the reward flight landing here pays
};
