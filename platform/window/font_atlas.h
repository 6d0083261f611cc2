#pragma once
// Glyphs for the interface's texts and icons, made on first use into one
// texture as distance fields: each texel holds how far it lies from the glyph's
// edge, so that one glyph made at one size draws sharp at any size, bold and with
// an outline, in one quad (see UiRenderer).
//
// Texts take their glyphs from a chain of system fonts, the first that has the
// character: a bold Latin face, then one with Chinese coverage (the game shows
// "满" and "金币不足" beside its English texts); MILESTONES_FONT names one to put
// first. Icons come from an icon font of their own (MILESTONES_ICON_FONT, or
// Debian's fonts-font-awesome). When the texture is full it starts again empty,
// and the texts of the next frame fill it with what they need.
//
// This part needs no graphics context; the UI renderer uploads what changed.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat {

class FontAtlas {
public:
    static constexpr int kSize = 1024;  // the texture is kSize × kSize
    static constexpr int kBake = 48;    // the line height glyphs are made at, pixels
    static constexpr int kSpread = 8;   // texels of distance either side of an edge
    // How much one pixel of the baked glyph moves the distance (the texture's 0..1).
    static constexpr float kPerPixel = 16.0f / 255.0f;

    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad around the pen, pixels, y up from the baseline
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the texture
        float advance = 0;
        bool drawn = false;  // false for blanks and for characters no font has
        bool known = false;  // a font has the character
    };

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The text fonts searched, in order: MILESTONES_FONT when set, then system fonts.
    static std::vector<std::filesystem::path> candidate_fonts();
    // The icon fonts searched: MILESTONES_ICON_FONT when set, then Debian's icon font.
    static std::vector<std::filesystem::path> candidate_icon_fonts();
    // Loads every candidate that reads as the text fonts' chain; false (and why) when none does.
    bool load(const std::vector<std::filesystem::path>& candidates, std::string& problem);
    // Loads the first icon font that reads; false (and why) when none does.
    bool load_icons(const std::vector<std::filesystem::path>& candidates, std::string& problem);
    bool loaded() const { return !fonts_.empty(); }
    bool has_icons() const { return icons_ != nullptr; }
    const std::filesystem::path& font_path() const { return path_; }
    const std::filesystem::path& icon_font_path() const { return icon_path_; }

    // The glyph of `code_point` for text `pixels` tall (its line height), scaled to that size.
    Glyph glyph(char32_t code_point, float pixels);
    // The icon font's glyph of `code_point`, for an icon `pixels` tall.
    Glyph icon_glyph(char32_t code_point, float pixels);
    float ascent(float pixels) const;
    float line_height(float pixels) const { return pixels; }
    float width(std::string_view utf8, float pixels);

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Rows changed since the last upload (empty when none), then marks them uploaded.
    bool take_dirty_rows(int& first, int& last);
    // Times the texture ran full and started again.
    int restarts() const { return restarts_; }

private:
    struct Font;
    static std::unique_ptr<Font> read_font(const std::filesystem::path& path, std::string& problem);
    const Glyph& baked(const Font& font, int slot, char32_t cp);
    Glyph scaled(Glyph g, float pixels) const;
    bool place(int w, int h, int& x, int& y);
    void restart();

    std::vector<std::unique_ptr<Font>> fonts_;  // the text chain, first the primary
    std::unique_ptr<Font> icons_;
    std::filesystem::path path_, icon_path_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<char32_t, int> chain_slot_;  // which text font draws a character
    int shelf_x_ = 1, shelf_y_ = 1, shelf_h_ = 0;
    int dirty_first_ = kSize, dirty_last_ = -1;
    int restarts_ = 0;
};

}  // namespace plat
