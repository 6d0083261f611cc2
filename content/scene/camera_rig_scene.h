#pragma once
// A small scene that shows the orbit-camera rig at work: the rig with its eight
// views around a player, and a view switcher across the player's way. The game
// never loads it; it is where the rig is tried out and tested.
namespace plat {
class Engine;
}

namespace content::scene {

// Builds the scene into the engine's current scene (register it as a scene).
void build_camera_rig_scene(plat::Engine& e);

}  // namespace content::scene
