#pragma once
// An analytics event's parameters: names with values of mixed type, kept in the
// order they were added (the order the back ends and the logs show).
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace VeldrinMonetization {

// A price in the store's decimal form (reported as text where only numbers of the
// back end's own types are taken).
struct DecimalValue {
    double value = 0;
};

using EventValue = std::variant<std::monostate, int, float, double, std::string, bool, DecimalValue>;
using EventDictionary = std::vector<std::pair<std::string, EventValue>>;

// A value's text as the logs and text parameters show it: shortest round-trip
// decimal for numbers, "True"/"False" for booleans, empty for no value.
std::string ValueText(const EventValue& value);

}  // namespace VeldrinMonetization
