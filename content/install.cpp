#include "content/install.h"

#include "platform/scene/engine.h"

namespace content {

void install(plat::Engine& engine) {
    engine.register_scene(0, [](plat::Engine& e) { e.create_object("Game"); });
}

}  // namespace content
