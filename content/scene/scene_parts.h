#pragma once
// The game's one scene (build index 0), built by parts. Each part adds the objects
// one system needs; later systems add their own part beside these.
namespace plat {
class Engine;
class Object;
}  // namespace plat

namespace content::scene {

// Everything, in creation order.
void build_scene_zero(plat::Engine& e);

// The ad manager, the events tracker and the A/B tester (kept across reloads).
void add_monetisation(plat::Engine& e);
// Sound effects and music, and haptic pulses (both kept across reloads).
void add_sound_and_haptics(plat::Engine& e);
// The game root and the level cycle (the level manager and its catalogue).
void add_game_root(plat::Engine& e);
void add_level_generation(plat::Engine& e);
// The contact dispatcher's scene object with the environment gate pairs.
// (The heroine rig that carries it in the full game comes with the run.)
void add_contact_dispatch(plat::Engine& e);
// The level's surroundings: weather sets, rolling rugs, fireworks, level ground.
void add_environment(plat::Engine& e);

}  // namespace content::scene
