#pragma once
// The heroine's contact dispatcher: every gate she meets is routed to one of its
// channels. This header holds the channels and the scene data; the dispatch
// itself comes with the run.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"
#include "platform/core/signal.h"

// One pair of environment gates of which only the first one taken counts.
struct EnvoirnmentDetection {
    KZ::Hypercasual::LevelGenerator::ObstacleName Envoirnment = KZ::Hypercasual::LevelGenerator::ObstacleName::None;
    KZ::Hypercasual::LevelGenerator::ObstacleName Opposite = KZ::Hypercasual::LevelGenerator::ObstacleName::None;
    bool EnvoirnmentSet = false;
};

class ObstacleDetection : public KZ::Hypercasual::System::AbstractSingleton<ObstacleDetection> {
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
    std::vector<EnvoirnmentDetection> envoirnmentDetection;

    void AwakeBehaviour() override {}
};
