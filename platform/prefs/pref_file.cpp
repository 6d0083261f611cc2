#include "platform/prefs/pref_file.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/io/json_reading.h"

namespace plat {
namespace {

using nlohmann::json;

// A value is {"int": ...} inside the top-level object: nothing is deeper.
constexpr JsonLimits kLimits{4};

// JSON has no NaN or infinity (they would be written as null and spoil the whole
// file on the next launch), so those three are written as words.
json encode_float(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return f;
}

std::optional<float> decode_float(const json& v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // A float written here always fits; a larger number was put in by hand.
        if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    if (v == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (v == "Infinity") return std::numeric_limits<float>::infinity();
    if (v == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Only integers that fit: a hand-edited 5000000000 must not wrap to another number.
std::optional<int> decode_int(const json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (!v.is_number_integer()) return std::nullopt;
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}

// The entry's value, or why it cannot be read.
std::variant<PrefValue, std::string> decode_entry(const json& v) {
    if (!v.is_object() || v.size() != 1)
        return std::string("expected {\"int\": ...}, {\"float\": ...} or {\"string\": ...}, found ") + json_kind(v);
    const std::string& type = v.begin().key();
    const json& inner = v.begin().value();
    if (type == "int") {
        if (auto i = decode_int(inner)) return PrefValue(*i);
        return std::string("its int is not a whole number from -2147483648 to 2147483647");
    }
    if (type == "float") {
        if (auto f = decode_float(inner)) return PrefValue(*f);
        return std::string("its float is not a number within a float's range");
    }
    if (type == "string") {
        if (inner.is_string()) return PrefValue(inner.get<std::string>());
        return std::string("its string is ") + json_kind(inner);
    }
    return std::string("its type is neither int, float nor string");
}

}  // namespace

std::string encode_prefs(const PrefValues& values) {
    json j = json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            j[k] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[k] = {{"float", encode_float(*f)}};
        else
            j[k] = {{"string", std::get<std::string>(v)}};
    }
    // Keys and texts the game stores are its own, but a text handed in from
    // outside may hold stray bytes: written replaced rather than failing the save.
    return j.dump(1, ' ', false, json::error_handler_t::replace);
}

DecodedPrefs decode_prefs(std::string_view text) {
    JsonEntries read = read_json_entries(text, kLimits);
    DecodedPrefs out;
    out.problems = std::move(read.problems);
    out.dropped = std::move(read.dropped);
    for (auto& [key, v] : read.entries) {
        auto decoded = decode_entry(v);
        if (auto* value = std::get_if<PrefValue>(&decoded))
            out.values[key] = std::move(*value);
        else
            out.dropped.emplace_back(key, std::get<std::string>(decoded));
    }
    return out;
}

}  // namespace plat
