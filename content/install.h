#pragma once
// Everything a launch of the game registers with the engine: the scene, the
// templates and the services. Runs at every (simulated) process start.
namespace plat {
class Engine;
}

namespace content {

// The level records the game ships, one per stage of life from Dating to Adult.
inline constexpr int kLevelRecordCount = 8;

void install(plat::Engine& engine);

}  // namespace content
