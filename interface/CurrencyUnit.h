#pragma once
// One icon of the win reward's flight: its rectangle, the scatter point it flies
// to first (drawn once per scene), and its place in the collector's list.
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace plat {
class UiRect;
}

struct CurrencyUnit {
    plat::Ref<plat::UiRect> rt;
    plat::Vec2 point1{};
    int index = 0;

    void Activation(bool on);
    // Start point, scatter point, then the counter; the landing is told to the
    // collector created last, which pays the reward.
    void InitiateMovement();
};
