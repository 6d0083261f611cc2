#include "platform/window/ui_batch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/camera/camera.h"
#include "platform/core/utf8.h"

namespace plat {
namespace {

float span(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
float luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

std::array<Vec2, 4> corners_of(Rect r) { return {r.min, Vec2{r.max.x, r.min.y}, r.max, Vec2{r.min.x, r.max.y}}; }

// Sprite ids are written on tiles big enough to read them, but not on the large
// cards and backgrounds that other widgets sit on.
constexpr float kLabelledTile = 60, kUnlabelledTile = 500;

}  // namespace

void UiBatch::quad(const std::array<UiVertex, 4>& c) {
    vertices_.insert(vertices_.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
}

void UiBatch::tile(const std::array<Vec2, 4>& full, const std::array<Vec2, 4>& drawn, Color c, UiShape shape,
                   std::array<float, 3> measures) {
    const Vec2 centre = (full[0] + full[2]) * 0.5f;
    Vec2 ux = full[1] - full[0], uy = full[3] - full[0];
    const float w = span(ux), h = span(uy);
    if (w < 1e-3f || h < 1e-3f) return;
    ux = ux * (1 / w);
    uy = uy * (1 / h);
    std::array<UiVertex, 4> v{};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = drawn[static_cast<std::size_t>(i)];
        const Vec2 d = p - centre;
        v[static_cast<std::size_t>(i)] = {p.x,
                                          p.y,
                                          0,
                                          0,
                                          c.r,
                                          c.g,
                                          c.b,
                                          c.a,
                                          dot2(d, ux),
                                          dot2(d, uy),
                                          w * 0.5f * 1,
                                          h * 0.5f * 1,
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

float UiBatch::text_width(std::string_view utf8, float px) { return atlas_.width(utf8, px * zoom_) / zoom_; }

void UiBatch::glyphs(std::string_view utf8, Vec2 centre, float px, Color c) {
    // Glyphs are rasterised at the size they show in the window, then placed in screen pixels.
    const float wpx = px * zoom_, k = 1 / zoom_;
    int lines = 1 + static_cast<int>(std::count(utf8.begin(), utf8.end(), '\n'));
    // The middle of a line of capitals sits about a third of the size above its baseline.
    float baseline = centre.y + (static_cast<float>(lines - 1) * 0.5f) * px - 0.35f * px;
    std::size_t i = 0;
    while (i <= utf8.size()) {
        std::size_t end = utf8.find('\n', i);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view line = utf8.substr(i, end - i);
        float x = centre.x - atlas_.width(line, wpx) * k * 0.5f;
        for (std::size_t j = 0; j < line.size();) {
            const FontAtlas::Glyph g = atlas_.glyph(next_code_point(line, j), wpx);
            if (g.drawn) {
                auto corner = [&](float gx, float gy, float u, float v) {
                    return UiVertex{x + gx * k, baseline + gy * k, u, v, c.r, c.g, c.b, c.a, 0, 0, 0, 0, kGlyph, 0, 0,
                                    0};
                };
                quad({corner(g.x0, g.y0, g.u0, g.v0), corner(g.x1, g.y0, g.u1, g.v0), corner(g.x1, g.y1, g.u1, g.v1),
                      corner(g.x0, g.y1, g.u0, g.v1)});
            }
            x += g.advance * k;
        }
        baseline -= px;
        i = end + 1;
    }
}

void UiBatch::text(std::string_view utf8, Vec2 centre, float px, Color c) {
    if (px <= 0.5f || c.a <= 0.002f || !atlas_.loaded()) return;
    const float off = std::max(1.0f, px * 0.06f);
    glyphs(utf8, centre + Vec2{off, -off}, px, {0, 0, 0, c.a * 0.45f});
    glyphs(utf8, centre, px, c);
}

void add_widgets(UiBatch& batch, const UiView& view) {
    for (const UiItem& item : view.items) {
        if (item.kind == UiItem::Kind::Text) {
            batch.text(*item.text, item.centre(), item.text_px, item.colour);
            continue;
        }
        if (item.look) {
            add_sprite(batch, item, *item.look);
            continue;
        }
        const Placeholder look = placeholder_for(*item.sprite);
        // The game's own colour wins; a white image shows its placeholder's colour.
        const Color c = item.coloured ? item.colour : times(look.colour, item.colour);
        batch.tile(item.corners, filled_corners(item), c, static_cast<UiShape>(look.shape),
                   {std::min(item.width(), item.height()) * 0.15f, 0, 0});
        const float side = std::min(item.width(), item.height());
        const float longest = std::max(item.width(), item.height());
        if (!item.sprite->empty() && side >= kLabelledTile && longest <= kUnlabelledTile && item.fill >= 0.999f) {
            const float px = std::clamp(side * 0.16f, 16.0f, 28.0f);
            const Color ink = luminance(c) > 0.55f ? Color{0.1f, 0.1f, 0.15f, 0.7f} : Color{1, 1, 1, 0.75f};
            Vec2 at = item.centre() - Vec2{0, item.height() * 0.5f - px};
            batch.text(*item.sprite, at, px, {ink.r, ink.g, ink.b, ink.a * item.colour.a});
        }
    }
}

void add_captions(UiBatch& batch, const SceneView& scene, const Camera& camera, Vec2 screen) {
    // Pixels per world unit at depth 1.
    const float focal = screen.y * 0.5f / std::tan(camera.field_of_view * 0.5f * kDeg2Rad);
    for (const Caption& cap : scene.captions) {
        const Vec3 in_view = scene.view.transform_point(cap.centre);
        if (in_view.z <= camera.near_clip) continue;
        const Vec3 ndc = scene.view_projection.project(cap.centre);
        const Vec2 at{(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y};
        const float sign_h = cap.height * focal / in_view.z, sign_w = cap.width * focal / in_view.z;
        float px = sign_h * 0.6f;
        if (px < 6) continue;
        const float w = batch.text_width(*cap.text, px);
        if (w > sign_w * 0.92f) px *= sign_w * 0.92f / w;
        batch.text(*cap.text, at, px, Color::white());
    }
}

void add_ad_panels(UiBatch& batch, const std::vector<AdPanel>& panels, Vec2 s) {
    const float unit = s.x / 360.0f;
    for (const AdPanel& p : panels) {
        const sdk::StandInAd& ad = *p.ad;
        const Vec2 centre = (p.area.min + p.area.max) * 0.5f;
        const std::string what = ad.network + " " + sdk::ad_format_name(ad.format) + "  " + ad.unit;
        if (!ad.full_screen()) {
            batch.rect(p.area, {0.12f, 0.12f, 0.18f, 0.95f});
            batch.rect({p.area.min + Vec2{2 * unit, 2 * unit}, p.area.max - Vec2{2 * unit, 2 * unit}},
                       {0.95f, 0.78f, 0.2f, 0.25f}, UiShape::Rounded, {12 * unit, 0, 0});
            batch.text("STAND-IN AD", centre + Vec2{0, p.area.size().y * 0.18f}, 11 * unit, {1, 0.85f, 0.3f, 1});
            batch.text(what, centre - Vec2{0, p.area.size().y * 0.18f}, 9 * unit, Color::white());
            continue;
        }
        batch.rect(p.area, {0.08f, 0.07f, 0.12f, 0.97f});
        Rect card{centre - Vec2{150 * unit, 190 * unit}, centre + Vec2{150 * unit, 190 * unit}};
        batch.rect(card, {0.95f, 0.78f, 0.2f, 1}, UiShape::Rounded, {12 * unit, 0, 0});
        batch.text("AD", centre + Vec2{0, 80 * unit}, 110 * unit, {0.15f, 0.1f, 0.2f, 1});
        batch.text("stand-in ad", centre - Vec2{0, 20 * unit}, 22 * unit, {0.15f, 0.1f, 0.2f, 1});
        batch.text(what, centre - Vec2{0, 60 * unit}, 14 * unit, {0.15f, 0.1f, 0.2f, 1});
        std::string when = "stays until closed";
        if (p.left) when = "closes in " + std::to_string(static_cast<int>(std::ceil(*p.left))) + " s";
        batch.text(when, centre - Vec2{0, 110 * unit}, 16 * unit, {0.15f, 0.1f, 0.2f, 1});
        if (p.close) {
            batch.rect(*p.close, {0.95f, 0.95f, 0.95f, 0.95f}, UiShape::Disc);
            batch.text("X", (p.close->min + p.close->max) * 0.5f, p.close->size().y * 0.55f, {0.1f, 0.1f, 0.15f, 1});
        }
    }
}

}  // namespace plat
