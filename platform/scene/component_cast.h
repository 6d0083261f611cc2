#pragma once
// Finding a component by type without a dynamic_cast at every look. Each
// component class gets a small number when its first instance is added, and each
// type looked for keeps a table by that number: whether the class is one, and where
// in it that part sits (the same for every instance of a class). A class is asked
// once through dynamic_cast; every later look is a load and an add.
//
// The tables are written as they are first needed, possibly from two threads at
// once: both write the same answer, so relaxed atomics are all it takes.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace plat {

class Component;

namespace detail {

// Classes past this many are asked through dynamic_cast every time.
inline constexpr std::uint32_t kCastSlots = 512;
inline constexpr std::uint32_t kNoClass = ~std::uint32_t{0};

std::uint32_t new_component_class();

template <class T>
std::uint32_t component_class() {
    static const std::uint32_t id = new_component_class();
    return id;
}

// 0: not asked yet; 2: not a T; odd: a T, at (entry - 1) / 2 bytes from the component.
template <class T>
inline std::atomic<std::int32_t> cast_table[kCastSlots];

template <class T>
T* slow_cast(Component* c, std::uint32_t cls) {
    T* t = dynamic_cast<T*>(c);
    if (cls < kCastSlots) {
        const std::ptrdiff_t at = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0;
        if (at > -(1 << 29) && at < (1 << 29))
            cast_table<std::remove_cv_t<T>>[cls].store(t ? static_cast<std::int32_t>(at * 2 + 1) : 2,
                                                       std::memory_order_relaxed);
    }
    return t;
}

}  // namespace detail

// The component as a T, or null; what dynamic_cast<T*> would give.
template <class T>
T* component_cast(Component* c);

}  // namespace plat
