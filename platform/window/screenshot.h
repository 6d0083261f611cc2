#pragma once
// Saves what the window shows as a PNG file.
#include <filesystem>
#include <string>

namespace plat {

// Reads the current framebuffer (`width` × `height` pixels) and writes it to
// `file`, making its folder. False, with the reason, when it cannot.
bool save_framebuffer_png(int width, int height, const std::filesystem::path& file, std::string& problem);

}  // namespace plat
