/*
 * Reads the framebuffer back into memory and writes that picture out as a PNG. The folder is made
 * first, so a path that cannot be used fails before any pixels are read.
 */
#include "platform/window/screenshot.h"

#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/window/gl.h"

namespace plat {

bool save_framebuffer_png(int width, int height, const std::filesystem::path& file, std::string& problem) {
    if (width <= 0 || height <= 0) {
        problem = "the window has no size";
        return false;
    }
    std::error_code ec;
    // A bare file name has no parent path, so no folder is made and `ec` stays clear.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        problem = "cannot make " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    const FramePicture picture = read_framebuffer(width, height);
    if (!stbi_write_png(file.c_str(), width, height, 3, picture.rgb.data(), width * 3)) {
        problem = "cannot write " + file.string();
        return false;
    }
    return true;
}

FramePicture read_framebuffer(int width, int height) {
    FramePicture p;
    if (width <= 0 || height <= 0) return p;
    p.width = width;
    p.height = height;
    const auto row = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    // Rows come back with no padding, to match `row`. With OpenGL's default alignment of 4, a
    // 3-pixel row of 9 bytes would take 12, and several such rows would overrun `pixels`.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // The framebuffer's first row is the bottom one; a picture's is the top.
    p.rgb.resize(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&p.rgb[static_cast<std::size_t>(y) * row], &pixels[static_cast<std::size_t>(height - 1 - y) * row],
                    row);
    return p;
}

}  // namespace plat
