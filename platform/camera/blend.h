#pragma once
// How the view moves from one live virtual camera to the next.
#include <functional>

namespace plat {

enum class BlendStyle { Cut, Linear, EaseInOut, Custom };

struct Blend {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;  // seconds of game time
    // For Custom: maps progress 0..1 to the incoming camera's weight 0..1.
    // An empty curve blends linearly.
    std::function<float(float)> curve;

    static Blend cut() { return {BlendStyle::Cut, 0.0f, {}}; }
    static Blend linear(float seconds) { return {BlendStyle::Linear, seconds, {}}; }
    static Blend ease_in_out(float seconds) { return {BlendStyle::EaseInOut, seconds, {}}; }
    static Blend custom(float seconds, std::function<float(float)> curve) {
        return {BlendStyle::Custom, seconds, std::move(curve)};
    }

    // A cut, or a blend too short to be seen.
    bool instant() const { return style == BlendStyle::Cut || time <= 0.0f; }
    // Weight of the incoming camera at progress t (0..1).
    float weight(float t) const;
};

}  // namespace plat
