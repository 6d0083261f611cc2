#pragma once
// The win panel's multiplier needle. It swings to and fro in game time; the
// angle under it picks the factor of the win reward shown on the ad-reward
// button. Stopping it freezes the needle, settles the reward (multiplied when a
// rewarded ad was watched) and flies the reward's icons with it.
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace plat {
class Text;
class UiRect;
}  // namespace plat
class CurrencyCollector;

class UIScalerHandler : public plat::Component {
public:
    float adCashValue = 0;
    plat::Ref<plat::UiRect> scalerPivot;
    plat::Ref<plat::Text> btnCashValue;
    plat::Ref<plat::Text> mainCashValue;  // shown by the scene; the code leaves it alone
    plat::Ref<CurrencyCollector> currencyCollector;
    bool isStop = false;
    float rotationRange = 70;
    float rotationSpeed = 100;
    float _currentRotation = 0;
    int _rotationDirection = -1;

    // The factor for a needle angle read back in 0..360 degrees. The bands are
    // not mirror images of each other: 2.5 reaches 40 degrees on the positive
    // side but only 30 on the negative one.
    static float Multiplier(float angle);

    // `isAdBased`: the rewarded ad was watched, and the needle's value is the reward.
    void StopScale(bool isAdBased);
    void on_frame() override;

private:
    void ShowValue();
};
