/*
 * Sets up an engine for the game: SDK services first, then the data-asset decoders, templates and
 * sprite looks, and last the builder of scene 0, which is handed over as a function and not called
 * here.
 */
#include "content/install.h"

#include "content/SpriteLooks.h"
#include "content/scene/scene_parts.h"
#include "content/templates/templates.h"
#include "interface/FeedbackSetting.h"
#include "levelgen/LevelAssetReader.h"
#include "monetisation/AdsSetting.h"
#include "platform/assets/assets.h"
#include "platform/render/sprite_look.h"
#include "platform/scene/engine.h"
#include "platform/sdk/sdk_services.h"

namespace content {

void install(plat::Engine& engine) {
    plat::sdk::install_services(engine);
    register_data_assets(engine.service<plat::Assets>().data());
    register_templates(engine);
    add_sprite_looks(engine.service<plat::SpriteBook>());
    engine.register_scene(0, &scene::build_scene_zero);
}

// Takes only the asset store, so the decoders can be registered without an engine.
void register_data_assets(plat::DataAssets& assets) {
    KZ::Hypercasual::LevelGenerator::RegisterLevelAssetDecoders(assets);
    VeldrinMonetization::AdsManagement::RegisterAdsSettingDecoder(assets);
    RegisterFeedbackSettingDecoder(assets);
}

}  // namespace content
