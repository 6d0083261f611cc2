/*
 * Moves the fill graphic by adding up a fraction per frame and scaling the remembered start
 * position by what is left.
 */
#include "monetisation/LoadingScreenBar.h"

#include <algorithm>

#include "platform/scene/engine.h"

bool LoadingScreenBar::StartLoading(plat::ProcessStatic<bool>& isLoading) {
    _startingFillXPos = loadingFillRT->anchored_x();
    _fillImmediately = false;
    isLoading = true;
    return engine().time().time_since_launch() < 3;
}

bool LoadingScreenBar::FillStep(float dt) {
    const float f = _lastFill;
    float step = dt / splashTime * (f > slowDownAtFill ? 0.5f : 2.0f);
    if (_fillImmediately && f < 0.925f) step *= 15;
    _lastFill += step;
    // From a start of -400, a fill of 0.25 gives -300; the clamp stops the last step overshooting
    // 0.
    loadingFillRT->set_anchored_position({_startingFillXPos * (1 - std::clamp(_lastFill, 0.0f, 1.0f)), 0});
    return _lastFill >= 1;
}
