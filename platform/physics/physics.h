#pragma once
// The physics service: once per fixed step (after the physics-step hooks) it
// integrates rigid bodies, tests every pair of enabled colliders that may report
// for overlap and reports trigger contacts that began (enter) or ended (exit)
// since the last step. Colliders keep their world shape until a write reaches
// them; the standing ones (no body) stay sorted along the sweep axis and only the
// colliders of bodies are swept against them, so a long track of triggers costs a
// step little more than the few near the runner. Enters and exits come in the
// order of the pairs' creation indices.
//
// A contact is delivered to the enabled components of each collider's object and,
// when the collider belongs to a body whose root is another object, also to the
// components of that body root; `other` is the object carrying the other collider.
// One enter per collider pair: a body with two colliders touching one trigger gets
// two contacts, one from each of its colliders.
//
// Layers (the object's layer, 0..31) can be set to ignore each other.
#include <cstdint>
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
    void fixed_step();  // step by the engine's fixed step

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
    std::size_t collider_count() const { return collider_count_; }

private:
    friend class Collider;
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        PairKey key;
        Ref<Collider> a, b;  // a was first along the sweep axis when last seen
    };
    // A standing collider (one that belongs to no body) on the sweep axis.
    struct Standing {
        float lo, hi;
        Collider* collider;  // none once removed, until the list is compacted
    };
    struct Found {
        PairKey key;
        Collider *a, *b;
    };

    static PairKey key_of(const Collider& a, const Collider& b);
    bool may_report(const Collider& x, const Collider& y) const;
    void queue(Collider& c);
    // Reads again what changed since the last step and puts the lists in order.
    void refresh();
    void reread(Collider& c);
    void unlist(Collider& c);
    void list_in(std::vector<Collider*>& list, Collider& c, Collider::Cache::List which);
    void settle_drifting();
    void sort_standing(bool from_scratch);
    int sweep_axis() const;
    float lo_of(const Aabb& b) const { return axis_ == 0 ? b.min.x : axis_ == 1 ? b.min.y : b.min.z; }
    float hi_of(const Aabb& b) const { return axis_ == 0 ? b.max.x : axis_ == 1 ? b.max.y : b.max.z; }
    bool first_along_axis(const Collider& x, const Collider& y) const;
    void test_pair(Collider& x, Collider& y);
    void deliver(Collider& self, Object& other, bool enter);
    void dispatch(const Ref<Collider>& a, const Ref<Collider>& b, bool enter);

    Engine& engine_;
    Vec3 gravity_{0, -9.81f, 0};
    std::uint32_t ignore_[kLayerCount] = {};
    std::vector<Ref<RigidBody>> bodies_;
    std::size_t collider_count_ = 0;
    // Colliders of bodies, in no particular order, and the standing ones sorted by
    // (low end on the sweep axis, creation); contacts are put in order on their own.
    // A standing collider that moves drifts for a while: it is tested against the
    // colliders of bodies one by one instead of being put back in order at every
    // step, and stands again once it has kept still for kSettleSteps.
    static constexpr std::uint64_t kSettleSteps = 60;
    std::vector<Collider*> moving_;
    std::vector<Collider*> drifting_;
    std::uint64_t steps_ = 0;
    std::vector<Standing> standing_;
    std::vector<Collider*> queued_;
    std::size_t standing_changes_ = 0;            // moved, added or removed since the last sort
    float widest_standing_ = 0;                   // the longest standing extent along the axis
    Vec3 standing_min_lo_{}, standing_min_hi_{};  // range of the standing boxes' minimum corners
    int axis_ = 2;
    std::vector<Pair> touching_;  // sorted by key
    std::vector<Found> found_;    // reused between steps
    std::vector<Pair> spare_exits_, spare_enters_, spare_now_;
};

}  // namespace plat
