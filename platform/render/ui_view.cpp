/*
 * Flattens the widget trees under the root canvases into one list of items in screen pixels.
 * collect_ui sorts the canvases and walks each tree, multiplying transforms on the way down and
 * adding an item for each visible image or text. Items borrow their strings and looks from the
 * widgets and the sprite book, so they must not outlive either. filled_corners later trims an
 * image's corners to its fill.
 */
#include "platform/render/ui_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/mat4.h"
#include "platform/render/sprite_look.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"

namespace plat {
namespace {

// Alpha at or below this is skipped; it is about half of one step in an 8-bit channel.
constexpr float kInvisible = 0.002f;

float span(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

std::array<Vec2, 4> corners_of(const Mat4& world, Rect r) {
    auto at = [&](float x, float y) {
        Vec3 p = world.transform_point({x, y, 0});
        return Vec2{p.x, p.y};
    };
    return {at(r.min.x, r.min.y), at(r.max.x, r.min.y), at(r.max.x, r.max.y), at(r.min.x, r.max.y)};
}

// Without a UiRect the fallback is centred on the pivot: 100 by 100 spans -50 to 50, and a zero
// size puts all four corners on the pivot.
Rect rect_of(const Object& o, Vec2 fallback) {
    if (auto* r = o.get<UiRect>()) return r->rect();
    return {fallback * -0.5f, fallback * 0.5f};
}

void visit(const Object& o, const Mat4& parent, const SpriteBook* book, UiView& out) {
    // An inactive object hides its whole subtree, while a disabled or transparent widget drops
    // only its own item and its children are still visited.
    if (!o.active_self()) return;
    Mat4 world = parent * Mat4::trs(o.local_position(), o.local_rotation(), o.local_scale());
    if (auto* image = o.get<Image>(); image && image->enabled()) {
        UiItem item;
        item.colour = image->drawn_color();
        if (item.colour.a > kInvisible) {
            item.corners = corners_of(world, rect_of(o, kDefaultWidgetSize));
            item.sprite = &image->sprite;
            item.owner = &o.name();
            if (book && !image->sprite.empty()) item.look = book->find(image->sprite);
            item.fill = image->fill_amount();
            const Color own = image->color;
            // Tests the image's own colour rather than the drawn one, so a button's tint does not
            // count as a colour given by the game; nor does alpha.
            item.coloured = own.r < 0.99f || own.g < 0.99f || own.b < 0.99f;
            out.items.push_back(item);
        }
    }
    // Added after the image, so a text on the same object lands on top of it.
    if (auto* text = o.get<Text>(); text && text->enabled() && !text->text().empty()) {
        UiItem item;
        item.kind = UiItem::Kind::Text;
        item.colour = text->drawn_color();
        if (item.colour.a > kInvisible) {
            item.sized = o.get<UiRect>() != nullptr;
            item.corners = corners_of(world, rect_of(o, {0, 0}));
            item.text = &text->text();
            item.owner = &o.name();
            // The length of the transformed up vector is the vertical scale, whatever the
            // rotation: size 40 under a total scale of 1.5 gives 60 pixels.
            item.text_px = text->font_size * length(world.transform_vector(Vec3::up()));
            out.items.push_back(item);
        }
    }
    for (const Object* child : o.children()) visit(*child, world, book, out);
}

}  // namespace

float UiItem::width() const { return span(corners[1] - corners[0]); }
float UiItem::height() const { return span(corners[3] - corners[0]); }

void collect_ui(const Engine& engine, UiView& out) {
    out.items.clear();
    ScreenInfo s = Screen::info(const_cast<Engine&>(engine));
    out.screen = {static_cast<float>(s.width), static_cast<float>(s.height)};
    float safe = static_cast<float>(std::clamp(s.safe_area_height, 0, s.height));
    out.safe_area = {{0, 0}, {out.screen.x, safe}};
    std::vector<std::pair<int, const Object*>> canvases;
    for (const Object* root : engine.roots())
        if (auto* c = root->get<Canvas>(); c && c->is_active_and_enabled()) canvases.emplace_back(c->sort_order, root);
    // Stable, so canvases with equal sort orders keep the order of the engine's roots.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const SpriteBook* book =
        engine.has_service<SpriteBook>() ? &const_cast<Engine&>(engine).service<SpriteBook>() : nullptr;
    for (auto& [order, root] : canvases) visit(*root, Mat4::identity(), book, out);
}

std::array<Vec2, 4> filled_corners(const UiItem& image) {
    auto c = image.corners;
    float f = clamp01(image.fill);
    // A 200 by 20 bar at 0.25 keeps its left edge and brings its right edge to 50. Moving corners
    // along the edges keeps this right for rotated images too; a square fills sideways.
    if (image.width() >= image.height()) {
        c[1] = c[0] + (c[1] - c[0]) * f;
        c[2] = c[3] + (c[2] - c[3]) * f;
    } else {
        c[3] = c[0] + (c[3] - c[0]) * f;
        c[2] = c[1] + (c[2] - c[1]) * f;
    }
    return c;
}

}  // namespace plat
