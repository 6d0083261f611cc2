#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/scene/engine.h"

namespace plat {
namespace {
void check_layer(int layer) {
    if (layer < 0 || layer >= Physics::kLayerCount) throw ArgumentOutOfRange("layer", layer);
}
}  // namespace

Physics::Physics(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook(Phase::Physics, [this] { step(static_cast<float>(engine_.time().fixed_delta())); });
}

void Physics::ignore_layer_collision(int a, int b, bool ignore) {
    check_layer(a);
    check_layer(b);
    if (ignore) {
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
}

bool Physics::layers_collide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
    return (ignore_[a] & (1u << b)) == 0;
}

void Physics::add(Collider& c) {
    if (std::find(colliders_.begin(), colliders_.end(), Ref<Collider>(c)) == colliders_.end())
        colliders_.emplace_back(c);
}
void Physics::remove(Collider& c) {
    std::erase_if(colliders_, [&](const Ref<Collider>& r) { return r.get() == &c || !r; });
}
void Physics::add(RigidBody& b) {
    if (std::find(bodies_.begin(), bodies_.end(), Ref<RigidBody>(b)) == bodies_.end()) bodies_.emplace_back(b);
}
void Physics::remove(RigidBody& b) {
    std::erase_if(bodies_, [&](const Ref<RigidBody>& r) { return r.get() == &b || !r; });
}

Physics::PairKey Physics::key_of(const Collider& a, const Collider& b) {
    auto x = a.creation_index(), y = b.creation_index();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

bool Physics::touching(const Collider& a, const Collider& b) const { return touching_.count(key_of(a, b)) > 0; }

bool Physics::may_report(const Entry& x, const Entry& y) const {
    if (!x.collider->is_trigger() && !y.collider->is_trigger()) return false;
    if (!x.body && !y.body) return false;  // two static colliders never meet
    if (x.body && x.body == y.body) return false;
    return layers_collide(x.layer, y.layer);
}

void Physics::step(float dt) {
    // Bodies first, so that contacts see this step's positions.
    auto bodies = bodies_;
    for (auto& r : bodies)
        if (RigidBody* b = r.get(); b && b->is_active_and_enabled())
            engine_.guarded("rigid body", [&] { b->integrate(gravity_, dt); });

    std::erase_if(colliders_, [](const Ref<Collider>& r) { return !r; });
    entries_.clear();
    for (auto& r : colliders_) {
        Collider* c = r.get();
        if (!c->is_active_and_enabled()) continue;
        WorldShape shape = c->world_shape();
        entries_.push_back({c, c->body_root(), shape.bounds(), shape, c->object().layer()});
    }
    // Sort and sweep along the axis on which the colliders spread the most (a track
    // runs along one axis); ties keep a fixed order so contacts arrive deterministically.
    int axis = sweep_axis();
    auto lo = [axis](const Aabb& b) { return axis == 0 ? b.min.x : axis == 1 ? b.min.y : b.min.z; };
    auto hi = [axis](const Aabb& b) { return axis == 0 ? b.max.x : axis == 1 ? b.max.y : b.max.z; };
    std::sort(entries_.begin(), entries_.end(), [&](const Entry& p, const Entry& q) {
        if (lo(p.box) != lo(q.box)) return lo(p.box) < lo(q.box);
        return p.collider->creation_index() < q.collider->creation_index();
    });
    std::map<PairKey, Pair> now;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& x = entries_[i];
        const float end = hi(x.box);
        for (std::size_t j = i + 1; j < entries_.size() && lo(entries_[j].box) <= end; ++j) {
            const Entry& y = entries_[j];
            if (!x.box.overlaps(y.box) || !may_report(x, y)) continue;
            if (!overlaps(x.shape, y.shape)) continue;
            now.emplace(key_of(*x.collider, *y.collider), Pair{x.collider, y.collider});
        }
    }

    std::vector<Pair> exits, enters;
    for (auto& [k, p] : touching_)
        if (!now.count(k)) exits.push_back(p);
    for (auto& [k, p] : now)
        if (!touching_.count(k)) enters.push_back(p);
    touching_ = std::move(now);

    for (auto& p : exits) dispatch(p.a, p.b, false);
    for (auto& p : enters) dispatch(p.a, p.b, true);
}

int Physics::sweep_axis() const {
    if (entries_.empty()) return 0;
    Vec3 lo = entries_.front().box.min, hi = lo;
    for (auto& e : entries_) {
        lo = {std::min(lo.x, e.box.min.x), std::min(lo.y, e.box.min.y), std::min(lo.z, e.box.min.z)};
        hi = {std::max(hi.x, e.box.min.x), std::max(hi.y, e.box.min.y), std::max(hi.z, e.box.min.z)};
    }
    Vec3 d = hi - lo;
    return d.x >= d.y && d.x >= d.z ? 0 : d.y >= d.z ? 1 : 2;
}

void Physics::simulate_enter(Collider& a, Collider& b) { dispatch(a, b, true); }

void Physics::dispatch(Ref<Collider> a, Ref<Collider> b, bool enter) {
    // A collider that was disabled still tells its side that the contact ended;
    // one that was destroyed can tell no one.
    if (Collider* ca = a.get(); ca && b) deliver(*ca, b->object(), enter);
    if (Collider* cb = b.get(); cb && a) deliver(*cb, a->object(), enter);
}

void Physics::deliver(Collider& self, Object& other, bool enter) {
    std::vector<Ref<Component>> receivers;
    auto gather = [&](Object& o) {
        for (auto& c : o.components())
            if (c->alive()) receivers.emplace_back(c.get());
    };
    if (!self.object().alive()) return;
    gather(self.object());
    Object* root = self.body_root();
    if (root && root != &self.object()) gather(*root);
    Ref<Object> other_ref(other);
    for (auto& r : receivers) {
        Component* c = r.get();
        if (!c || !c->is_active_and_enabled() || !other_ref) continue;
        if (enter)
            engine_.guarded("on_trigger_contact", [&] { c->on_trigger_contact(other); });
        else
            engine_.guarded("on_trigger_exit", [&] { c->on_trigger_exit(other); });
    }
}

}  // namespace plat
