#pragma once
// Saves what the window shows as a PNG file, or reads it for a check.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace plat {

// Reads the current framebuffer (`width` × `height` pixels) and writes it to
// `file`, making its folder. False, with the reason, when it cannot.
bool save_framebuffer_png(int width, int height, const std::filesystem::path& file, std::string& problem);

}  // namespace plat

namespace plat {

// A picture read back from the window: rows top first, three bytes a pixel.
struct FramePicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

// Reads the current framebuffer (`width` × `height` pixels).
FramePicture read_framebuffer(int width, int height);

}  // namespace plat
