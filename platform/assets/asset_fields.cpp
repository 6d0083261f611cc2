/*
 * Turns JSON values into C++ values for the asset decoders and converts nothing silently. The
 * readers check a value's kind first, then its range where it has one, and pass a mismatch to
 * fail, which throws, so a caller never gets a default in place of a bad value. integer narrows
 * what whole read, and texts runs text over each.
 */
#include "platform/assets/asset_fields.h"

#include <cfloat>
#include <cmath>

#include "platform/core/utf8.h"

namespace plat {

// Builds the text from the root down by recursing into the parent first. For obstacles[4].name the
// parent gives "obstacles[4]", then ".name" is added; the dot is left out when nothing precedes
// the name.
std::string FieldPath::str() const {
    std::string out = parent_ ? parent_->str() : std::string();
    if (is_index_) return out + "[" + std::to_string(index_) + "]";
    if (name_.empty()) return out;
    return out.empty() ? std::string(name_) : out + "." + std::string(name_);
}

void AssetFields::fail(const FieldPath& path, const std::string& problem) const {
    const std::string where = path.empty() ? file_ + ": " : file_ + ": field " + path.str() + ": ";
    throw AssetError(printable(where + problem, 600));
}

AssetFields::json AssetFields::parse(std::string_view text, JsonLimits limits) const {
    try {
        return parse_json_strictly(text, limits);
    } catch (const JsonError& e) {
        // fail throws and is declared noreturn, so this branch needs no return value. The empty
        // path makes the message name the file alone.
        fail("", e.what());
    }
}

// Checks only for fields that are not in `known`; an absent field passes, so a decoder must test
// for the ones it requires.
void AssetFields::expect_object(const json& j, const FieldPath& path,
                                std::initializer_list<std::string_view> known) const {
    if (!j.is_object()) fail(path, std::string("expected an object, found ") + json_kind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (auto k : known) ok = ok || k == it.key();
        if (!ok) fail(join(path, it.key()), "unknown field");
    }
}

float AssetFields::number(const json& j, const FieldPath& path) const {
    if (!j.is_number()) fail(path, std::string("expected a number, found ") + json_kind(j));
    const double d = j.get<double>();
    // Tested while still a double: 1e300 is finite there but has no float value, and converting it
    // would be undefined.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) fail(path, "number out of range");
    return static_cast<float>(d);
}

std::int64_t AssetFields::whole(const json& j, const FieldPath& path) const {
    // Unsigned values come first because is_number_integer is true for them too. Reading
    // 9223372036854775808 as signed would turn it negative.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) fail(path, "number out of range");
        return static_cast<std::int64_t>(u);
    }
    if (!j.is_number_integer()) fail(path, std::string("expected a whole number, found ") + json_kind(j));
    return j.get<std::int64_t>();
}

int AssetFields::integer(const json& j, const FieldPath& path) const {
    const std::int64_t n = whole(j, path);
    // Compared at 64 bits before narrowing, so 4294967297 is refused rather than becoming 1.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        fail(path, std::to_string(n) + " is out of range (" + std::to_string(std::numeric_limits<int>::min()) + " to " +
                       std::to_string(std::numeric_limits<int>::max()) + ")");
    return static_cast<int>(n);
}

bool AssetFields::boolean(const json& j, const FieldPath& path) const {
    if (!j.is_boolean()) fail(path, std::string("expected true or false, found ") + json_kind(j));
    return j.get<bool>();
}

std::string AssetFields::text(const json& j, const FieldPath& path) const {
    if (!j.is_string()) fail(path, std::string("expected a string, found ") + json_kind(j));
    return j.get<std::string>();
}

std::vector<std::string> AssetFields::texts(const json& j, const FieldPath& path) const {
    std::vector<std::string> out;
    each(j, path, [&](const json& e, const FieldPath& p) { out.push_back(text(e, p)); });
    return out;
}

void AssetFields::each(const json& j, const FieldPath& path,
                       const std::function<void(const json&, const FieldPath&)>& read) const {
    if (!j.is_array()) fail(path, std::string("expected an array, found ") + json_kind(j));
    // The element's path is a temporary pointing at `path`, so `read` must not keep it after
    // returning.
    for (std::size_t i = 0; i < j.size(); ++i) read(j[i], FieldPath(path, i));
}

}  // namespace plat
