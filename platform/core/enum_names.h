#pragma once
// Name tables for the game's enums: the member name of a value (what logs, cache
// keys, level data and analytics parameters carry), a value from its name, a
// value's position among the members and the enum's own name. Declare the table
// right after the enum, in the same namespace, listing every member in
// declaration order:
//
//   enum class SoundType { BadDress, BadPick, ... };
//   PLAT_ENUM_NAMES(SoundType, BadDress, BadPick, ...)
//
// For an enum declared inside a class, use PLAT_ENUM_NAMES_IN_CLASS there.
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plat {

template <class E>
class EnumTable {
public:
    // `names` is the member list as written in the declaration: "A, B, C".
    EnumTable(std::string_view type_name, std::initializer_list<E> values, std::string_view names)
        : type_name_(type_name), values_(values) {
        while (!names.empty()) {
            auto comma = names.find(',');
            std::string_view n = names.substr(0, comma);
            while (!n.empty() && n.front() == ' ') n.remove_prefix(1);
            while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
            names_.emplace_back(n);
            if (comma == std::string_view::npos) break;
            names.remove_prefix(comma + 1);
        }
        if (names_.size() != values_.size()) throw std::logic_error("enum name table: names and values differ");
    }
    std::string_view type_name() const { return type_name_; }
    const std::vector<E>& values() const { return values_; }
    const std::vector<std::string>& names() const { return names_; }

private:
    std::string_view type_name_;
    std::vector<E> values_;
    std::vector<std::string> names_;
};

// The member name; a value that is no member reads as its number ("12").
template <class E>
std::string name_of(E value) {
    const auto& t = enum_table(value);
    for (std::size_t i = 0; i < t.values().size(); ++i)
        if (t.values()[i] == value) return t.names()[i];
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// The member of that exact (case-sensitive) name.
template <class E>
std::optional<E> parse_enum(std::string_view name) {
    const auto& t = enum_table(E{});
    for (std::size_t i = 0; i < t.names().size(); ++i)
        if (t.names()[i] == name) return t.values()[i];
    return std::nullopt;
}

// Position among the members in declaration order, or -1.
template <class E>
int index_of(E value) {
    const auto& t = enum_table(value);
    for (std::size_t i = 0; i < t.values().size(); ++i)
        if (t.values()[i] == value) return static_cast<int>(i);
    return -1;
}

// Every member, in declaration order.
template <class E>
const std::vector<E>& enum_values() {
    return enum_table(E{}).values();
}

// The enum's own name as declared ("SoundType"), for messages.
template <class E>
std::string_view enum_type_name() {
    return enum_table(E{}).type_name();
}

}  // namespace plat

#define PLAT_ENUM_NAMES_BODY_(Enum, ...)                                                \
    {                                                                                   \
        using enum Enum;                                                                \
        static const ::plat::EnumTable<Enum> table(#Enum, {__VA_ARGS__}, #__VA_ARGS__); \
        return table;                                                                   \
    }

#define PLAT_ENUM_NAMES(Enum, ...) \
    [[maybe_unused]] inline const ::plat::EnumTable<Enum>& enum_table(Enum) PLAT_ENUM_NAMES_BODY_(Enum, __VA_ARGS__)

#define PLAT_ENUM_NAMES_IN_CLASS(Enum, ...) \
    friend const ::plat::EnumTable<Enum>& enum_table(Enum) PLAT_ENUM_NAMES_BODY_(Enum, __VA_ARGS__)
