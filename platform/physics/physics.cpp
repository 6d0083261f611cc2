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
    engine_.add_phase_hook<&Physics::fixed_step>(Phase::Physics, *this);
}

void Physics::fixed_step() { step(static_cast<float>(engine_.time().fixed_delta())); }

void Physics::ignore_layer_collision(int a, int b, bool ignore) {
    check_layer(a);
    check_layer(b);
    // Both rows are written, so the order of the layers in a query doesn't matter: ignoring 2 and
    // 5 sets bit 5 of ignore_[2] and bit 2 of ignore_[5].
    if (ignore) {
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
}

bool Physics::layers_collide(int a, int b) const {
    // Layers out of range count as colliding instead of raising an error; the check also keeps the
    // index and the shift within bounds.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
    return (ignore_[a] & (1u << b)) == 0;
}

// The collider joins a list only at the next refresh(), when its body is known. Both stale flags
// are set so that nothing cached during an earlier registration is used.
void Physics::add(Collider& c) {
    auto& k = c.cache_;
    if (k.registered) return;
    k.registered = true;
    k.shape_stale = k.body_stale = true;
    c.physics_ = this;
    ++collider_count_;
    queue(c);
}

// Pairs in touching_ are left alone: if the collider is still out at the next step, they are not
// found again and their exits are reported then.
void Physics::remove(Collider& c) {
    auto& k = c.cache_;
    if (!k.registered || c.physics_ != this) return;
    k.registered = false;
    --collider_count_;
    unlist(c);
    // A destroyed collider is freed at the end of the frame, maybe before the next step.
    if (k.queued) {
        std::erase(queued_, &c);
        k.queued = false;
    }
}

// Takes the collider out of the list it is in (a standing one leaves a gap that
// the next step closes).
void Physics::unlist(Collider& c) {
    using List = Collider::Cache::List;
    auto& k = c.cache_;
    auto drop = [&](std::vector<Collider*>& list) {
        if (k.slot < list.size() && list[k.slot] == &c) {
            // The last entry fills the hole and takes over its slot; these two lists have no order
            // to keep.
            list[k.slot] = list.back();
            list[k.slot]->cache_.slot = k.slot;
            list.pop_back();
        }
    };
    if (k.list == List::Moving) drop(moving_);
    if (k.list == List::Drifting) drop(drifting_);
    if (k.list == List::Standing && k.slot < standing_.size() && standing_[k.slot].collider == &c) {
        // Filling this hole with the last entry would break the sort order, so the entry is only
        // emptied, and the change count makes the next refresh() compact the list.
        standing_[k.slot].collider = nullptr;
        ++standing_changes_;
    }
    k.list = List::None;
    // No list is this long, so the slot checks above fail until the collider is listed again.
    k.slot = static_cast<std::size_t>(-1);
}

void Physics::list_in(std::vector<Collider*>& list, Collider& c, Collider::Cache::List which) {
    c.cache_.list = which;
    c.cache_.slot = list.size();
    list.push_back(&c);
}

void Physics::add(RigidBody& b) {
    if (std::find(bodies_.begin(), bodies_.end(), Ref<RigidBody>(b)) == bodies_.end()) bodies_.emplace_back(b);
}
void Physics::remove(RigidBody& b) {
    // Refs whose body is already gone are swept out along the way.
    std::erase_if(bodies_, [&](const Ref<RigidBody>& r) { return r.get() == &b || !r; });
}

// Writes only mark and queue, so many moves between two steps cost one reread. The body is looked
// up again only after a hierarchy change, as a plain move can't alter it.
void Collider::on_placement_changed(bool hierarchy) {
    cache_.shape_stale = true;
    if (hierarchy) cache_.body_stale = true;
    if (cache_.registered && physics_) physics_->queue(*this);
}

void Physics::queue(Collider& c) {
    if (c.cache_.queued) return;
    c.cache_.queued = true;
    queued_.push_back(&c);
}

Physics::PairKey Physics::key_of(const Collider& a, const Collider& b) {
    auto x = a.creation_index(), y = b.creation_index();
    // The lower creation index comes first, so colliders 7 and 3 give {3, 7} whichever way round
    // they are passed.
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

// The binary search relies on touching_ being sorted by key, which step() ensures by building it
// from the sorted found_.
bool Physics::touching(const Collider& a, const Collider& b) const {
    PairKey k = key_of(a, b);
    auto it =
        std::lower_bound(touching_.begin(), touching_.end(), k, [](const Pair& p, PairKey x) { return p.key < x; });
    return it != touching_.end() && it->key == k;
}

// Bodies come from the cache, so this holds only after refresh(). Trigger flags and layers are
// read directly, which is why changing a trigger flag doesn't queue the collider.
bool Physics::may_report(const Collider& x, const Collider& y) const {
    if (!x.is_trigger() && !y.is_trigger()) return false;
    Object* bx = x.cache_.body;
    Object* by = y.cache_.body;
    if (!bx && !by) return false;  // two static colliders never meet
    if (bx && bx == by) return false;
    return layers_collide(x.object().layer(), y.object().layer());
}

void Physics::reread(Collider& c) {
    auto& k = c.cache_;
    if (k.body_stale) {
        k.body = c.body_root();
        k.body_stale = false;
    }
    if (k.shape_stale) {
        k.shape = c.world_shape();
        k.box = k.shape.bounds();
        k.shape_stale = false;
    }
    using List = Collider::Cache::List;
    const List was = k.list;
    // Only a collider in no list yet can stand at once. One that was already listed has been
    // written to, so without a body it drifts, and each further write restarts its settling time.
    const List want = k.body ? List::Moving : was == List::None ? List::Standing : List::Drifting;
    if (want == List::Drifting) k.last_moved = steps_;
    if (want == was) return;  // moving or drifting on: the cache is all there is to update
    unlist(c);
    if (want == List::Moving) list_in(moving_, c, List::Moving);
    if (want == List::Drifting) list_in(drifting_, c, List::Drifting);
    if (want == List::Standing) {
        k.list = List::Standing;
        k.slot = standing_.size();
        standing_.push_back({lo_of(k.box), hi_of(k.box), &c});
        ++standing_changes_;
    }
}

// Drifting colliders that have kept still long enough stand again.
void Physics::settle_drifting() {
    using List = Collider::Cache::List;
    // Runs backwards because unlist() moves the last entry into the hole, and that entry has
    // already been visited. A collider last moved in step 100 stands again in step 160.
    for (std::size_t i = drifting_.size(); i-- > 0;) {
        Collider& c = *drifting_[i];
        if (steps_ - c.cache_.last_moved < kSettleSteps) continue;
        unlist(c);
        c.cache_.list = List::Standing;
        c.cache_.slot = standing_.size();
        standing_.push_back({lo_of(c.cache_.box), hi_of(c.cache_.box), &c});
        ++standing_changes_;
    }
}

void Physics::refresh() {
    ++steps_;
    // The queue is emptied first, so a collider queued again during the loop lands in the new list
    // and waits for the next step.
    auto queued = std::move(queued_);
    queued_.clear();
    for (Collider* c : queued) {
        // Only registered colliders are queued; one that leaves is taken off the queue.
        c->cache_.queued = false;
        if (c->alive() && c->cache_.registered) reread(*c);
    }
    settle_drifting();
    // With more than an eighth of the entries changed, a full sort is used: 10 changes among 100
    // entries give 80, which is not above 100, so insertion sort does it.
    if (standing_changes_ > 0) sort_standing(standing_changes_ * 8 > standing_.size());
    // The axis on which the colliders spread the most (a track runs along one axis).
    const int axis = sweep_axis();
    // The stored ends were measured on the old axis, so they are all taken again and sorted before
    // anything is swept. axis_ must be set first because lo_of() and hi_of() read it.
    if (axis != axis_) {
        axis_ = axis;
        for (auto& s : standing_) {
            s.lo = lo_of(s.collider->cache_.box);
            s.hi = hi_of(s.collider->cache_.box);
        }
        sort_standing(true);
    }
}

void Physics::sort_standing(bool from_scratch) {
    // Gaps go first, since the comparison below reads each entry's collider.
    std::erase_if(standing_, [](const Standing& s) { return s.collider == nullptr; });
    auto before = [](const Standing& p, const Standing& q) {
        if (p.lo != q.lo) return p.lo < q.lo;
        return p.collider->creation_index() < q.collider->creation_index();
    };
    if (from_scratch) {
        std::sort(standing_.begin(), standing_.end(), before);
    } else {
        // A few moved or new entries in a sorted list: insertion sort puts them in place.
        for (std::size_t i = 1; i < standing_.size(); ++i)
            for (std::size_t j = i; j > 0 && before(standing_[j], standing_[j - 1]); --j)
                std::swap(standing_[j], standing_[j - 1]);
    }
    // Sorting moves entries and removals can shrink the extremes, so slots, widest extent and
    // corner range are all worked out afresh.
    widest_standing_ = 0;
    Vec3 lo{}, hi{};
    for (std::size_t i = 0; i < standing_.size(); ++i) {
        Collider& c = *standing_[i].collider;
        c.cache_.slot = i;
        widest_standing_ = std::max(widest_standing_, standing_[i].hi - standing_[i].lo);
        const Vec3 m = c.cache_.box.min;
        lo = i == 0 ? m : Vec3{std::min(lo.x, m.x), std::min(lo.y, m.y), std::min(lo.z, m.z)};
        hi = i == 0 ? m : Vec3{std::max(hi.x, m.x), std::max(hi.y, m.y), std::max(hi.z, m.z)};
    }
    standing_min_lo_ = lo;
    standing_min_hi_ = hi;
    standing_changes_ = 0;
}

int Physics::sweep_axis() const {
    // The spread of the boxes' minimum corners, over standing and moving colliders.
    bool any = false;
    Vec3 lo{}, hi{};
    auto take = [&](Vec3 m) {
        lo = any ? Vec3{std::min(lo.x, m.x), std::min(lo.y, m.y), std::min(lo.z, m.z)} : m;
        hi = any ? Vec3{std::max(hi.x, m.x), std::max(hi.y, m.y), std::max(hi.z, m.z)} : m;
        any = true;
    };
    if (!standing_.empty()) {  // sorted just now: their range is known
        take(standing_min_lo_);
        take(standing_min_hi_);
    }
    for (Collider* c : moving_) take(c->cache_.box.min);
    for (Collider* c : drifting_) take(c->cache_.box.min);
    // With no colliders the axis stays as it was, which avoids a needless new sort.
    if (!any) return axis_;
    Vec3 d = hi - lo;
    // Ties prefer x, then y: a spread of (300, 2, 40) gives 0, and (5, 9, 9) gives 1.
    return d.x >= d.y && d.x >= d.z ? 0 : d.y >= d.z ? 1 : 2;
}

bool Physics::first_along_axis(const Collider& x, const Collider& y) const {
    float a = lo_of(x.cache_.box), b = lo_of(y.cache_.box);
    if (a != b) return a < b;
    return x.creation_index() < y.creation_index();
}

// The cheap box test comes before the exact shape test. Only y is checked for being enabled here,
// because step() has already checked x.
void Physics::test_pair(Collider& x, Collider& y) {
    if (!x.cache_.box.overlaps(y.cache_.box) || !may_report(x, y)) return;
    if (!y.is_active_and_enabled() || !overlaps(x.cache_.shape, y.cache_.shape)) return;
    bool x_first = first_along_axis(x, y);
    found_.push_back({key_of(x, y), x_first ? &x : &y, x_first ? &y : &x});
}

void Physics::step(float dt) {
    // Bodies first, so that contacts see this step's positions. Integrating runs
    // no game code, so the list stands still meanwhile.
    for (const Ref<RigidBody>& r : bodies_)
        if (RigidBody* b = r.get(); b && b->is_active_and_enabled())
            engine_.guarded("rigid body", [&] { b->integrate(gravity_, dt); });

    refresh();
    found_.clear();
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        Collider& m = *moving_[i];
        if (!m.is_active_and_enabled()) continue;
        const float lo = lo_of(m.cache_.box), hi = hi_of(m.cache_.box);
        // Standing colliders that start no further back than the widest of them could reach.
        auto from = std::lower_bound(standing_.begin(), standing_.end(), lo - widest_standing_,
                                     [](const Standing& s, float v) { return s.lo < v; });
        for (auto it = from; it != standing_.end() && it->lo <= hi; ++it)
            if (it->hi >= lo) test_pair(m, *it->collider);
        for (std::size_t j = i + 1; j < moving_.size(); ++j) test_pair(m, *moving_[j]);
        for (Collider* d : drifting_) test_pair(m, *d);
    }
    std::sort(found_.begin(), found_.end(), [](const Found& p, const Found& q) { return p.key < q.key; });

    // Ended and begun pairs, each in key order; pairs that go on keep their slot.
    // The lists keep their storage from step to step (a contact's receiver may
    // start a step of its own only through another engine, which has its own).
    std::vector<Pair> exits = std::move(spare_exits_), enters = std::move(spare_enters_), now = std::move(spare_now_);
    exits.clear();
    enters.clear();
    now.clear();
    now.reserve(found_.size());
    auto old = touching_.begin();
    for (const Found& f : found_) {
        if (!now.empty() && now.back().key == f.key) continue;
        while (old != touching_.end() && old->key < f.key) exits.push_back(std::move(*old++));
        if (old != touching_.end() && old->key == f.key) {
            Pair kept = std::move(*old++);
            if (kept.a.get() != f.a) std::swap(kept.a, kept.b);
            now.push_back(std::move(kept));
        } else {
            now.push_back({f.key, f.a, f.b});
            enters.push_back(now.back());
        }
    }
    while (old != touching_.end()) exits.push_back(std::move(*old++));
    std::swap(touching_, now);  // `now` takes the old list's storage for the next step

    for (auto& p : exits) dispatch(p.a, p.b, false);
    for (auto& p : enters) dispatch(p.a, p.b, true);
    spare_exits_ = std::move(exits);
    spare_enters_ = std::move(enters);
    spare_now_ = std::move(now);
}

void Physics::simulate_enter(Collider& a, Collider& b) { dispatch(a, b, true); }

void Physics::dispatch(const Ref<Collider>& a, const Ref<Collider>& b, bool enter) {
    // A collider that was disabled still tells its side that the contact ended;
    // one that was destroyed can tell no one.
    if (Collider* ca = a.get(); ca && b) deliver(*ca, b->object(), enter);
    if (Collider* cb = b.get(); cb && a) deliver(*cb, a->object(), enter);
}

void Physics::deliver(Collider& self, Object& other, bool enter) {
    // The receivers are the components there when the contact is delivered, of the
    // classes that hear contacts. A receiver may destroy others on the way: their
    // memory stays until the end of the frame, so they are only asked if they live.
    constexpr std::size_t kInline = 8;
    Component* inline_list[kInline];
    std::vector<Component*> more;
    std::size_t count = 0;
    auto gather = [&](Object& o) {
        for (auto& c : o.components()) {
            if (!(c->pass_hooks() & kTriggerHook) || !c->alive()) continue;
            if (count < kInline)
                inline_list[count] = c.get();
            else
                more.push_back(c.get());
            ++count;
        }
    };
    if (!self.object().alive()) return;
    gather(self.object());
    Object* root = self.cache_.registered && !self.cache_.body_stale ? self.cache_.body : self.body_root();
    if (root && root != &self.object()) gather(*root);
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = i < kInline ? inline_list[i] : more[i - kInline];
        if (!c->alive() || !c->is_active_and_enabled() || !other.alive()) continue;
        if (enter)
            engine_.guarded("on_trigger_contact", [&] { c->on_trigger_contact(other); });
        else
            engine_.guarded("on_trigger_exit", [&] { c->on_trigger_exit(other); });
    }
}

}  // namespace plat
