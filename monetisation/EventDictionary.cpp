/*
 * Turns an event value into text, choosing the conversion by the type the variant holds.
 */
#include "monetisation/EventDictionary.h"

#include <charconv>

#include "platform/core/text.h"

namespace VeldrinMonetization {
namespace {
template <class F>
std::string shortest(F v) {
    char buf[64];
    // to_chars writes no terminating zero, so the text ends at r.ptr. The type is kept because it
    // decides the digits: 0.1f gives "0.1", while the same value widened to double would give
    // "0.10000000149011612".
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string ValueText(const EventValue& value) {
    return std::visit(
        [](auto&& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                return shortest(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return plat::bool_text(v);
            else
                return shortest(v.value);
        },
        value);
}

}  // namespace VeldrinMonetization
