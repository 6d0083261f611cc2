#pragma once
// The flat part of a frame as one list of vertices for one draw: the canvases'
// images (placeholder tiles, cut to their fill amount) and texts, the captions
// of the signs in the scene written over them, and the stand-ins of the ads on
// top. Positions are screen pixels; `zoom` (window pixels per screen pixel)
// sets the size glyphs are rasterised at and the width of the tiles' soft edge.
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/ad_overlay.h"
#include "platform/render/placeholder.h"
#include "platform/render/scene_view.h"
#include "platform/render/ui_view.h"
#include "platform/window/font_atlas.h"

namespace plat {

class Camera;

struct UiVertex {
    float x, y;        // screen pixels
    float u, v;        // glyphs: in the atlas
    float r, g, b, a;  // colour
    float lx, ly;      // tiles: offset from the tile's centre along its own axes, screen pixels
    float hw, hh;      // tiles: half the tile's size
    float kind;        // a TileShape, or kGlyph
};

class UiBatch {
public:
    static constexpr float kGlyph = 10;

    explicit UiBatch(FontAtlas& atlas) : atlas_(atlas) {}

    void clear() { vertices_.clear(); }
    void set_zoom(float window_px_per_screen_px) { zoom_ = window_px_per_screen_px; }
    const std::vector<UiVertex>& vertices() const { return vertices_; }

    // A tile whose full rectangle is `full`; `drawn` is the part filled (both bottom left first, counter-clockwise).
    void tile(const std::array<Vec2, 4>& full, const std::array<Vec2, 4>& drawn, Color c, TileShape shape);
    void rect(Rect r, Color c, TileShape shape = TileShape::Block);
    // A text centred on `centre`, `px` screen pixels tall per line, with a soft shadow.
    void text(std::string_view utf8, Vec2 centre, float px, Color c);
    // The width `utf8` takes at `px`, in screen pixels.
    float text_width(std::string_view utf8, float px);

private:
    void glyphs(std::string_view utf8, Vec2 centre, float px, Color c);
    void quad(const std::array<UiVertex, 4>& corners);

    FontAtlas& atlas_;
    float zoom_ = 1;
    std::vector<UiVertex> vertices_;
};

// The canvases' widgets, in order.
void add_widgets(UiBatch& batch, const UiView& view);
// The captions of the signs the camera sees, written on them.
void add_captions(UiBatch& batch, const SceneView& scene, const Camera& camera, Vec2 screen);
// The ads' stand-ins.
void add_ad_panels(UiBatch& batch, const std::vector<AdPanel>& panels, Vec2 screen);

}  // namespace plat
