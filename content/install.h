#pragma once
// Everything a launch of the game registers with the engine: the scene, the
// templates and the services. Runs at every (simulated) process start.
namespace plat {
class DataAssets;
class Engine;
}  // namespace plat

namespace content {

// The level records the game ships, one per stage of life from Dating to Adult.
inline constexpr int kLevelRecordCount = 8;

void install(plat::Engine& engine);

// The readers of the game's data assets (level records, the template catalogue,
// the ad settings, the feedback setting), each with its size limit: the engine's
// loader reads with them, and so does the install check.
void register_data_assets(plat::DataAssets& assets);

}  // namespace content
