// Feeds arbitrary bytes to the preference file's reader. Whatever it salvages
// must be a store the game can write and read back unchanged: the property that
// keeps a saved game from decaying one launch at a time. Any memory or
// undefined-behaviour fault, or a salvaged store that does not round-trip, is a bug.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/prefs/pref_file.h"

namespace {

bool same(const plat::PrefValue& a, const plat::PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return (std::isnan(*f) && std::isnan(g)) || *f == g;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const plat::DecodedPrefs first = plat::decode_prefs(text);
    const plat::DecodedPrefs again = plat::decode_prefs(plat::encode_prefs(first.values));
    if (!again.clean() || again.values.size() != first.values.size()) std::abort();
    for (const auto& [key, value] : first.values) {
        auto it = again.values.find(key);
        if (it == again.values.end() || !same(value, it->second)) std::abort();
    }
    return 0;
}
