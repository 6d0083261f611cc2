/*
 * Works out how the groups above a widget affect it. One walk from an object up through its
 * parents feeds three results, a product of alphas and two logical ands, and a graphic's drawn
 * colour uses the product. Text length is separate and counts code points, not bytes.
 */
#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_group.h"

namespace plat {
namespace {
template <class F>
void for_each_group(const Object& o, F&& f) {
    for (const Object* p = &o; p; p = p->parent()) {
        auto* g = p->get<WidgetGroup>();
        // A disabled group is skipped whole, so its ignore_parent_groups does not end the walk
        // either.
        if (!g || !g->enabled()) continue;
        f(*g);
        if (g->ignore_parent_groups) return;
    }
}
}  // namespace

float group_alpha(const Object& o) {
    float a = 1.0f;
    // Nested groups at 0.5 and 0.5 give 0.25; with no enabled group the result stays 1.
    for_each_group(o, [&](const WidgetGroup& g) { a *= g.alpha; });
    return a;
}

bool groups_allow_interaction(const Object& o) {
    bool ok = true;
    for_each_group(o, [&](const WidgetGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool groups_block_raycasts(const Object& o) {
    bool ok = true;
    for_each_group(o, [&](const WidgetGroup& g) { ok = ok && g.blocks_raycasts; });
    return ok;
}

Color Graphic::drawn_color() const {
    Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    c.a *= group_alpha(object());
    return c;
}

std::size_t Text::length() const {
    // Count the bytes that start a UTF-8 sequence.
    return static_cast<std::size_t>(std::count_if(
        text_.begin(), text_.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

}  // namespace plat
