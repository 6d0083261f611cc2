/*
 * Maps linear progress to eased progress, by a formula for the built-in kinds or by sampling a
 * keyed curve for a custom one.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/core/math.h"

namespace plat {

Ease::Ease(Curve curve) {
    if (curve.empty()) {
        kind_ = EaseKind::Linear;
        return;
    }
    kind_ = EaseKind::Custom;
    // Copies of this ease share one immutable curve, so passing eases by value does not copy the
    // keys.
    curve_ = std::make_shared<const Curve>(std::move(curve));
}

float Ease::operator()(float t) const {
    t = std::isnan(t) ? 0.0f : clamp01(t);
    switch (kind_) {
        case EaseKind::Linear: return t;
        case EaseKind::InQuad: return t * t;
        case EaseKind::OutQuad: return t * (2 - t);
        case EaseKind::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case EaseKind::InCubic: return t * t * t;
        case EaseKind::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case EaseKind::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        // In float, the cosine of a quarter turn is not exactly 0, so the end is returned outright
        // to land on 1.
        case EaseKind::InSine: return t >= 1 ? 1.0f : 1 - std::cos(t * kPi * 0.5f);
        case EaseKind::OutSine: return t >= 1 ? 1.0f : std::sin(t * kPi * 0.5f);
        case EaseKind::InOutSine: return t >= 1 ? 1.0f : 0.5f * (1 - std::cos(t * kPi));
        case EaseKind::OutBack: {
            // With this constant the curve peaks near 1.1 at about t = 0.58, then settles back to
            // 1.
            constexpr float s = 1.70158f;
            float u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
        case EaseKind::Custom: {
            const auto& keys = curve_->keys();
            float from = keys.front().time, span = curve_->duration();
            // With a first key at 2 and a duration of 4, progress 0.5 samples the curve at time 4.
            return curve_->evaluate(from + t * span);
        }
    }
    return t;
}

}  // namespace plat
