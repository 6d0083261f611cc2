#pragma once
// A component's table of named methods. Delayed calls, routines started by name,
// buttons and animation events all reach a component's public methods through it,
// so "methods that no code calls" stay reachable by their names.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/ref.h"
#include "platform/sched/routine.h"

namespace plat {

class Object;
class Component;

// The argument a scene binding passes to a method.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>, Ref<Component>>;

class Methods {
public:
    explicit Methods(Component& self) : self_(self) {}

    template <class C>
    void method(std::string_view name, void (C::*m)()) {
        C* c = cast<C>();
        entries_[std::string(name)] = {[c, m](const MethodArg&) { (c->*m)(); }, {}};
    }
    template <class C, class A>
    void method(std::string_view name, void (C::*m)(A)) {
        C* c = cast<C>();
        entries_[std::string(name)] = {[c, m](const MethodArg& a) { (c->*m)(convert<std::decay_t<A>>(a)); }, {}};
    }
    template <class C>
    void routine(std::string_view name, Routine (C::*m)()) {
        C* c = cast<C>();
        entries_[std::string(name)] = {{}, [c, m]() { return (c->*m)(); }};
    }

    bool has(std::string_view name) const { return entries_.count(std::string(name)) > 0; }
    bool is_routine(std::string_view name) const;
    // Calls a plain method; false if the name is unknown or names a routine.
    bool call(std::string_view name, const MethodArg& arg) const;
    // Makes a routine by name (its first step runs now); false if unknown.
    bool make_routine(std::string_view name, Routine& out) const;

private:
    template <class C>
    C* cast() {
        auto* c = dynamic_cast<C*>(&self_);
        if (!c) throw std::logic_error("Methods: method of another class");
        return c;
    }
    template <class A>
    static A convert(const MethodArg& a) {
        if constexpr (std::is_pointer_v<A>) {
            using T = std::remove_pointer_t<A>;
            if (auto* rc = std::get_if<Ref<Component>>(&a)) return dynamic_cast<T*>(rc->get());
            if (auto* ro = std::get_if<Ref<Object>>(&a)) {
                if constexpr (std::is_same_v<T, Object>) return ro->get();
            }
            return nullptr;
        } else if constexpr (std::is_same_v<A, float>) {
            if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
            if (auto* f = std::get_if<float>(&a)) return *f;
            return 0.0f;
        } else {
            if (auto* v = std::get_if<A>(&a)) return *v;
            return A{};
        }
    }
    struct Entry {
        std::function<void(const MethodArg&)> call;
        std::function<Routine()> routine;
    };
    Component& self_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace plat
