#include "content/install.h"

#include "content/SpriteLooks.h"
#include "content/scene/scene_parts.h"
#include "content/templates/templates.h"
#include "levelgen/LevelAssetReader.h"
#include "monetisation/AdsSetting.h"
#include "platform/assets/assets.h"
#include "platform/render/sprite_look.h"
#include "platform/scene/engine.h"
#include "platform/sdk/sdk_services.h"

namespace content {

void install(plat::Engine& engine) {
    plat::sdk::install_services(engine);
    KZ::Hypercasual::LevelGenerator::RegisterLevelAssetDecoders(engine.service<plat::Assets>());
    VeldrinMonetization::AdsManagement::RegisterAdsSettingDecoder(engine.service<plat::Assets>());
    register_templates(engine);
    add_sprite_looks(engine.service<plat::SpriteBook>());
    engine.register_scene(0, &scene::build_scene_zero);
}

}  // namespace content
