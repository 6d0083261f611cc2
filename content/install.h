#pragma once
// Everything a launch of the game registers with the engine: the scene, the
// templates and the services. Runs at every (simulated) process start.
namespace plat {
class Engine;
}

namespace content {

void install(plat::Engine& engine);

}  // namespace content
