#pragma once
// Draws a UiBatch with OpenGL in one call: tiles shaped in the fragment shader
// with a soft edge one window pixel wide, glyphs from the font atlas's texture.
#include "platform/window/font_atlas.h"
#include "platform/window/gl_program.h"
#include "platform/window/ui_batch.h"

namespace plat {

class UiRenderer {
public:
    UiRenderer();  // with the window's context current
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Into the current viewport, which shows `screen` (pixels); uploads the atlas's new glyphs first.
    void draw(const UiBatch& batch, FontAtlas& atlas, Vec2 screen, float zoom);

private:
    GlProgram program_;
    GlBuffers buffers_;
    GLuint atlas_texture_ = 0;
};

}  // namespace plat
