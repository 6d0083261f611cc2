/*
 * Runs the ad icon as a small state machine driven by the button's click and a countdown.
 * on_first_frame saves the icon's original look, which CheckAdAvailability later restores. The
 * click switches the decoration on, and from then on on_frame rechecks and spins the icon until an
 * ad is found.
 */
#include "monetisation/RewardedAdButton.h"

#include "monetisation/AdsManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

using VeldrinMonetization::VD_Extensions;
using VeldrinMonetization::AdsManagement::AdsManager;

void RewardedAdButton::on_first_frame() {
    _myButton = plat::Ref<plat::Button>(object().get<plat::Button>());
    _myButton->on_click.add_listener(this, &RewardedAdButton::EnableAdLoadingIcon);

    plat::Image& icon = *adIconImage;
    _myDefaultAdIconColor = icon.color;
    _myDefaultAdIconSprite = icon.sprite;
    _adIconDefaultRotation = icon.object().rotation();
    _recheckingTimer = recheckingTime;
    _loadingAdIconSprite = AdsManager::Settings().adLoadingIcon;
    _adIconRT = plat::Ref<plat::UiRect>(icon.object().get<plat::UiRect>());
    icon.preserve_aspect = true;
    // Does nothing before the first press, so the tint and angle settled below are ready before
    // they are used.
    CheckAdAvailability();
    if (useSameColor) loadingIconColor = _myDefaultAdIconColor;
    if (clockWiseLoadingIconRotation) loadingAdRotationAngle = -loadingAdRotationAngle;

    // One face for every state but pressed, which dims a little.
    plat::ColorSet colors = _myButton->colors;
    const plat::Color normal = colors.normal;
    colors.highlighted = colors.selected = colors.disabled = normal;
    colors.pressed = {normal.r, normal.g, normal.b, normal.a * 0.8f};
    colors.multiplier = 1;
    colors.fade_duration = 0.1f;
    _myButton->set_colors(colors);
}

void RewardedAdButton::EnableAdLoadingIcon() {
    _canShowLoadingIcon = true;
    CheckAdAvailability();
}

void RewardedAdButton::CheckAdAvailability() {
    // While checks are paused, _adAvailable keeps its last answer and on_frame goes on acting on
    // it.
    if (!AdsManager::CanCheckAdButtonAdAvailability || !_canShowLoadingIcon) return;
    _adAvailable = VD_Extensions::InternetAvailable() && AdsManager::Instance()->RewardedAdAvailable();
    if (!_adAvailable) {
        ShowLoadingIcon();
        return;
    }
    adIconImage->sprite = _myDefaultAdIconSprite;
    adIconImage->color = _myDefaultAdIconColor;
    // Undoes the turns added by on_frame.
    adIconImage->object().set_rotation(_adIconDefaultRotation);
}

void RewardedAdButton::ShowLoadingIcon() {
    adIconImage->sprite = _loadingAdIconSprite;
    adIconImage->color = loadingIconColor;
}

void RewardedAdButton::on_frame() {
    if (!_canShowLoadingIcon) return;
    _recheckingTimer -= static_cast<float>(engine().time().delta());
    // With recheckingTime at its default of 0 this runs a check every frame.
    if (_recheckingTimer <= 0) {
        _recheckingTimer = recheckingTime;
        CheckAdAvailability();
    }
    if (_adAvailable) return;
    // Repeated here because a press during paused checks leaves _adAvailable false without the
    // icon having been swapped.
    ShowLoadingIcon();
    _adIconRT->rotate_z(loadingAdRotationAngle);
}
