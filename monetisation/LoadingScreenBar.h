#pragma once
// The loading bar both loading screens share: a fill graphic that slides from its
// authored horizontal position to 0 as the bar fills, fast at first and slower past
// `slowDownAtFill`, or much faster while a fast fill is asked for (until 0.925).
// With the defaults it reaches 0.7 after 2.45 s and is full after 6.65 s of game time.
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

class LoadingScreenBar : public plat::Component {
public:
    plat::Ref<plat::UiRect> loadingFillRT;
    float splashTime = 7;
    float slowDownAtFill = 0.7f;

    float _startingFillXPos = 0;
    float _lastFill = 0;
    bool _fillImmediately = false;

protected:
    // On creation: remembers where the fill starts, sets the screen's flag, and says
    // whether this is the first scene load of the process (engine clock under 3 s).
    bool StartLoading(plat::ProcessStatic<bool>& isLoading);
    // One frame of filling; true once the bar is full.
    bool FillStep(float dt);
};
