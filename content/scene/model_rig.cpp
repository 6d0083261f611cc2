#include "content/scene/model_rig.h"

#include "content/looks/wearables.h"
#include "content/run/wear.h"
#include "content/templates/parts.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/LookAtAssigner.h"
#include "gameplay/PlayerIdleHandler.h"
#include "gameplay/RewardedHandler.h"
#include "gameplay/SetIk.h"
#include "gameplay/TurnOffShadows.h"
#include "platform/anim/look_at_constraint.h"
#include "platform/anim/renderer.h"

namespace content::scene {

using plat::Object;

void add_model_rig(plat::Engine& e, AnimationHandler& h) {
    // Every mother waits in the menu alternating her two idle clips.
    for (const AnimationHandler::Model& mother : {h.datingWomen, h.honeymoonWomen, h.pregnantWomen, h.babyWomen,
                                                  h.toddlerMom, h.kidMom, h.earlyTeenMom, h.adultMom})
        mother->object().add<PlayerIdleHandler>();

    // The Baby stage's mother holds the baby with both hands, wherever it is
    // carried (in her arms, or in the cart she pushes).
    Object& baby = h.baby->object();
    auto& hands = h.babyWomen->object().add<SetIk>();
    hands.anim = h.babyWomen;
    hands.leftHandIk = parts::node(e, baby, "LeftHandIk", {0.15f, 1.0f, 0.1f}).ref();
    hands.rightHandIk = parts::node(e, baby, "RightHandIk", {0.45f, 1.0f, 0.1f}).ref();
    hands.isHolding = true;

    // The baby looks up at the camera once she is shown, and casts no shadow of
    // her own over her mother's (her first idle frame asks for that).
    Object& face = h.babyFace->object();
    face.add<plat::LookAtConstraint>();
    face.add<LookAtAssigner>();
    baby.find("Body")->add<plat::MeshRenderer>();
    baby.add<TurnOffShadows>();
}

void add_rewards(plat::Engine& e, AnimationHandler& h) {
    // The princess crown gate's reward: a crown on the Dating heroine's head.
    Object& dating = h.datingWomen->object();
    Object& crown = run::wear(
        e, dating, "Princess Crown", [] { return looks::makeover(looks::Makeover::Crown); }, false);
    auto& rewards = dating.add<RewardedHandler>();
    rewards.Rewardeds = {{KZ::Hypercasual::LevelGenerator::ObstacleName::PrincessCrown, crown.ref()}};
}

}  // namespace content::scene
