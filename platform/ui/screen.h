#pragma once
// The screen of the running process, as the device reports it (pixels).
#include "platform/device/device.h"

namespace plat {

class Engine;

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
public:
    static int width();
    static int height();
    static int safe_area_height();
    static ScreenOrientation orientation();
    static ScreenInfo info(Engine& engine);
};

}  // namespace plat
