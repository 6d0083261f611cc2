#pragma once
// Multicast events: subscribers run in subscription order; raising an event with
// no subscribers does nothing; a member subscriber is removed by the identity of
// (object, method), or by the Connection that connect() returned. A subscriber
// whose component has died is skipped and dropped.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace plat {

void report_callback_error(const char* where, const std::exception& e);

namespace detail {
// What a connection holds of its signal: a way back to it while it exists.
struct SignalAnchor {
    std::function<void(std::uint64_t)> remove;
};
}  // namespace detail

// One subscription that ends itself: when it is disconnected, reassigned or
// destroyed, its callback leaves the signal. A signal that is gone first leaves
// nothing to do. A subscriber taken out while the signal is being raised still
// runs in that raise, as with remove().
class Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept : anchor_(std::move(other.anchor_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            anchor_ = std::move(other.anchor_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto anchor = anchor_.lock()) anchor->remove(id_);
        anchor_.reset();
        id_ = 0;
    }
    // Still subscribed: neither disconnected nor outlived by its signal.
    bool connected() const { return id_ != 0 && !anchor_.expired(); }

private:
    template <class... Args>
    friend class Signal;
    Connection(std::weak_ptr<detail::SignalAnchor> anchor, std::uint64_t id) : anchor_(std::move(anchor)), id_(id) {}
    std::weak_ptr<detail::SignalAnchor> anchor_;
    std::uint64_t id_ = 0;
};

// The subscriptions a component holds while it is enabled. Clearing the list
// (when disabled) or destroying it (with its component) ends every one of them.
class Connections {
public:
    Connections& operator+=(Connection c) {
        list_.push_back(std::move(c));
        return *this;
    }
    void clear() { list_.clear(); }
    std::size_t size() const { return list_.size(); }

private:
    std::vector<Connection> list_;
};

template <class... Args>
class Signal {
public:
    Signal() = default;
    // A copy has the subscribers but not the connections: those stay with the original.
    Signal(const Signal& other) : slots_(other.slots_), next_id_(other.next_id_) {}
    Signal& operator=(const Signal& other) {
        slots_ = other.slots_;
        next_id_ = other.next_id_;
        return *this;
    }

    template <class C>
    void add(C* obj, void (C::*method)(Args...)) {
        slots_.push_back(member_slot(obj, method));
    }
    // The same subscription as add(), ended by the returned connection.
    template <class C>
    [[nodiscard]] Connection connect(C* obj, void (C::*method)(Args...)) {
        return connect_slot(member_slot(obj, method));
    }
    [[nodiscard]] Connection connect(std::function<void(Args...)> fn) {
        Slot s;
        s.fn = std::move(fn);
        return connect_slot(std::move(s));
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
        LifeToken life;
        std::function<void(Args...)> fn;
        std::uint64_t id = 0;  // set for a connected subscriber
    };
    template <class C>
    static Slot member_slot(C* obj, void (C::*method)(Args...)) {
        Slot s;
        s.owner = obj;
        s.key = key_of(method);
        if constexpr (requires { obj->life_token(); }) s.life = obj->life_token();
        s.fn = [obj, method](Args... a) { (obj->*method)(a...); };
        return s;
    }
    Connection connect_slot(Slot s) {
        if (!anchor_) {
            anchor_ = std::make_shared<detail::SignalAnchor>();
            anchor_->remove = [this](std::uint64_t id) {
                std::erase_if(slots_, [id](const Slot& slot) { return slot.id == id; });
            };
        }
        s.id = next_id_++;
        const std::uint64_t id = s.id;
        slots_.push_back(std::move(s));
        return Connection(anchor_, id);
    }
    std::vector<Slot> slots_;
    std::uint64_t next_id_ = 1;
    std::shared_ptr<detail::SignalAnchor> anchor_;  // made with the first connection
};

}  // namespace plat
