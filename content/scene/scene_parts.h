#pragma once
// The game's one scene (build index 0), built by parts. Each part adds the objects
// one system needs; later systems add their own part beside these.
namespace plat {
class Engine;
class Object;
}  // namespace plat
class AnimationHandler;
class CameraHandler;

namespace content::scene {

// Everything, in creation order.
void build_scene_zero(plat::Engine& e);

// The ad manager with its network adapters, the events tracker and the A/B tester
// (kept across reloads).
void add_monetisation(plat::Engine& e);
// The splash screen and the between-level loading screen, over everything.
void add_loading_screens(plat::Engine& e);
// Sound effects and music, and haptic pulses (both kept across reloads).
void add_sound_and_haptics(plat::Engine& e);
// The game root and the level cycle (the level manager and its catalogue).
void add_game_root(plat::Engine& e);
void add_level_generation(plat::Engine& e);
// The contact dispatcher with the environment gate pairs, on the heroine.
void add_contact_dispatch(plat::Engine& e, plat::Object& heroine);
// The level's surroundings: weather sets, rolling rugs, fireworks, level ground.
void add_environment(plat::Engine& e);

// The heroine's thirteen stage models, hidden, under her model container (child 0
// of her root), with the AnimationHandler that chooses them on the container.
AnimationHandler& add_stage_models(plat::Engine& e, plat::Object& modelContainer);
// The main camera with its brain and cull table, the level's virtual cameras, the
// centred point and CameraHandler. Its targets are the runner's pivots, read on
// its first frame, so the heroine rig must be in the scene by then.
CameraHandler& add_cameras(plat::Engine& e);

}  // namespace content::scene
