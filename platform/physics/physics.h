#pragma once
// The physics service: once per fixed step (after the physics-step hooks) it
// integrates rigid bodies, tests every pair of enabled colliders for overlap and
// reports trigger contacts that began (enter) or ended (exit) since the last step.
//
// A contact is delivered to the enabled components of each collider's object and,
// when the collider belongs to a body whose root is another object, also to the
// components of that body root; `other` is the object carrying the other collider.
// One enter per collider pair: a body with two colliders touching one trigger gets
// two contacts, one from each of its colliders.
//
// Layers (the object's layer, 0..31) can be set to ignore each other.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/service.h"

namespace plat {

class Engine;
class Object;

class Physics : public Service {
public:
    static constexpr int kLayerCount = 32;

    explicit Physics(Engine& engine);

    Vec3 gravity() const { return gravity_; }
    void set_gravity(Vec3 g) { gravity_ = g; }

    // Layers outside 0..31 raise ArgumentOutOfRange.
    void ignore_layer_collision(int a, int b, bool ignore = true);
    bool layers_collide(int a, int b) const;

    // One fixed step of length dt; the engine runs it in its physics phase.
    void step(float dt);

    // Whether the two colliders were overlapping (and reporting) at the last step.
    bool touching(const Collider& a, const Collider& b) const;
    std::size_t contact_count() const { return touching_.size(); }
    // Delivers an enter between two colliders as if they had just begun to touch,
    // without the geometry (for tests of receivers).
    void simulate_enter(Collider& a, Collider& b);

    // Kept current by the components' enable and disable hooks.
    void add(Collider& c);
    void remove(Collider& c);
    void add(RigidBody& b);
    void remove(RigidBody& b);
    std::size_t collider_count() const { return colliders_.size(); }

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Ref<Collider> a, b;
    };
    struct Entry {
        Collider* collider;
        Object* body;
        Aabb box;
        WorldShape shape;
        int layer;
    };

    static PairKey key_of(const Collider& a, const Collider& b);
    bool may_report(const Entry& x, const Entry& y) const;
    int sweep_axis() const;
    void deliver(Collider& self, Object& other, bool enter);
    void dispatch(Ref<Collider> a, Ref<Collider> b, bool enter);

    Engine& engine_;
    Vec3 gravity_{0, -9.81f, 0};
    std::uint32_t ignore_[kLayerCount] = {};
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<RigidBody>> bodies_;
    std::map<PairKey, Pair> touching_;
    std::vector<Entry> entries_;  // reused between steps
};

}  // namespace plat
