#pragma once
// The layout of a widget inside its parent rectangle. The object's transform stays
// the one source of truth: the anchored position is read from and written to the
// local position, so world positions, tweens of positions and anchored positions
// always agree. On a screen-space canvas world units are screen pixels.
//
// Anchors are fractions of the parent rectangle; the anchored position is the
// pivot's offset from the anchor reference point; the size is the size delta plus
// the anchors' spread over the parent. Changing a rectangle's size, anchors or
// pivot keeps the anchored positions of it and of everything under it.
#include <functional>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace plat {

struct Rect {
    Vec2 min, max;  // in the rectangle's own local coordinates
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class UiRect : public Component {
public:
    Vec2 anchor_min() const { return anchor_min_; }
    Vec2 anchor_max() const { return anchor_max_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 size_delta() const { return size_delta_; }
    void set_anchors(Vec2 min, Vec2 max);
    void set_anchor(Vec2 both) { set_anchors(both, both); }
    void set_pivot(Vec2 p);
    void set_size_delta(Vec2 s);

    // Size in the rectangle's own units, taking stretched anchors into account.
    Vec2 size() const;
    Rect rect() const;

    Vec2 anchored_position() const;
    void set_anchored_position(Vec2 p);
    float anchored_x() const { return anchored_position().x; }
    void set_anchored_x(float x) { set_anchored_position({x, anchored_y()}); }
    float anchored_y() const { return anchored_position().y; }
    void set_anchored_y(float y) { set_anchored_position({anchored_x(), y}); }

    // ---- the transform, for convenience ----
    Vec3 world_position() const { return object().position(); }
    void set_world_position(Vec3 p) { object().set_position(p); }
    Vec3 local_scale() const { return object().local_scale(); }
    void set_local_scale(Vec3 s) { object().set_local_scale(s); }
    // Rotation about the screen axis, in degrees, read back in 0..360.
    float z_rotation() const { return object().euler().z; }
    void set_z_rotation(float degrees) { object().set_euler({0, 0, degrees}); }
    float local_z_rotation() const { return object().local_euler().z; }
    void set_local_z_rotation(float degrees) { object().set_local_euler({0, 0, degrees}); }
    // Turns the widget about its own screen axis by `degrees`.
    void rotate_z(float degrees) {
        object().set_local_rotation(object().local_rotation() * Quat::euler(0, 0, degrees));
    }
    int sibling_index() const { return object().sibling_index(); }
    void set_as_last_sibling() { object().set_as_last_sibling(); }

    // Whether a point in world units lies inside the rectangle (rotation and scale included).
    bool contains_world_point(Vec3 world) const;

    // The parent's rectangle in the parent's local coordinates: a parent UiRect, or a
    // canvas (the screen). Empty when there is neither.
    Rect parent_rect() const;

private:
    Vec2 anchor_reference() const;
    // Runs `change` keeping the anchored positions of this rectangle and its subtree.
    void keeping_layout(const std::function<void()>& change);

    Vec2 anchor_min_{0.5f, 0.5f};
    Vec2 anchor_max_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 size_delta_{100.0f, 100.0f};
};

// The rectangle an object lays out its children in: its UiRect, or its Canvas.
// False when the object has neither.
bool layout_rect_of(const Object& o, Rect& out);

}  // namespace plat
