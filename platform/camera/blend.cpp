/*
 * Turns blend progress, clamped to 0..1, into the incoming camera's weight; EaseInOut, for
 * instance, maps 0.25 to 0.15625.
 */
#include "platform/camera/blend.h"

#include "platform/core/math.h"

namespace plat {

float Blend::weight(float t) const {
    t = clamp01(t);
    switch (style) {
        case BlendStyle::Cut: return 1.0f;
        case BlendStyle::Linear: return t;
        case BlendStyle::EaseInOut: return t * t * (3.0f - 2.0f * t);
        case BlendStyle::Custom: return curve ? curve(t) : t;
    }
    return t;
}

}  // namespace plat
