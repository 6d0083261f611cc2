// The game's executable: boots the engine with the game's scene and runs it.
#include <cstdio>

#include "platform/scene/engine.h"

int main() {
    plat::Engine engine;
    engine.log().add_sink([](const plat::LogLine& l) {
        std::printf("[%s] %s\n", plat::log_level_name(l.level), l.text.c_str());
    });
    engine.log().info("Milestones: engine up");
    return 0;
}
