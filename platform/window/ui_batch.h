#pragma once
// The flat part of a frame as one list of vertices for one draw: the canvases'
// images (their sprites' tiles and icons, cut to their fill amount) and texts,
// the captions of the signs in the scene written over them, and the stand-ins
// of the ads on top. Positions are screen pixels; `zoom` (window pixels per
// screen pixel) sets the width of the tiles' soft edge.
//
// Every text drawn is also listed, with what drew it, so that a tour of the
// window can say what a player read (GameWindow::drawn_texts).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/ad_overlay.h"
#include "platform/render/scene_view.h"
#include "platform/render/sprite_look.h"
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
    float kind;        // a UiShape, or kGlyph
    float p0, p1, p2;  // the shape's own measures (see UiShape); glyphs: outline and boldness
};

// The shapes the fragment shader cuts a tile to, each with a soft edge.
enum class UiShape {
    Rounded = 0,  // p0: the corners' radius, screen pixels
    Disc = 1,     // an ellipse filling the tile
    Diamond = 2,
    Block = 3,
    Ring = 4,    // p0: the rim's width as a share of the radius
    Sector = 5,  // p0, p1: from and to, radians from straight up, clockwise; p2: the inner radius's share
    Soft = 6,    // a rounded rectangle fading out over p1 pixels past its edge (a shadow); p0: corners
};

// What drew a text: the interface's text widgets, the captions on signs, the ads' stand-ins.
enum class TextKind { Widget, Caption, Ad };
const char* text_kind_name(TextKind k);

struct DrawnText {
    std::string text;
    TextKind kind = TextKind::Widget;
    std::string owner;  // the object whose text or sign it is; empty for the ads' stand-ins
    float px = 0;       // its size: the height of a line, screen pixels
};

class UiBatch {
public:
    static constexpr float kGlyph = 10;

    explicit UiBatch(FontAtlas& atlas) : atlas_(atlas) {}

    void clear();
    void set_zoom(float window_px_per_screen_px) { zoom_ = window_px_per_screen_px; }
    float zoom() const { return zoom_; }
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<DrawnText>& texts() const { return texts_; }

    // A tile whose full rectangle is `full`; `drawn` is the part filled (both bottom left first, counter-clockwise).
    void tile(const std::array<Vec2, 4>& full, const std::array<Vec2, 4>& drawn, Color c, UiShape shape,
              std::array<float, 3> measures = {});
    void rect(Rect r, Color c, UiShape shape = UiShape::Block, std::array<float, 3> measures = {});
    // A text centred on `centre`, `px` screen pixels tall per line: bold, and with a
    // dark outline unless it is an ad stand-in's.
    void text(std::string_view utf8, Vec2 centre, float px, Color c, TextKind kind = TextKind::Widget,
              std::string_view owner = {});
    // The width `utf8` takes at `px`, in screen pixels.
    float text_width(std::string_view utf8, float px);
    // An icon `size` screen pixels across centred on `centre`, its square turned to
    // the axes `ux` and `uy` (unit vectors); `outlined` gives its glyphs a dark edge.
    void icon(Icon icon, Vec2 centre, float size, Vec2 ux, Vec2 uy, Color own, bool outlined);

private:
    void glyphs(std::string_view utf8, Vec2 centre, float px, Color c, bool outlined);
    void glyph_quad(const FontAtlas::Glyph& g, Vec2 origin, Vec2 ux, Vec2 uy, Color c, float outline);
    void quad(const std::array<UiVertex, 4>& corners);

    FontAtlas& atlas_;
    float zoom_ = 1;
    std::vector<UiVertex> vertices_;
    std::vector<DrawnText> texts_;
};

// The canvases' widgets, in order.
void add_widgets(UiBatch& batch, const UiView& view);
// One image drawn in its sprite's look: its tile, then its icon.
void add_sprite(UiBatch& batch, const UiItem& image, const SpriteLook& look);
// The captions of the signs the camera sees, written on them.
void add_captions(UiBatch& batch, const SceneView& scene, const Camera& camera, Vec2 screen);
// The ads' stand-ins.
void add_ad_panels(UiBatch& batch, const std::vector<AdPanel>& panels, Vec2 screen);

}  // namespace plat
