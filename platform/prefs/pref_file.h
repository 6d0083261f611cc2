#pragma once
// The preference file's format. Each value keeps its type:
//   {"GAME_LEVEL_CAL": {"int": 3}, "ratio": {"float": 0.5}, "InstallSource": {"string": "store"}}
// Floats that JSON cannot hold are the words "NaN", "Infinity" and "-Infinity".
//
// Decoding salvages: every entry that reads is kept, each one that does not is
// listed with the reason, and problems of the text as a whole (cut short, garbage
// after it, invalid UTF-8) are listed too, so a single bad entry never costs the
// player the rest of the saved game.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace plat {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

std::string encode_prefs(const PrefValues& values);

struct DecodedPrefs {
    PrefValues values;
    std::vector<std::pair<std::string, std::string>> dropped;  // key, why
    std::vector<std::string> problems;                         // about the text as a whole
    bool clean() const { return dropped.empty() && problems.empty(); }
};

DecodedPrefs decode_prefs(std::string_view text);

}  // namespace plat
