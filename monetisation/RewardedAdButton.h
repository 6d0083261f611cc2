#pragma once
// Decorates a button that plays a rewarded ad: from its first press on, while no
// rewarded ad is ready or the internet is missing, its ad icon becomes the loading
// icon of the ad settings, tinted and spinning a step every frame; once an ad is
// ready the icon is itself again. It checks every `recheckingTime` seconds, and
// not while the ad manager pauses the checks after a rewarded request.
#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

class RewardedAdButton : public plat::Component {
public:
    plat::Ref<plat::Image> adIconImage;
    bool useSameColor = false;  // the loading icon keeps the icon's own colour
    plat::Color loadingIconColor{0, 0, 0, 0};
    bool clockWiseLoadingIconRotation = false;
    float recheckingTime = 0;           // seconds between checks
    float loadingAdRotationAngle = 10;  // degrees per frame

    plat::Ref<plat::Button> _myButton;
    std::string _myDefaultAdIconSprite;
    std::string _loadingAdIconSprite;
    plat::Color _myDefaultAdIconColor;
    float _recheckingTimer = 3;
    plat::Quat _adIconDefaultRotation;
    plat::Ref<plat::UiRect> _adIconRT;
    bool _adAvailable = false;
    bool _canShowLoadingIcon = false;  // pressed once: the decoration is on

    // The button's own press listener.
    void EnableAdLoadingIcon();

    void on_first_frame() override;
    void on_frame() override;

private:
    void CheckAdAvailability();
    void ShowLoadingIcon();
};
