#pragma once
// A stand-alone cash object that spins, swells on its way to a first point, then
// shrinks back on its way to its target and removes itself. Scenes start it by
// its named method; no game code does.
#include "platform/core/math.h"
#include "platform/scene/component.h"

class FlyingCashUnit : public plat::Component {
public:
    plat::Vec3 TargetPos{};
    plat::Vec3 CircledPos{};
    int CashToAdd = 0;
    bool MoveUpwards = false;

    void StartMove();
    void describe(plat::Methods& m) override;
};
