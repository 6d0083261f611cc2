// milestones_peer_scene [N] [M] [F]: runs the runner scene with N gates, M
// pickups and F frames (default 300 200 3600) and prints one line of figures.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/peer_scene/peer_scene.h"

namespace {

bool read_count(const char* text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    peer::SceneSize size;
    int* fields[] = {&size.gates, &size.pickups, &size.frames};
    if (argc > 4) {
        std::fprintf(stderr, "usage: milestones_peer_scene [N gates] [M pickups] [F frames]\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i)
        if (!read_count(argv[i], *fields[i - 1])) {
            std::fprintf(stderr, "milestones_peer_scene: '%s' is not a count from 0 to 1000000\n", argv[i]);
            return 2;
        }
    std::printf("%s\n", peer::summary(peer::run(size)).c_str());
    return 0;
}
