#pragma once
// A scene component that owns and drives one ScaleTween. Its start operations
// are meant for scene bindings (buttons, animation events): "DoScale" with a
// duration is reachable by name.
#include <memory>

#include "framework/Tween/ScaleTween.h"
#include "platform/scene/component.h"

// Kinds of hand-made tween; declared for scene data, not read by code.
enum class TweenType : int { None = 0, Scale = 1 };

class Tween : public plat::Component {
public:
    // Back to the scale the object had when the first start operation ran.
    void DoScale(float time);
    void DoScale(plat::Vec3 endScale, float time);

    void on_frame() override;
    void describe(plat::Methods& m) override;

    std::unique_ptr<ScaleTween> _scaleTween;  // created by the first start operation

private:
    ScaleTween& scale_tween();
};
