#pragma once
// A scene object: a node of the hierarchy with a transform, a name, a tag, a
// layer, an active flag and its components. Objects are compared by identity.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/small_blocks.h"
#include "platform/scene/component.h"

namespace plat {

class Engine;

// The names objects are tagged with, each held once for the whole process.
const std::string* interned_tag(std::string_view tag);

class Object {
public:
    // The components of one object, in the order they were added.
    using ComponentList = std::vector<std::unique_ptr<Component>, SmallBlockAllocator<std::unique_ptr<Component>>>;

    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    // Objects come from the small-block pool (see small_blocks.h).
    static void* operator new(std::size_t size) { return SmallBlocks::allocate(size); }
    static void operator delete(void* p, std::size_t size) { SmallBlocks::deallocate(p, size); }

    Engine& engine() const { return *engine_; }
    bool alive() const { return alive_; }
    // The object's life, which references share; made when first asked for.
    LifeToken life_token() const {
        if (!life_) {
            life_ = LifeToken::make();
            life_->alive = alive_;
        }
        return life_;
    }
    Ref<Object> ref() { return Ref<Object>(this); }
    std::uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return *tag_; }
    void set_tag(std::string_view t) { tag_ = interned_tag(t); }
    bool compare_tag(std::string_view t) const { return *tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    // ---- activation ----
    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool on);

    // ---- components ----
    template <class T, class... A>
    T& add(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        c->pass_hooks_ = detail::pass_hooks_of<T>();
        c->class_ = detail::component_class<T>();
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = component_cast<T>(c.get())) return t;
        return nullptr;
    }
    // This object, then its ancestors.
    template <class T>
    T* get_in_parent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    // This object, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* get_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy()) return nullptr;
        if (auto* t = get<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->get_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_all_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect<T>(out, include_inactive);
        return out;
    }
    const ComponentList& components() const { return components_; }

    // ---- hierarchy ----
    Object* parent() const { return parent_; }
    // A dead or null parent puts the object at the root of the active scene.
    void set_parent(Object* parent, bool world_position_stays = true);
    std::size_t child_count() const { return children_.size(); }
    Object* child(std::size_t i) const;  // throws ArgumentOutOfRange
    const std::vector<Object*>& children() const { return children_; }
    // Finds a descendant by a path of names ("a/b"); direct children first.
    Object* find(std::string_view path) const;
    int sibling_index() const;
    void set_as_last_sibling();
    bool is_descendant_of(const Object& other) const;

    // ---- transform ----
    Vec3 local_position() const { return lpos_; }
    void set_local_position(Vec3 p) {
        lpos_ = p;
        moved();
    }
    Quat local_rotation() const { return lrot_; }
    void set_local_rotation(Quat q) {
        lrot_ = q.normalized();
        moved();
    }
    Vec3 local_euler() const { return lrot_.to_euler(); }
    void set_local_euler(Vec3 e) {
        lrot_ = Quat::euler(e);
        moved();
    }
    // Turns the object about one of its own axes (local space) by `degrees`, with
    // no round trip through Euler angles: a spinner's per-frame turn.
    void rotate(Vec3 axis, float degrees) {
        lrot_ = (lrot_ * Quat::axis_angle(axis, degrees)).renormalized();
        moved();
    }
    Vec3 local_scale() const { return lscale_; }
    void set_local_scale(Vec3 s) {
        lscale_ = s;
        moved();
    }

    Vec3 position() const;
    void set_position(Vec3 p);
    Quat rotation() const;
    void set_rotation(Quat q);
    Vec3 euler() const { return rotation().to_euler(); }
    void set_euler(Vec3 e) { set_rotation(Quat::euler(e)); }
    Vec3 lossy_scale() const;
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;

    bool kept_across_reloads() const { return kept_; }

private:
    friend class Engine;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collect(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !active_in_hierarchy()) return;
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = component_cast<T>(c.get())) out.push_back(t);
        for (auto* ch : children_) ch->collect<T>(out, include_inactive);
    }
    void die();  // reads as destroyed from now on, to itself and to every reference
    void detach_from_parent();
    void join_parent(Object* parent);  // the other half of a move in the hierarchy
    // Tells the placement watchers at or below this object that it moved.
    void moved() {
        if (watchers_below_ > 0) placement_changed(false);
    }
    void placement_changed(bool hierarchy);
    // Counts a placement watcher in or out of this object's subtree and its ancestors'.
    void count_watchers(int delta);

    Engine* engine_;
    mutable LifeToken life_;
    std::uint64_t id_;
    std::string name_;
    const std::string* tag_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    ComponentList components_;
    int layer_ = 0;
    int watchers_below_ = 0;  // live placement watchers on this object and its descendants
    Vec3 lpos_{};
    Quat lrot_{};
    Vec3 lscale_{1, 1, 1};
    bool alive_ = true;
    bool active_ = true;
    bool kept_ = false;
};

}  // namespace plat
