/*
 * Turns tiles, texts and icons into one growing list of triangles, in which later shapes are
 * painted over earlier ones. A tile's vertices carry their offset from its centre and its half
 * size, from which the fragment shader cuts the shape; a glyph's carry atlas coordinates instead.
 * Texts and icons ask the shared atlas for their glyphs while they are added, so its texture has
 * to be brought up to date after the batch is filled and before it is drawn.
 */
#include "platform/window/ui_batch.h"

#include <algorithm>
#include <cmath>

#include "platform/core/utf8.h"
#include "platform/render/icon_set.h"

namespace plat {
namespace {

float span(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// A text's outline and extra weight, as distances in the atlas (see UiRenderer).
constexpr float kOutline = 4.5f * FontAtlas::kPerPixel;
constexpr float kBold = 0.6f * FontAtlas::kPerPixel;
constexpr float kIconOutline = 3.0f * FontAtlas::kPerPixel;

std::array<Vec2, 4> corners_of(Rect r) { return {r.min, Vec2{r.max.x, r.min.y}, r.max, Vec2{r.min.x, r.max.y}}; }

}  // namespace

const char* text_kind_name(TextKind k) {
    switch (k) {
        case TextKind::Widget: return "text widget";
        case TextKind::Caption: return "sign caption";
        case TextKind::Ad: return "ad stand-in";
    }
    return "?";
}

void UiBatch::clear() {
    vertices_.clear();
    texts_.clear();
}

// Splits the quad along the diagonal from corner 0 to corner 2, so the corners must come in order
// round the edge.
void UiBatch::quad(const std::array<UiVertex, 4>& c) {
    vertices_.insert(vertices_.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
}

void UiBatch::tile(const std::array<Vec2, 4>& full, const std::array<Vec2, 4>& drawn, Color c, UiShape shape,
                   std::array<float, 3> measures) {
    // Offsets are measured from the middle of `full` even for the corners of `drawn`, so a
    // half-filled tile shows half of its shape, not a narrower one: with a 100-pixel tile filled
    // on its left half, lx runs from -50 to 0.
    const Vec2 centre = (full[0] + full[2]) * 0.5f;
    Vec2 ux = full[1] - full[0], uy = full[3] - full[0];
    const float w = span(ux), h = span(uy);
    // A side of no length has no direction, and the shader divides by the half size.
    if (w < 1e-3f || h < 1e-3f) return;
    ux = ux * (1 / w);
    uy = uy * (1 / h);
    std::array<UiVertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 p = drawn[i];
        const Vec2 d = p - centre;
        v[i] = {p.x,
                p.y,
                0,
                0,
                c.r,
                c.g,
                c.b,
                c.a,
                dot2(d, ux),
                dot2(d, uy),
                w * 0.5f,
                h * 0.5f,
                static_cast<float>(shape),
                measures[0],
                measures[1],
                measures[2]};
    }
    quad(v);
}

void UiBatch::rect(Rect r, Color c, UiShape shape, std::array<float, 3> measures) {
    tile(corners_of(r), corners_of(r), c, shape, measures);
}

float UiBatch::text_width(std::string_view utf8, float px) { return atlas_.width(utf8, px); }

void UiBatch::glyph_quad(const FontAtlas::Glyph& g, Vec2 origin, Vec2 ux, Vec2 uy, Color c, float outline) {
    auto corner = [&](float gx, float gy, float u, float v) {
        const Vec2 p = origin + ux * gx + uy * gy;
        // The local offsets mean nothing for a glyph. Boldness goes to texts and icons alike; an
        // outline of 0 turns the dark band off.
        return UiVertex{p.x, p.y, u, v, c.r, c.g, c.b, c.a, 0, 0, 0, 0, kGlyph, outline, kBold, 0};
    };
    quad({corner(g.x0, g.y0, g.u0, g.v0), corner(g.x1, g.y0, g.u1, g.v0), corner(g.x1, g.y1, g.u1, g.v1),
          corner(g.x0, g.y1, g.u0, g.v1)});
}

void UiBatch::glyphs(std::string_view utf8, Vec2 centre, float px, Color c, bool outlined) {
    // Three lines at 20 pixels round y = 100 have their first baseline at 100 + 20 - 7 = 113, the
    // next ones at 93 and 73.
    const int lines = 1 + static_cast<int>(std::count(utf8.begin(), utf8.end(), '\n'));
    // The middle of a line of capitals sits about a third of the size above its baseline.
    float baseline = centre.y + (static_cast<float>(lines - 1) * 0.5f) * px - 0.35f * px;
    std::size_t i = 0;
    while (i <= utf8.size()) {
        std::size_t end = utf8.find('\n', i);
        if (end == std::string_view::npos) end = utf8.size();
        const std::string_view line = utf8.substr(i, end - i);
        float x = centre.x - atlas_.width(line, px) * 0.5f;
        for (std::size_t j = 0; j < line.size();) {
            const FontAtlas::Glyph g = atlas_.glyph(next_code_point(line, j), px);
            if (g.drawn) glyph_quad(g, {x, baseline}, {1, 0}, {0, 1}, c, outlined ? kOutline : 0);
            x += g.advance;
        }
        baseline -= px;
        i = end + 1;
    }
}

void UiBatch::text(std::string_view utf8, Vec2 centre, float px, Color c, TextKind kind, std::string_view owner) {
    if (utf8.empty() || px <= 0.5f || c.a <= 0.002f) return;
    // Listed before the atlas is checked, so a text is recorded even when no font is loaded;
    // empty, tiny or nearly transparent ones have already been dropped.
    texts_.push_back({std::string(utf8), kind, std::string(owner), px});
    if (atlas_.loaded()) glyphs(utf8, centre, px, c, kind != TextKind::Ad);
}

void UiBatch::icon(Icon which, Vec2 centre, float size, Vec2 ux, Vec2 uy, Color own, bool outlined) {
    const float half = size * 0.5f;
    if (half < 0.5f) return;
    for (const IconLayer& layer : icon_layers(which)) {
        const Color ink = layer.ink == IconLayer::Ink::Gold  ? Color{kCoinGold.r, kCoinGold.g, kCoinGold.b, own.a}
                          : layer.ink == IconLayer::Ink::Rim ? Color{kCoinRim.r, kCoinRim.g, kCoinRim.b, own.a}
                                                             : own;
        const Vec2 at = centre + ux * (layer.at.x * half) + uy * (layer.at.y * half);
        // `layer.size` counts in halves of the icon, so 2 fills it: a 40-pixel icon then gives r =
        // 2 * 20 * 0.5 = 20.
        const float r = layer.size * half * 0.5f;  // the layer's half size, screen pixels
        if (layer.kind != IconLayer::Kind::Glyph) {
            const std::array<Vec2, 4> box{at - ux * r - uy * r, at + ux * r - uy * r, at + ux * r + uy * r,
                                          at - ux * r + uy * r};
            const bool ring = layer.kind == IconLayer::Kind::Ring;
            tile(box, box, ink, ring ? UiShape::Ring : UiShape::Disc, {ring ? 0.16f : 0, 0, 0});
            continue;
        }
        // The glyph's inked box (without the distance field's margin) fills the layer's size, centred on it.
        const FontAtlas::Glyph unit = atlas_.icon_glyph(layer.glyph, static_cast<float>(FontAtlas::kBake));
        if (!unit.drawn) continue;
        const float margin = static_cast<float>(FontAtlas::kSpread);
        const float w = unit.x1 - unit.x0 - 2 * margin, h = unit.y1 - unit.y0 - 2 * margin;
        if (w <= 0 || h <= 0) continue;
        // The longer side of the inked box is to measure 2 * r: a box of 30 by 40 at the baked
        // size with r = 10 gives k = 0.5, and the glyph is asked for again at half that size.
        const float k = 2 * r / std::max(w, h);
        const FontAtlas::Glyph g = atlas_.icon_glyph(layer.glyph, static_cast<float>(FontAtlas::kBake) * k);
        const Vec2 middle{(g.x0 + g.x1) * 0.5f, (g.y0 + g.y1) * 0.5f};
        // Moves the origin back so that the middle of the glyph's box, not the start of its
        // baseline, lands on `at`.
        glyph_quad(g, at - ux * middle.x - uy * middle.y, ux, uy, ink, outlined ? kIconOutline : 0);
    }
}

}  // namespace plat
