#include "gameplay/RewardedHandler.h"

#include "gameplay/DispatchChannels.h"
#include "platform/scene/engine.h"

using KZ::Hypercasual::LevelGenerator::ObstacleName;

void RewardedHandler::on_enable() {
    plat::Ref<DispatchChannels> dispatch = DispatchChannels::Instance();
    if (!dispatch) {
        // Enabled before the scene made its trigger dispatch: there is no channel
        // to listen to, and these rewards cannot appear.
        engine().log().error("RewardedHandler on " + object().name() +
                             ": no ObstacleDetection to listen to; its rewards stay hidden");
        return;
    }
    subscription_ = dispatch->Rewarded.connect(this, &RewardedHandler::OnChange);
}

void RewardedHandler::on_disable() { subscription_.disconnect(); }

void RewardedHandler::OnChange(ObstacleName obstacleName) {
    for (const Rewarded& r : Rewardeds)
        if (r.name == obstacleName) r.rewardedObj->set_active(true);
}
