#pragma once
// The heroine's one stat, health. This header holds what the character
// animation reads and hears: the value, the band index of the Dating floors and
// the walk and spin events; changing health comes with the run.
#include "framework/System/AbstractSingleton.h"
#include "platform/core/signal.h"

class StatsHandler : public KZ::Hypercasual::System::AbstractSingleton<StatsHandler> {
public:
    // Walk style 0 bad, 1 average, 2 good; fromStart only for the level's initial value.
    using AnimationWalk = plat::Signal<int, bool>;
    // 0 after a good outfit, 1 after a bad one.
    using SpinWalk = plat::Signal<int>;

    float healthDefaultValue = 0;
    int levelProgressionIndex = 0;
    AnimationWalk Walk;
    SpinWalk spinWalk;

    void AwakeBehaviour() override {}
};
