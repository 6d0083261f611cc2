#pragma once
// Glyphs for the UI's texts, rasterised on first use into one alpha texture. The
// font is a system font with Chinese coverage (the game shows "满" and "金币不足"
// beside its English texts), found among a few usual places or named by the
// MILESTONES_FONT environment variable. Glyphs are baked at a few pixel sizes
// and scaled to the size asked for; when the texture is full it starts again
// empty, and the texts of the next frame fill it with what they need.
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

    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad around the pen, pixels, y up from the baseline
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the texture
        float advance = 0;
        bool drawn = false;  // false for blanks and for characters the font lacks
        bool known = false;  // the font has the character
    };

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The places searched, in order: MILESTONES_FONT when set, then system fonts.
    static std::vector<std::filesystem::path> candidate_fonts();
    // Loads the first font that reads; false (and why) when none does.
    bool load(const std::vector<std::filesystem::path>& candidates, std::string& problem);
    bool loaded() const { return font_ != nullptr; }
    const std::filesystem::path& font_path() const { return path_; }

    // The glyph of `code_point` for text `pixels` tall (its line height), scaled to that size.
    Glyph glyph(char32_t code_point, float pixels);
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
    int bake_size(float pixels) const;
    const Glyph& baked(char32_t cp, int size);
    bool place(int w, int h, int& x, int& y);
    void restart();

    std::unique_ptr<Font> font_;
    std::filesystem::path path_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int shelf_x_ = 1, shelf_y_ = 1, shelf_h_ = 0;
    int dirty_first_ = kSize, dirty_last_ = -1;
    int restarts_ = 0;
};

}  // namespace plat
