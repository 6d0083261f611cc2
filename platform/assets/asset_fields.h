#pragma once
// Strict reading of a data asset's JSON fields, shared by every asset decoder so
// that each is as strict as the next: malformed or truncated JSON, nesting past
// the limit, a key given twice, an unknown field, a value of the wrong kind, a
// number out of range or an unknown enum member all throw plat::AssetError whose
// text names the file and the field, e.g.
//   Assets/_Data/Levels/Level 03.asset: field obstacles[4].name: unknown ObstacleName "Vodca"
// The text is escaped and clipped, so a broken asset cannot put raw bytes or
// megabytes into a log line.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/enum_names.h"
#include "platform/io/json_reading.h"

namespace plat {

// Where a field lies in an asset ("obstacles[4].name"), spelt out only when an
// error names it: a reader walks thousands of fields that read, and a path put
// together for each would cost more than the reading. A path refers to its parent
// and to the text of its name, so it lives no longer than they do: it is made on
// the way down and used within the call that made it.
class FieldPath {
public:
    FieldPath() = default;
    FieldPath(const char* name) : name_(name) {}         // NOLINT: a field of the top level, by name
    FieldPath(const std::string& name) : name_(name) {}  // NOLINT
    FieldPath(std::string_view name) : name_(name) {}    // NOLINT
    FieldPath(const FieldPath& parent, std::string_view key) : parent_(&parent), name_(key) {}
    FieldPath(const FieldPath& parent, std::size_t index) : parent_(&parent), index_(index), is_index_(true) {}

    bool empty() const { return !parent_ && name_.empty() && !is_index_; }
    std::string str() const;

private:
    const FieldPath* parent_ = nullptr;
    std::string_view name_;
    std::size_t index_ = 0;
    bool is_index_ = false;
};

class AssetFields {
public:
    using json = nlohmann::json;

    explicit AssetFields(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void fail(const FieldPath& path, const std::string& problem) const;

    // The whole text as one JSON value (see parse_json_strictly).
    json parse(std::string_view text, JsonLimits limits = {}) const;

    // An object whose fields are all among `known`.
    void expect_object(const json& j, const FieldPath& path, std::initializer_list<std::string_view> known) const;

    static FieldPath join(const FieldPath& path, std::string_view key) { return FieldPath(path, key); }
    static FieldPath index(const FieldPath& path, std::size_t i) { return FieldPath(path, i); }

    float number(const json& j, const FieldPath& path) const;  // finite, within a float's range
    int integer(const json& j, const FieldPath& path) const;   // a whole number within an int's range
    bool boolean(const json& j, const FieldPath& path) const;
    std::string text(const json& j, const FieldPath& path) const;
    std::vector<std::string> texts(const json& j, const FieldPath& path) const;

    // Calls read(element, path) for each element of an array field.
    void each(const json& j, const FieldPath& path,
              const std::function<void(const json&, const FieldPath&)>& read) const;

    // An enum member by its name.
    template <class E>
    E member(const json& j, const FieldPath& path) const {
        const std::string type(enum_type_name<E>());
        if (!j.is_string()) fail(path, "expected a " + type + " member name, found " + json_kind(j));
        const auto& name = j.get_ref<const std::string&>();
        auto value = parse_enum<E>(name);
        if (!value) fail(path, "unknown " + type + " \"" + name + "\"");
        return *value;
    }

    // An enum member by its name or by its number; a number that is no member
    // (4294967297 included) is an error, never a member it wraps onto.
    template <class E>
    E member_or_number(const json& j, const FieldPath& path) const {
        if (!j.is_number()) return member<E>(j, path);
        const std::int64_t n = whole(j, path);
        for (E e : enum_values<E>())
            if (static_cast<std::int64_t>(e) == n) return e;
        fail(path, std::to_string(n) + " is not a member of " + std::string(enum_type_name<E>()));
    }

    // A set of flags: a number made of the members' bits, or a list of member names.
    template <class E>
    E flags(const json& j, const FieldPath& path) const {
        std::int64_t all = 0, bits = 0;
        for (E e : enum_values<E>()) all |= static_cast<std::int64_t>(e);
        if (j.is_number()) {
            bits = whole(j, path);
        } else if (j.is_array()) {
            each(j, path,
                 [&](const json& e, const FieldPath& p) { bits |= static_cast<std::int64_t>(member<E>(e, p)); });
        } else {
            fail(path, std::string("expected a number or a list of member names, found ") + json_kind(j));
        }
        if (bits < 0 || (bits & ~all) != 0) fail(path, std::to_string(bits) + " has bits that are no member");
        return static_cast<E>(bits);
    }

    const std::string& file() const { return file_; }

private:
    std::int64_t whole(const json& j, const FieldPath& path) const;  // any whole number a JSON integer holds
    std::string file_;
};

}  // namespace plat
