/*
 * Registers colliders with the physics service while they are enabled, and turns their local sizes
 * into world shapes. The service calls body_root() and world_shape() when it reads a collider
 * again and keeps the results, so both work from the current hierarchy and transform and store
 * nothing themselves.
 */
#include "platform/physics/collider.h"

#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"

namespace plat {

void Collider::on_enable() { engine().service<Physics>().add(*this); }
void Collider::on_disable() { engine().service<Physics>().remove(*this); }

Object* Collider::body_root() const {
    for (Object* o = &object(); o; o = o->parent())
        if (o->get<RigidBody>() || o->get<CharacterController>()) return o;
    return nullptr;
}

RigidBody* Collider::attached_rigid_body() const { return object().get_in_parent<RigidBody>(); }

float Collider::scale_of_axes(bool x, bool y, bool z) const {
    Vec3 s = object().lossy_scale();
    float m = 0;
    if (x) m = std::max(m, std::fabs(s.x));
    if (y) m = std::max(m, std::fabs(s.y));
    if (z) m = std::max(m, std::fabs(s.z));
    return m;
}

WorldShape BoxCollider::world_shape() const {
    Vec3 s = object().lossy_scale();
    return WorldShape::box(world_center(), object().rotation(), plat::scale(size_, s) * 0.5f);
}

WorldShape SphereCollider::world_shape() const {
    return WorldShape::sphere(world_center(), radius_ * scale_of_axes(true, true, true));
}

WorldShape CapsuleCollider::world_shape() const { return capsule_on(object(), center(), radius_, height_, direction_); }

WorldShape capsule_on(const Object& obj, Vec3 local_center, float radius, float height, Axis direction) {
    Vec3 s = obj.lossy_scale();
    float sx = std::fabs(s.x), sy = std::fabs(s.y), sz = std::fabs(s.z);
    float along = direction == Axis::X ? sx : direction == Axis::Y ? sy : sz;
    // A capsule's cross-section stays round, so the larger of the two scales across the axis sets
    // the radius.
    float across = direction == Axis::X ? std::max(sy, sz) : direction == Axis::Y ? std::max(sx, sz) : std::max(sx, sy);
    float r = std::fabs(radius) * across;
    // The height includes the caps: radius 0.5 and height 2 at scale 1 leave 2 * 0.5 - 0.5 = 0.5
    // on either side of the centre. A height below the diameter gives 0, which makes a sphere.
    float half_segment = std::max(0.0f, std::fabs(height) * along * 0.5f - r);
    Vec3 axis = direction == Axis::X ? Vec3::right() : direction == Axis::Y ? Vec3::up() : Vec3::forward();
    Vec3 c = obj.transform_point(local_center);
    Vec3 dir = obj.rotation() * axis;
    return WorldShape::capsule(c - dir * half_segment, c + dir * half_segment, r);
}

}  // namespace plat
