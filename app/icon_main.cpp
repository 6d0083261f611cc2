// milestones_icon SIZE FILE: writes the game's icon as a PNG of SIZE pixels
// square. The build runs it for the sizes the install puts under share/icons.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: milestones_icon SIZE FILE\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "milestones_icon: SIZE is 16 to 1024, not '%s'\n", argv[1]);
        return 2;
    }
    std::string problem;
    if (!app::write_png(app::draw_icon(size), argv[2], problem)) {
        std::fprintf(stderr, "milestones_icon: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
