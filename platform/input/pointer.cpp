/*
 * Turns queued pointer events into button calls and a drag total per frame. press, move_to and
 * release only append to queue_; deliver, hooked into the services phase by the constructor,
 * replays them in order and updates down_, position_ and frame_drag_. A press finds its button
 * through button_at and hit_test and keeps it in pressed_, so the release goes to that same button
 * wherever the pointer ends up.
 */
#include "platform/input/pointer.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_group.h"

namespace plat {
namespace {
// Input comes before every other service of the frame.
constexpr int kInputOrder = -1000;

bool catches_presses(const Object& o, Vec3 world) {
    auto* g = o.get<Graphic>();
    if (!g || !g->raycast_target || !g->is_active_and_enabled()) return false;
    auto* r = o.get<UiRect>();
    return r && groups_block_raycasts(o) && r->contains_world_point(world);
}

// Depth first in sibling order = drawing order: the last hit is on top.
void walk(const Object& o, Vec3 world, Object*& top) {
    if (!o.active_in_hierarchy()) return;
    // The parent is tested before its children, so a child that is hit replaces it in top.
    if (catches_presses(o, world)) top = const_cast<Object*>(&o);
    for (auto* c : o.children()) walk(*c, world, top);
}
}  // namespace

Pointer::Pointer(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook<&Pointer::deliver>(Phase::Services, *this, kInputOrder);
}

void Pointer::press(Vec2 p) { queue_.push_back({Event::Kind::Press, p}); }
void Pointer::move_to(Vec2 p) { queue_.push_back({Event::Kind::Move, p}); }
void Pointer::release(Vec2 p) { queue_.push_back({Event::Kind::Release, p}); }

Object* Pointer::hit_test(Vec2 p) const {
    std::vector<std::pair<int, Object*>> canvases;
    for (Object* root : engine_.roots())
        if (auto* c = root->get<Canvas>(); c && c->is_active_and_enabled()) canvases.emplace_back(c->sort_order, root);
    // Stable, so canvases of equal sort_order keep the order of the roots and the later root wins
    // the hit.
    std::stable_sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Object* top = nullptr;
    for (auto& [order, root] : canvases) walk(*root, {p.x, p.y, 0}, top);
    return top;
}

Button* Pointer::button_at(Vec2 p) const {
    Object* hit = hit_test(p);
    return hit ? hit->get_in_parent<Button>() : nullptr;
}

void Pointer::deliver() {
    frame_drag_ = {};
    // Taken out before the loop, so an event queued by a button handler waits for the next
    // delivery.
    auto events = std::move(queue_);
    queue_.clear();
    for (const Event& e : events) {
        switch (e.kind) {
            case Event::Kind::Press: {
                down_ = true;
                position_ = e.position;
                Button* b = button_at(e.position);
                if (Button* old = selected_.get(); old && old != b) old->set_selected(false);
                selected_ = Ref<Button>(b);
                pressed_ = Ref<Button>(b);
                if (b) engine_.guarded("button press", [b] { b->pointer_down(); });
                break;
            }
            case Event::Kind::Move:
                // Steps add up: a press at x 100, a move to 130 and a release at 125 give 30 - 5 =
                // 25.
                if (down_) frame_drag_ = frame_drag_ + (e.position - position_);
                position_ = e.position;
                break;
            case Event::Kind::Release: {
                if (down_) frame_drag_ = frame_drag_ + (e.position - position_);
                down_ = false;
                position_ = e.position;
                if (Button* b = pressed_.get()) {
                    // Settled before the handler runs, since a click may change what lies under
                    // the pointer.
                    bool over = button_at(e.position) == b;
                    pressed_.reset();
                    engine_.guarded("button click", [b, over] { b->pointer_up(over); });
                }
                break;
            }
        }
    }
}

}  // namespace plat
