#pragma once
// A character's body and its upright capsule. move() displaces the object
// directly: nothing solid blocks it (the game relies on neither collision
// response nor ground contact), and its trigger contacts are found at the next
// fixed step like those of any other moved collider.
#include "platform/physics/collider.h"

namespace plat {

class CharacterController : public Collider {
public:
    explicit CharacterController(float radius = 0.5f, float height = 2.0f) : radius_(radius), height_(height) {
        mark_as_body();
    }

    void move(Vec3 displacement);
    // The last displacement asked of move().
    Vec3 last_move() const { return last_move_; }

    float radius() const { return radius_; }
    void set_radius(float r) {
        radius_ = r;
        settings_changed();
    }
    float height() const { return height_; }
    void set_height(float h) {
        height_ = h;
        settings_changed();
    }

    WorldShape world_shape() const override;

private:
    float radius_, height_;
    Vec3 last_move_{};
};

}  // namespace plat
