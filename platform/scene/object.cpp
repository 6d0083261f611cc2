#include "platform/scene/object.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "platform/scene/engine.h"

namespace plat {

const std::string* interned_tag(std::string_view tag) {
    static const std::string untagged = "Untagged";
    if (tag == untagged) return &untagged;
    // A tag names a kind of thing (Player, Obstacle, MainCamera): few of them, set
    // as objects are built, so one table behind a lock is all it takes. It lives as
    // long as the process, for objects that outlive every static.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static std::mutex lock;
    static auto* table = new std::unordered_set<std::string, Hash, std::equal_to<>>();
    std::lock_guard hold(lock);
    auto it = table->find(tag);
    if (it == table->end()) it = table->emplace(tag).first;
    return &*it;
}

Object::Object(Engine& engine, std::string name)
    : engine_(&engine), id_(engine.next_object_id_++), name_(std::move(name)), tag_(interned_tag("Untagged")) {}

Object::~Object() { die(); }

void Object::die() {
    alive_ = false;
    if (life_) life_->alive = false;
}

bool Object::active_in_hierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return alive();
}

void Object::set_active(bool on) {
    if (active_ == on) return;
    active_ = on;
    // Runs after the flag has changed, since the refresh reads the new activation.
    engine_->refresh(*this);
}

void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    // A component added to a destroyed object is born dead: it runs no hook and
    // goes with its object at the end of the frame.
    if (!alive()) ref.die();
    components_.push_back(std::move(c));
    if (ref.alive()) {
        if (ref.watches_placement_) count_watchers(1);
        if (ref.is_body_) placement_changed(true);
    }
    engine_->component_added(ref);
}

// Starts at this object: a watcher added to C in A/B/C adds 1 to C, B and A.
void Object::count_watchers(int delta) {
    for (Object* o = this; o; o = o->parent_) o->watchers_below_ += delta;
}

void Object::placement_changed(bool hierarchy) {
    // Only the branches that hold watchers are walked. A watcher only takes note
    // (it changes no hierarchy), so the children can be walked as they stand.
    for (auto& c : components_)
        if (c->watches_placement_ && c->alive()) c->on_placement_changed(hierarchy);
    for (auto* ch : children_)
        if (ch->watchers_below_ > 0) ch->placement_changed(hierarchy);
}

Object* Object::child(std::size_t i) const {
    if (i >= children_.size()) throw ArgumentOutOfRange("index", static_cast<long long>(i));
    return children_[i];
}

// Siblings may share a name, so a failed branch does not end the search: for "a/b", a first "a"
// without a "b" is passed over for the next "a".
Object* Object::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto* c : children_) {
        if (c->name_ != head) continue;
        if (slash == std::string_view::npos) return c;
        if (auto* f = c->find(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

// A detached object has no parent and is not among the roots either, which gives -1.
int Object::sibling_index() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Object::set_as_last_sibling() {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    list.push_back(this);
}

bool Object::is_descendant_of(const Object& other) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

void Object::detach_from_parent() {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    std::erase(list, this);
    // The old ancestors lose the whole subtree's count, so this must come before parent_ is
    // cleared. The object keeps its own count for join_parent to add to the new chain.
    if (parent_ && watchers_below_ > 0) parent_->count_watchers(-watchers_below_);
    parent_ = nullptr;
}

void Object::join_parent(Object* parent) {
    parent_ = parent;
    (parent ? parent->children_ : engine_->roots_).push_back(this);
    if (parent && watchers_below_ > 0) parent->count_watchers(watchers_below_);
}

void Object::set_parent(Object* parent, bool world_position_stays) {
    // A destroyed object has left the hierarchy for good; putting it back under a
    // live parent would leave that parent a child that is freed at the end of the frame.
    if (!alive()) return;
    if (parent && !parent->alive()) parent = nullptr;
    if (parent == parent_) return;
    if (parent && (parent == this || parent->is_descendant_of(*this))) return;  // no cycles
    // World values depend on the old parent chain, so they are read before the move.
    Vec3 wpos = position();
    Quat wrot = rotation();
    Vec3 wscale = lossy_scale();
    bool was_active = active_in_hierarchy();
    detach_from_parent();
    join_parent(parent);
    if (parent) kept_ = false;
    if (world_position_stays) {
        set_position(wpos);
        set_rotation(wrot);
        // Scale is divided per axis: world scale 6 under a parent of scale 2 gives local 3. Under
        // a zero scale the world value is stored as it is.
        Vec3 ps = parent ? parent->lossy_scale() : Vec3::one();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        lscale_ = {div(wscale.x, ps.x), div(wscale.y, ps.y), div(wscale.z, ps.z)};
    }
    if (watchers_below_ > 0) placement_changed(true);
    // Hooks need a refresh only if the move changed the result, as when an active object goes
    // under an inactive parent.
    if (was_active != active_in_hierarchy()) engine_->refresh(*this);
}

Vec3 Object::position() const { return parent_ ? parent_->transform_point(lpos_) : lpos_; }

void Object::set_position(Vec3 p) {
    lpos_ = parent_ ? parent_->inverse_transform_point(p) : p;
    moved();
}

Quat Object::rotation() const { return parent_ ? (parent_->rotation() * lrot_).normalized() : lrot_; }

void Object::set_rotation(Quat q) {
    lrot_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
    moved();
}

Vec3 Object::lossy_scale() const { return parent_ ? plat::scale(parent_->lossy_scale(), lscale_) : lscale_; }

// Scales, turns, then shifts, one level at a time up to the root: local x 1 with scale 2, no turn
// and offset 5 gives 7.
Vec3 Object::transform_point(Vec3 local) const {
    Vec3 p = lrot_ * plat::scale(lscale_, local) + lpos_;
    return parent_ ? parent_->transform_point(p) : p;
}

// Undoes transform_point from the root down: x 7 less offset 5, divided by scale 2, gives 1. An
// axis of zero scale gives 0 instead of dividing by zero.
Vec3 Object::inverse_transform_point(Vec3 world) const {
    Vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
    Vec3 q = lrot_.inverse() * (p - lpos_);
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(q.x, lscale_.x), div(q.y, lscale_.y), div(q.z, lscale_.z)};
}

}  // namespace plat
