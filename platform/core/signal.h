#pragma once
// Multicast events: subscribers run in subscription order; raising an event with
// no subscribers does nothing; a member subscriber is removed by the identity of
// (object, method). A subscriber whose component has died is skipped and dropped.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"

namespace plat {

void report_callback_error(const char* where, const std::exception& e);

template <class... Args>
class Signal {
public:
    template <class C>
    void add(C* obj, void (C::*method)(Args...)) {
        Slot s;
        s.owner = obj;
        s.key = key_of(method);
        if constexpr (requires { obj->life_token(); }) s.life = obj->life_token();
        s.fn = [obj, method](Args... a) { (obj->*method)(a...); };
        slots_.push_back(std::move(s));
    }
    template <class C>
    void remove(C* obj, void (C::*method)(Args...)) {
        auto key = key_of(method);
        // Removes the last matching subscription, as delegate removal does.
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
            if (it->owner == obj && it->key == key) {
                slots_.erase(std::next(it).base());
                return;
            }
        }
    }
    // A free callback; `owner` lets remove_owner take it out again.
    void add(std::function<void(Args...)> fn, const void* owner = nullptr) {
        Slot s;
        s.owner = owner;
        s.fn = std::move(fn);
        slots_.push_back(std::move(s));
    }
    void remove_owner(const void* owner) {
        std::erase_if(slots_, [owner](const Slot& s) { return s.owner == owner; });
    }
    void clear() { slots_.clear(); }
    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }

    // Each subscriber is its own callback: an error in one is logged and the rest still run.
    void operator()(Args... args) {
        std::erase_if(slots_, [](const Slot& s) { return s.life && !s.life->alive; });
        auto snapshot = slots_;
        for (auto& s : snapshot) {
            if (s.life && !s.life->alive) continue;
            try {
                s.fn(args...);
            } catch (const std::exception& e) {
                report_callback_error("event handler", e);
            }
        }
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    template <class M>
    static Key key_of(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    struct Slot {
        const void* owner = nullptr;
        Key key{};
        std::shared_ptr<Life> life;
        std::function<void(Args...)> fn;
    };
    std::vector<Slot> slots_;
};

}  // namespace plat
