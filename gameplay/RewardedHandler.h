#pragma once
// Shows the reward objects of a rewarded gate: when the trigger dispatch raises
// its Rewarded channel with a gate's name (after an earned rewarded ad), every
// object listed under that name is switched on. Nothing switches them off; it
// listens only while enabled.
#include <vector>

#include "levelgen/LevelEnums.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"

struct Rewarded {
    KZ::Hypercasual::LevelGenerator::ObstacleName name = KZ::Hypercasual::LevelGenerator::ObstacleName::None;
    plat::Ref<plat::Object> rewardedObj;
};

class RewardedHandler : public plat::Component {
public:
    std::vector<Rewarded> Rewardeds;  // several entries may share a name

    void on_enable() override;
    void on_disable() override;

    void OnChange(KZ::Hypercasual::LevelGenerator::ObstacleName obstacleName);

private:
    plat::Connection subscription_;  // while enabled
};
