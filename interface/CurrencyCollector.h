#pragma once
// The flying-icon effect of cash: a pickup on the track flies icons from the
// heroine to the level's cash counter, each landing adds to the level's cash.
// (The win reward's flight comes with the win panel.)
#include "platform/anim/animator.h"
#include "platform/core/math.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/tween/ease.h"

class CurrencyCollector : public plat::Component {
public:
    // The collector created last; its starting point is where every flight begins.
    static inline plat::ProcessStatic<plat::Ref<CurrencyCollector>> instance{};

    int spawnCount = 20;
    plat::Vec2 minXMaxY{-530, 450};
    plat::Vec2 maxXMinY{530, -280};
    plat::Vec2 takeOffTime{0.3f, 0.7f};
    plat::Vec2 stayTime{0.1f, 0.5f};
    plat::Vec2 endTime{0.5f, 1.0f};
    plat::Ref<plat::Object> startingPoint;
    plat::Ref<plat::Object> endingPoint;
    plat::Template currencyPfb;
    plat::Ref<plat::Object> poolContainer;
    plat::Ref<plat::Animator> cash;
    plat::Ease endingEase;

    void on_create() override { instance = plat::Ref<CurrencyCollector>(this); }
    // A pickup flight of `count` new icons.
    void Collect(int count);
};
