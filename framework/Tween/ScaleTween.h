#pragma once
// A linear run of an object's local scale over game time, one step per frame.
// The last interpolated step already shows the end scale; the run ends one step
// later. No easing, delay or completion callback.
#include "framework/Tween/CustomTween.h"
#include "platform/core/math.h"

class ScaleTween : public CustomTween {
public:
    ScaleTween() = default;
    // Records the object's current local scale as the initial scale.
    explicit ScaleTween(plat::Ref<plat::Object> transform);

    // Back to the scale recorded at creation over `timer` seconds.
    void SetTween(float timer);
    void SetTween(plat::Vec3 endScale, float timer);
    // One step of the run, by the frame's game-time delta.
    void ScaleObject();

    bool Scale() const { return isScale; }
    // False pauses the run where it is; true resumes it from the same progress.
    void Scale(bool value) { isScale = value; }
    bool Scaled() const { return isScale; }

private:
    plat::Vec3 initialScale{};
    plat::Vec3 startScale{};
    plat::Vec3 endScale{};
    bool isScale = false;
};
