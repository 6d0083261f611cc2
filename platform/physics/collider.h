#pragma once
// Colliders: the shapes the physics service tests for overlaps every fixed step.
// A collider is placed by its object's transform (position, rotation and scale)
// plus its own local centre, so moving the object by any means moves the collider.
//
// Contacts are trigger contacts only (there is no collision response): a pair
// reports when at least one of the two is a trigger and at least one of them
// belongs to a body (a RigidBody or CharacterController on its object or an
// ancestor). Colliders of one body never report against each other.
#include "platform/core/axis.h"
#include "platform/physics/shapes.h"
#include "platform/scene/object.h"

namespace plat {

class RigidBody;
class Physics;

class Collider : public Component {
public:
    Collider() { watch_placement(); }

    bool is_trigger() const { return trigger_; }
    void set_trigger(bool on) { trigger_ = on; }
    Vec3 center() const { return center_; }
    void set_center(Vec3 c) {
        center_ = c;
        settings_changed();
    }

    // The object carrying this collider.
    Object& attached_object() const { return object(); }
    // The object whose body this collider belongs to: the nearest of its own object
    // and ancestors with a RigidBody or CharacterController; none for static colliders.
    Object* body_root() const;
    RigidBody* attached_rigid_body() const;

    // Where the collider is now, in world space.
    virtual WorldShape world_shape() const = 0;
    // Its world box: the one the physics service last read while no write has
    // reached the collider since, else worked out afresh (the same box either way).
    Aabb bounds() const { return cache_.registered && !cache_.shape_stale ? cache_.box : world_shape().bounds(); }

    void on_enable() final;
    void on_disable() final;

protected:
    Vec3 world_center() const { return object().transform_point(center_); }
    // Largest absolute scale among the given axes of the object's world scale.
    float scale_of_axes(bool x, bool y, bool z) const;
    // A setting that shapes the collider changed: the physics service reads it again.
    void settings_changed() { on_placement_changed(false); }

private:
    friend class Physics;
    void on_placement_changed(bool hierarchy) final;

    bool trigger_ = false;
    Vec3 center_{};
    // What the physics service last read of this collider, kept until a write
    // reaches it, so that colliders standing still cost a step nothing.
    struct Cache {
        WorldShape shape;
        Aabb box;
        Object* body = nullptr;
        bool shape_stale = true;
        bool body_stale = true;
        bool queued = false;      // in the service's list of colliders to read again
        bool registered = false;  // enabled and known to the service
        enum class List { None, Moving, Standing, Drifting } list = List::None;
        std::size_t slot = 0;          // its place in that list
        std::uint64_t last_moved = 0;  // the step a drifting collider last moved in
    } cache_;
    Physics* physics_ = nullptr;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::one()) : size_(size) {}
    Vec3 size() const { return size_; }
    void set_size(Vec3 s) {
        size_ = s;
        settings_changed();
    }
    WorldShape world_shape() const override;

private:
    Vec3 size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void set_radius(float r) {
        radius_ = r;
        settings_changed();
    }
    WorldShape world_shape() const override;

private:
    float radius_;
};

// A capsule along one local axis; its height includes both end caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis direction = Axis::Y)
        : radius_(radius), height_(height), direction_(direction) {}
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
    Axis direction() const { return direction_; }
    void set_direction(Axis a) {
        direction_ = a;
        settings_changed();
    }
    WorldShape world_shape() const override;

private:
    float radius_, height_;
    Axis direction_;
};

// The world capsule of a capsule of the given local centre, radius, height and axis on `obj`.
WorldShape capsule_on(const Object& obj, Vec3 local_center, float radius, float height, Axis direction);

}  // namespace plat
