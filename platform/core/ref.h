#pragma once
// Weak references to scene objects and components. A reference to something that
// has been destroyed (by code or by a scene reload) reads as none; using it through
// -> raises MissingReference, which the engine turns into an error line.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/small_blocks.h"

namespace plat {

// Shared by an object or component and every reference to it; outlives both.
struct Life {
    std::uint32_t holders = 1;
    bool alive = true;
};

// A hold on a Life: the last one to let go frees it. Like the objects it tells
// about, it belongs to the game's thread, so its count is a plain number.
class LifeToken {
public:
    LifeToken() = default;
    static LifeToken make() {
        LifeToken t;
        t.life_ = new (SmallBlocks::allocate(sizeof(Life))) Life;
        return t;
    }
    LifeToken(const LifeToken& o) : life_(o.life_) {
        if (life_) ++life_->holders;
    }
    LifeToken(LifeToken&& o) noexcept : life_(std::exchange(o.life_, nullptr)) {}
    LifeToken& operator=(LifeToken o) noexcept {
        std::swap(life_, o.life_);
        return *this;
    }
    ~LifeToken() { release(); }

    bool alive() const { return life_ && life_->alive; }
    explicit operator bool() const { return life_ != nullptr; }
    Life* operator->() const { return life_; }
    void reset() {
        release();
        life_ = nullptr;
    }
    bool operator==(const LifeToken& o) const { return life_ == o.life_; }

private:
    void release() {
        if (life_ && --life_->holders == 0) {
            life_->~Life();
            SmallBlocks::deallocate(life_, sizeof(Life));
        }
    }
    Life* life_ = nullptr;
};

std::string readable_type_name(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            life_ = p->life_token();
            ptr_ = p;
        }
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    bool alive() const { return life_.alive(); }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    T& checked() const {
        if (!alive()) throw MissingReference(readable_type_name(typeid(T)));
        return *ptr_;
    }

    // Identity, also for references that have died.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(ptr_) == static_cast<const void*>(o.ptr_) && life_ == o.life_;
    }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return !alive(); }
    // True when set at some time (even if dead since): distinguishes "never set".
    bool ever_set() const { return bool(life_); }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

private:
    template <class U>
    friend class Ref;
    LifeToken life_;
    T* ptr_ = nullptr;
};

}  // namespace plat
