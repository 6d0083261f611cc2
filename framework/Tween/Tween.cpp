/*
 * Passes both start operations to one shared ScaleTween, so a new start replaces the run in
 * progress, and on_frame steps it until the run clears its own flag.
 */
#include "framework/Tween/Tween.h"

#include "platform/scene/object.h"

ScaleTween& Tween::scale_tween() {
    if (!_scaleTween) _scaleTween = std::make_unique<ScaleTween>(plat::Ref<plat::Object>(object()));
    return *_scaleTween;
}

void Tween::DoScale(float time) { scale_tween().SetTween(time); }

void Tween::DoScale(plat::Vec3 endScale, float time) { scale_tween().SetTween(endScale, time); }

void Tween::on_frame() {
    if (_scaleTween && _scaleTween->Scale()) _scaleTween->ScaleObject();
}

void Tween::describe(plat::Methods& m) { m.method("DoScale", static_cast<void (Tween::*)(float)>(&Tween::DoScale)); }
