#pragma once
// Base of the hand-made tweens: the object they change and the timer of the
// current run. Independent of the engine's tween service: a run is advanced by
// its owner's every-frame hook.
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class CustomTween {
public:
    CustomTween() = default;
    explicit CustomTween(plat::Ref<plat::Object> transform) : transform(std::move(transform)) {}
    virtual ~CustomTween() = default;

protected:
    plat::Ref<plat::Object> transform;  // the object that changes
    float timer = 0;                    // duration of the current run, seconds
    float timerT = 0;                   // progress of the run; 1 or more = at its end
};
