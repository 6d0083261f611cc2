#include "content/install.h"

#include "platform/scene/engine.h"
#include "platform/sdk/sdk_services.h"

namespace content {

void install(plat::Engine& engine) {
    plat::sdk::install_services(engine);
    engine.register_scene(0, [](plat::Engine& e) { e.create_object("Game"); });
}

}  // namespace content
