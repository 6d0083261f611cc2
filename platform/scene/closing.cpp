/*
 * Ends a session once: an engine that has already quit is left alone.
 */
#include "platform/scene/closing.h"

#include "platform/scene/engine.h"

namespace plat {

void close_like_a_pause(Engine& engine) {
    if (engine.has_quit()) return;
    engine.post_app_pause(true);
    engine.frame(0);
    engine.quit();
}

}  // namespace plat
