#include "content/install.h"

#include "levelgen/LevelAssetReader.h"
#include "platform/assets/assets.h"
#include "platform/scene/engine.h"

namespace content {

void install(plat::Engine& engine) {
    KZ::Hypercasual::LevelGenerator::RegisterLevelAssetDecoders(engine.service<plat::Assets>());
    engine.register_scene(0, [](plat::Engine& e) { e.create_object("Game"); });
}

}  // namespace content
