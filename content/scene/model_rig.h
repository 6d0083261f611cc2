#pragma once
// What the heroine's stage models carry besides their looks: the rig helpers
// (idle alternation, hand IK, a look at the camera, shadows off) and the reward
// objects of the rewarded gates with the handler that shows them.
class AnimationHandler;
namespace plat {
class Engine;
}

namespace content::scene {

void add_model_rig(plat::Engine& e, AnimationHandler& models);
void add_rewards(plat::Engine& e, AnimationHandler& models);

}  // namespace content::scene
