#pragma once
// What the contact dispatcher announces: one change channel per kind of gate,
// the health change and the finish line. The outfit handlers, the wings, the
// rewards, the animation, the health stat and the runner listen here. The
// dispatcher itself (ObstacleDetection) routes every contact and calls into many
// of them; keeping its channels in this lower part lets them listen without
// including what calls them.
#include "framework/System/AbstractSingleton.h"
#include "levelgen/LevelEnums.h"
#include "platform/core/signal.h"

class DispatchChannels : public KZ::Hypercasual::System::AbstractSingleton<DispatchChannels> {
public:
    using Change = plat::Signal<KZ::Hypercasual::LevelGenerator::ObstacleName>;
    using StatsChange = plat::Signal<float, bool>;
    using FinishReached = plat::Signal<>;

    Change DressChanges, BabyDressChanges, BabyMomDressChanges, MaternityDressChanges, ToddlerDressChanges,
        ToddlerMomDressChanges, KidDressChanges, KidMomDressChanges, EarlyTeenDressChanges, EarlyTeenMomDressChanges,
        AdultDressChanges, AdultMomDressChanges, HairChanges, ShoeChanges, MakeOverChanges, EnvoirnmentChanges,
        Rewarded, BabyAngel;
    StatsChange statChange;
    FinishReached finishReached;
};
