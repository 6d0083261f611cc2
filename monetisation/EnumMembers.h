#pragma once
// Declared members of the monetisation enums, in ascending order of value, with
// their names as the analytics events spell them. EnumName gives a member's name
// (the number as text for an undeclared value, as the events would show it).
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace VeldrinMonetization {

template <class E>
struct EnumMembers;  // specialised per enum: static constexpr std::array<std::pair<E, std::string_view>, N> list

template <class E>
std::string EnumName(E value) {
    for (auto& [v, name] : EnumMembers<E>::list)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

}  // namespace VeldrinMonetization
