#pragma once
// Receives every trigger contact of the heroine's colliders and routes it: an
// appearance or reward channel, a health change, a rewarded ad first for ad gates,
// the finish line (banking and the hand-over to the ending) and the floor markers
// of the Dating and Wedding endings. It also wires the level below it into the
// run: the environment manager answers its environment channel, and each obstacle
// the generator places takes its identity and value from its record here. Its
// channels are DispatchChannels, which the listeners include.
#include <vector>

#include "gameplay/DispatchChannels.h"
#include "levelgen/Level.h"
#include "levelgen/LevelEnums.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"

class ObstacleHandler;

// One environment gate pair; only the first gate taken of a pair has an effect.
struct EnvoirnmentDetection {
    KZ::Hypercasual::LevelGenerator::ObstacleName Envoirnment = KZ::Hypercasual::LevelGenerator::ObstacleName::None;
    KZ::Hypercasual::LevelGenerator::ObstacleName Opposite = KZ::Hypercasual::LevelGenerator::ObstacleName::None;
    bool EnvoirnmentSet = false;
};

class ObstacleDetection : public DispatchChannels {
public:
    // The registered dispatcher (the one the channels' listeners hear).
    static plat::Ref<ObstacleDetection> Instance() { return DispatchChannels::Instance().as<ObstacleDetection>(); }

    std::vector<EnvoirnmentDetection> envoirnmentDetection;

    void AwakeBehaviour() override {}
    void on_enable() override;
    void on_disable() override;
    void on_trigger_contact(plat::Object& other) override;

    // The finish line has been handled in this level (later "Finish" contacts are ignored).
    bool finishHandled() const { return finishHandled_; }

private:
    void TakeUpObstacle(plat::Object& placed, const KZ::Hypercasual::LevelGenerator::ObstacleData& record);
    // Returns true when the contact goes on to the collider's own tag.
    bool DispatchObstacle(ObstacleHandler& obstacle);
    bool DispatchByCategory(ObstacleHandler& obstacle);
    void RewardGranted(ObstacleHandler& obstacle);
    void EnvironmentPair(ObstacleHandler& obstacle);
    void OnFinishLine();
    void OnFloorBase();
    void OnFloorStep();
    void HealthChange(const ObstacleHandler& obstacle);
    void GoodSpin(const ObstacleHandler& obstacle);
    void BadSpin(const ObstacleHandler& obstacle);

    bool finishHandled_ = false;
    plat::Connections subscriptions_;  // while enabled
};
