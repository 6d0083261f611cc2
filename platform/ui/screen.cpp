/*
 * Reads the screen from the engine's device service on every call, caching nothing; calls without
 * an engine argument use the current engine.
 */
#include "platform/ui/screen.h"

#include "platform/scene/engine.h"

namespace plat {

ScreenInfo Screen::info(Engine& engine) { return engine.service<Device>().screen(); }
int Screen::width() { return info(Engine::current()).width; }
int Screen::height() { return info(Engine::current()).height; }
int Screen::safe_area_height() { return info(Engine::current()).safe_area_height; }
ScreenOrientation Screen::orientation() {
    ScreenInfo s = info(Engine::current());
    // A square screen counts as portrait.
    return s.height >= s.width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

}  // namespace plat
