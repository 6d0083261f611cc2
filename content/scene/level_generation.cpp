#include "content/install.h"
#include "content/scene/scene_parts.h"
#include "framework/GameManager.h"
#include "levelgen/LevelManagement.h"
#include "levelgen/PrefabsInfo.h"
#include "platform/assets/assets.h"
#include "platform/scene/engine.h"

namespace content::scene {

void add_game_root(plat::Engine& e) { e.create_object("GameManager").add<GameManager>(); }

void add_level_generation(plat::Engine& e) {
    namespace LG = KZ::Hypercasual::LevelGenerator;
    plat::Object& o = e.create_object("LevelManagement");
    auto& lm = o.add<LG::LevelManagement>();
    std::string error;
    lm.prefabsData = e.service<plat::Assets>().load_now<LG::PrefabsInfo>(LG::kPrefabsInfoAddress, &error);
    if (!lm.prefabsData) {
        // The levels still load; with no catalogue they build nothing, and say why here.
        e.log().error("The template catalogue could not be read: " + error);
        lm.prefabsData = std::make_shared<LG::PrefabsInfo>();
    }
    lm.totalLevelCount = kLevelRecordCount;
    lm.spawnSpecificLevel = false;
    lm.Level = "Level 01";
    // No authored parent: each build's root goes to the current scene's root.
}

}  // namespace content::scene
