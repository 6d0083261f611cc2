#pragma once
// Easing functions of the tween service: they map a tween's linear progress
// (0..1) to the progress of its value. The service's default ease is the
// quadratic ease-out (fast start, gentle arrival); a keyed Curve can serve as a
// custom ease, its key span read as the progress and its value as the output.
#include <memory>

#include "platform/core/curve.h"

namespace plat {

enum class EaseKind {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    Custom,
};

class Ease {
public:
    // The default ease: quadratic ease-out.
    Ease() = default;
    Ease(EaseKind kind) : kind_(kind == EaseKind::Custom ? EaseKind::Linear : kind) {}
    // A custom ease. An empty curve behaves as linear.
    Ease(Curve curve);

    static Ease linear() { return Ease(EaseKind::Linear); }
    static Ease standard() { return Ease(); }

    EaseKind kind() const { return kind_; }
    // t is clamped to 0..1 first; the result may leave 0..1 (OutBack, custom curves).
    float operator()(float t) const;

private:
    EaseKind kind_ = EaseKind::OutQuad;
    std::shared_ptr<const Curve> curve_;
};

}  // namespace plat
