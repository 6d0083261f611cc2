#pragma once
// The run's parts of the game scene: the interface (content/ui), the heroine rig
// (with the stage models and the cameras of the scene parts beside these), and
// the health, badge and fan systems. Tuning values live here too.
namespace plat {
class Engine;
class Object;
}  // namespace plat
class AnimationHandler;

namespace content::run {

// Layers of the heroine's two colliders: the character controller's layer ignores
// the track's triggers, so only the trash collider reports gates (each gate
// counts once); the finish line and markers are met the same way.
inline constexpr int kHeroineBodyLayer = 8;
inline constexpr int kHeroineTriggerLayer = 9;

// Every run part, in creation order. Returns the heroine root (it carries the
// contact dispatcher).
plat::Object& add_run(plat::Engine& e);

plat::Object& add_heroine(plat::Engine& e);
// What the stage models wear (outfit, hair, shoe and leg tables), the make-over
// items and rides with their handler on the heroine, and the baby-angel reward.
void add_wardrobe(plat::Engine& e, AnimationHandler& models);
void add_makeover(plat::Engine& e, plat::Object& heroine, AnimationHandler& models);
void add_angel_reward(plat::Engine& e, plat::Object& heroine, AnimationHandler& models);
void add_run_systems(plat::Engine& e, plat::Object& heroine);

}  // namespace content::run
