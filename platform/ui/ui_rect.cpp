/*
 * Computes widget rectangles from anchors, pivot and size delta, and converts between local and
 * anchored positions. Sizes are not stored: each query climbs through the parents until it meets a
 * canvas or an object without a rectangle. Setters that alter a rectangle therefore save the
 * anchored positions beneath it first and write them back afterwards.
 */
#include "platform/ui/ui_rect.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace plat {
namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

bool layout_rect_of(const Object& o, Rect& out) {
    if (auto* r = o.get<UiRect>()) {
        out = r->rect();
        return true;
    }
    if (auto* c = o.get<Canvas>()) {
        out = c->rect();
        return true;
    }
    return false;
}

Rect UiRect::parent_rect() const {
    Rect r{};
    if (Object* p = object().parent()) layout_rect_of(*p, r);
    return r;
}

// Under a parent 800 wide, anchors 0 to 1 and a delta of -20 give 780; with coinciding anchors the
// size is the delta alone.
Vec2 UiRect::size() const { return size_delta_ + mul(anchor_max_ - anchor_min_, parent_rect().size()); }

// The pivot is the local origin: pivot (0, 0.5) and size 100 by 40 span (0, -20) to (100, 20).
Rect UiRect::rect() const {
    Vec2 s = size();
    Vec2 min = mul(pivot_, s) * -1.0f;
    return {min, min + s};
}

Vec2 UiRect::anchor_reference() const {
    Rect p = parent_rect();
    Vec2 spread = anchor_max_ - anchor_min_;
    // The pivot picks the point between the anchors: for 0.25 to 0.75 and pivot 0, a parent
    // spanning -400 to 400 gives -200.
    Vec2 at = anchor_min_ + mul(spread, pivot_);
    return p.min + mul(at, p.size());
}

Vec2 UiRect::anchored_position() const {
    Vec3 l = object().local_position();
    return Vec2{l.x, l.y} - anchor_reference();
}

void UiRect::set_anchored_position(Vec2 p) {
    Vec3 l = object().local_position();
    Vec2 at = anchor_reference() + p;
    object().set_local_position({at.x, at.y, l.z});
}

// The own position is saved here because keep_children_layout covers only descendants, not the
// object passed to it.
void UiRect::keeping_layout(const std::function<void()>& change) {
    Vec2 own = anchored_position();
    keep_children_layout(object(), [&] {
        change();
        set_anchored_position(own);
    });
}

void UiRect::set_anchors(Vec2 min, Vec2 max) {
    keeping_layout([&] {
        anchor_min_ = min;
        anchor_max_ = max;
    });
}

void UiRect::set_pivot(Vec2 p) {
    keeping_layout([&] { pivot_ = p; });
}

void UiRect::set_size_delta(Vec2 s) {
    keeping_layout([&] { size_delta_ = s; });
}

bool UiRect::contains_world_point(Vec3 world) const {
    // Shrunk to nothing on a screen axis, the rectangle covers no point (the
    // inverse transform would put every point at its pivot).
    const Vec3 s = object().lossy_scale();
    // fabs lets mirrored widgets with a negative scale through.
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
    Vec3 local = object().inverse_transform_point(world);
    return rect().contains({local.x, local.y});
}

void keep_children_layout(Object& parent, const std::function<void()>& change) {
    // Parents before children: a child's anchored position depends on its parent's rectangle.
    std::vector<std::pair<UiRect*, Vec2>> saved;
    // The list grows while it is walked, hence the index loop. Objects without a UiRect are not
    // saved, but their children are still visited.
    std::vector<Object*> queue(parent.children().begin(), parent.children().end());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (auto* r = queue[i]->get<UiRect>()) saved.emplace_back(r, r->anchored_position());
        for (auto* c : queue[i]->children()) queue.push_back(c);
    }
    // The saved pointers are raw, so the change must not destroy any widget in this subtree.
    change();
    for (auto& [r, pos] : saved) r->set_anchored_position(pos);
}

}  // namespace plat
