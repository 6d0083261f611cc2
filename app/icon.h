#pragma once
// The game's icon, drawn by the game like everything it shows: a road running
// into a warm horizon under a good gate, a gold coin in front. The window shows
// it, and the install puts it where desktops look for it (as PNGs written by
// milestones_icon at build time).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct IconPixels {
    int size = 0;                    // width and height
    std::vector<std::uint8_t> rgba;  // size * size pixels, rows from the top, not premultiplied
};

// The icon at `size` pixels square (16 to 1024), smoothed at its edges.
IconPixels draw_icon(int size);

// Writes `icon` as a PNG file; false, with the reason, when it cannot.
bool write_png(const IconPixels& icon, const std::filesystem::path& file, std::string& problem);

}  // namespace app
