#include "framework/Tween/ScaleTween.h"

#include "platform/scene/engine.h"

ScaleTween::ScaleTween(plat::Ref<plat::Object> transform) : CustomTween(std::move(transform)) {
    initialScale = this->transform->local_scale();
}

void ScaleTween::SetTween(float timer) { SetTween(initialScale, timer); }

void ScaleTween::SetTween(plat::Vec3 endScale, float timer) {
    this->endScale = endScale;
    startScale = transform->local_scale();
    this->timer = timer;
    timerT = 0;
    isScale = true;
}

void ScaleTween::ScaleObject() {
    plat::Object& o = *transform;
    // A run without a positive duration has nothing to interpolate (the step
    // would divide by it): it lands on the end scale at once and ends.
    if (!(timer > 0)) {
        o.set_local_scale(endScale);
        timerT = 0;
        isScale = false;
        return;
    }
    if (timerT < 1) {
        timerT += static_cast<float>(o.engine().time().delta()) / timer;
        float t = plat::clamp01(timerT);
        o.set_local_scale(startScale + (endScale - startScale) * t);
    } else {
        o.set_local_scale(endScale);
        timerT = 0;
        isScale = false;
    }
}
