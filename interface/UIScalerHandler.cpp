/*
 * Swings the needle each frame until isStop is set, recomputing the multiplied cash from its angle
 * as it goes. The stop then hands the collector either that last value or the plain level cash.
 */
#include "interface/UIScalerHandler.h"

#include <cmath>

#include "interface/CurrencyCollector.h"
#include "interface/LevelCash.h"
#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

float UIScalerHandler::Multiplier(float a) {
    if ((a > 70 && a <= 90) || (a >= 270 && a < 290)) return 1.5f;
    if ((a > 40 && a <= 70) || (a >= 290 && a < 330)) return 2.0f;
    if ((a > 15 && a <= 40) || (a >= 330 && a < 345)) return 2.5f;
    return 3.0f;
}

void UIScalerHandler::on_frame() {
    if (isStop) return;
    const float dt = static_cast<float>(engine().time().delta());
    _currentRotation += rotationSpeed * static_cast<float>(_rotationDirection) * dt * -10.0f;
    if (std::fabs(_currentRotation) >= rotationRange) {
        _rotationDirection = -_rotationDirection;
        // Motion runs against the sign of _rotationDirection, so after the flip this product is
        // the edge just reached: at +70 the direction turns from -1 to 1, giving 70, and the next
        // step goes down.
        _currentRotation = rotationRange * static_cast<float>(_rotationDirection);
    }
    scalerPivot->set_z_rotation(_currentRotation);
    adCashValue = LevelCash::Live().PerLevelCash() * Multiplier(scalerPivot->local_z_rotation());
    ShowValue();
}

void UIScalerHandler::ShowValue() { btnCashValue->set_text(plat::float_text(adCashValue)); }

void UIScalerHandler::StopScale(bool isAdBased) {
    isStop = true;
    if (isAdBased) ShowValue();
    const float amount = isAdBased ? adCashValue : LevelCash::Live().PerLevelCash();
    // The cast drops the fraction: 62.5 pays 62.
    currencyCollector->Collect(WinReward{static_cast<int>(amount), isAdBased});
}
