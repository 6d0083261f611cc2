#pragma once
// One icon of the win reward's flight: its rectangle, the scatter point it flies
// to first (drawn once per scene), and its place in the collector's list. It
// knows the collector in charge of its flight through RewardFlight, which the
// collector (CurrencyCollector) implements.
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"

namespace plat {
class UiRect;
}

// What an icon's flight asks of the collector in charge of reward flights: the
// collector created last (CurrencyCollector::instance).
class RewardFlight {
public:
    // The collector in charge; the missing-reference error without one. The collector's unit answers it.
    static RewardFlight& InCharge();

    virtual plat::Vec3 StartPoint() const = 0;
    virtual plat::Vec3 EndPoint() const = 0;
    // Seconds of each part of the flight, drawn anew for every icon.
    virtual double TakeOffTime() const = 0;
    virtual double StayTime() const = 0;
    virtual double EndTime() const = 0;
    virtual plat::Ease EndingEase() const = 0;
    // An icon has landed.
    virtual void OneCurrencyUnitMoved(int index) = 0;

protected:
    ~RewardFlight() = default;
};

struct CurrencyUnit {
    plat::Ref<plat::UiRect> rt;
    plat::Vec2 point1{};
    int index = 0;

    void Activation(bool on);
    // Start point, scatter point, then the counter; the landing is told to the
    // collector created last, which pays the reward.
    void InitiateMovement();
};
