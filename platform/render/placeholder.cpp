/*
 * Turns a sprite id into a tile shape and colour without looking at any image. The id is split
 * into lower-case words, which are matched from last to first against a shape table and a colour
 * table; the two searches are independent, so one word may settle both. Where no word matches, a
 * rounded tile and a colour hashed from the id remain. The result depends on the id alone, so a
 * sprite keeps its look from run to run.
 */
#include "platform/render/placeholder.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {
namespace {

struct ShapeWord {
    std::string_view word;  // lower case
    TileShape shape;
};

struct ColourWord {
    std::string_view word;
    Color colour;
};

constexpr Color kGold{1.0f, 0.82f, 0.15f};
constexpr Color kGreen{0.3f, 0.8f, 0.4f};
constexpr Color kRed{0.9f, 0.3f, 0.3f};
constexpr Color kBlue{0.3f, 0.55f, 0.95f};

constexpr std::array kShapes{
    ShapeWord{"button", TileShape::Rounded}, ShapeWord{"card", TileShape::Rounded},
    ShapeWord{"panel", TileShape::Rounded},  ShapeWord{"badge", TileShape::Rounded},
    ShapeWord{"toggle", TileShape::Rounded}, ShapeWord{"icon", TileShape::Disc},
    ShapeWord{"coin", TileShape::Disc},      ShapeWord{"hand", TileShape::Disc},
    ShapeWord{"needle", TileShape::Diamond}, ShapeWord{"arrow", TileShape::Diamond},
    ShapeWord{"rating", TileShape::Diamond}, ShapeWord{"fill", TileShape::Block},
    ShapeWord{"track", TileShape::Block},    ShapeWord{"bar", TileShape::Block},
};

// Whole words are compared, so "on" does not match inside "button". A word may stand in both
// tables: "coin" gives a disc and gold, "needle" a diamond and red.
constexpr std::array kColours{
    ColourWord{"cash", kGold},
    ColourWord{"coin", kGold},
    ColourWord{"money", kGold},
    ColourWord{"rating", kGold},
    ColourWord{"health", kGreen},
    ColourWord{"play", kGreen},
    ColourWord{"good", kGreen},
    ColourWord{"on", kGreen},
    ColourWord{"bad", kRed},
    ColourWord{"fail", kRed},
    ColourWord{"needle", kRed},
    ColourWord{"off", {0.6f, 0.6f, 0.65f}},
    ColourWord{"ad", kBlue},
    ColourWord{"video", kBlue},
    ColourWord{"speed", {0.6f, 0.45f, 0.9f}},
    ColourWord{"track", {0.25f, 0.25f, 0.3f}},
    ColourWord{"progress", {0.98f, 0.5f, 0.65f}},
    ColourWord{"panel", {0.2f, 0.16f, 0.3f}},
};

// Accepts the rule itself or the rule plus one final "s"; other plurals do not match. Both sides
// must already be lower case.
bool same_word(std::string_view w, std::string_view rule) {
    // "Coins" is a coin.
    return w == rule || (w.size() == rule.size() + 1 && w.back() == 's' && w.starts_with(rule));
}

// The words of an id, lower case: "WatchAdButton" and "watch_ad_button" are
// both {watch, ad, button}.
std::vector<std::string> words_of(std::string_view id) {
    std::vector<std::string> words;
    std::string cur;
    for (std::size_t i = 0; i < id.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char can hold,
        // hence the unsigned char.
        auto c = static_cast<unsigned char>(id[i]);
        // A capital starts a word when it follows a small letter, so a run of capitals stays
        // together: "HPBar" gives the single word "hpbar".
        bool starts_word = std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(id[i - 1]));
        // Digits and punctuation end a word and are dropped, so "coin_2" gives just {coin}. The
        // empty check below keeps repeated separators from adding empty words.
        if (!std::isalpha(c) || starts_word) {
            if (!cur.empty()) words.push_back(std::move(cur));
            cur.clear();
        }
        if (std::isalpha(c)) cur.push_back(static_cast<char>(std::tolower(c)));
    }
    if (!cur.empty()) words.push_back(std::move(cur));
    return words;
}

// A bright, fairly saturated colour of its own for each id.
Color colour_of(std::string_view id) {
    // The raw id is hashed, so case and punctuation count here although the word search ignores
    // them. Unsigned overflow wraps, as the hash needs.
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : id) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // One of 360 hues, scaled to 0 up to just under 6, so that the whole part picks a sextant of
    // the colour wheel. A remainder of 90 gives hue 1.5, x = 0.5 and, in case 1, about (0.67,
    // 0.92, 0.41).
    float hue = static_cast<float>(h % 360) / 60.0f;
    float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    float s = 0.55f, v = 0.92f, c = v * s, m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x * c; break;
        case 1: r = x * c, g = c; break;
        case 2: g = c, b = x * c; break;
        case 3: g = x * c, b = c; break;
        case 4: r = x * c, b = c; break;
        default: r = c, b = x * c; break;
    }
    return {r + m, g + m, b + m};
}

}  // namespace

Placeholder placeholder_for(std::string_view sprite) {
    if (sprite.empty()) return {};
    // The last words of an id name what it is ("...CashButton" is a button) and
    // the words before what it is about (a button for cash is gold).
    const auto words = words_of(sprite);
    Placeholder p{TileShape::Rounded, colour_of(sprite)};
    bool shaped = false, coloured = false;
    // From the last word back, the first match wins and its flag blocks later ones. "PlayButton"
    // takes its shape from "button", which has no colour rule, and then green from "play".
    for (auto w = words.rbegin(); w != words.rend(); ++w) {
        for (const ShapeWord& r : kShapes)
            if (!shaped && same_word(*w, r.word)) p.shape = r.shape, shaped = true;
        for (const ColourWord& r : kColours)
            if (!coloured && same_word(*w, r.word)) p.colour = r.colour, coloured = true;
    }
    return p;
}

}  // namespace plat
