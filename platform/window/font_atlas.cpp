/*
 * Turns code points into textured quads. A request picks one of the fixed bake sizes, looks up the
 * pair of character and size, rasterises it with stb_truetype on a miss, and scales the result to
 * the size asked for. The pixels, the glyph map, the shelf position and the dirty rows describe
 * one texture, so they are reset together. Until a font has loaded, glyphs, ascents and widths
 * come back as zeros.
 */
#include "platform/window/font_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/utf8.h"
#include "platform/io/outside_file.h"

namespace plat {
namespace {

// Sizes glyphs are baked at; a text is drawn from the nearest one at or above its size.
constexpr int kBakeSizes[] = {14, 20, 28, 40, 56, 80, 112};
constexpr std::size_t kMaxFontBytes = 64u << 20;

}  // namespace

struct FontAtlas::Font {
    // stb_truetype keeps a pointer into these bytes instead of copying them, so they must stay
    // unchanged for as long as info is used.
    std::string bytes;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, gap = 0;
};

FontAtlas::FontAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {}
FontAtlas::~FontAtlas() = default;

std::vector<std::filesystem::path> FontAtlas::candidate_fonts() {
    std::vector<std::filesystem::path> list;
    if (const char* own = std::getenv("MILESTONES_FONT"); own && *own) list.emplace_back(own);
    for (const char* p :
         {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        list.emplace_back(p);
    return list;
}

bool FontAtlas::load(const std::vector<std::filesystem::path>& candidates, std::string& problem) {
    problem.clear();
    for (const auto& path : candidates) {
        OutsideFile f = read_outside_file(path, kMaxFontBytes);
        if (!f.read()) {
            // Only a refused file leaves a reason in the message; any other file that was not read
            // is passed over silently.
            if (f.refused()) problem += path.string() + " " + f.problem + "; ";
            continue;
        }
        auto font = std::make_unique<Font>();
        font->bytes = std::move(f.text);
        const auto* data = reinterpret_cast<const unsigned char*>(font->bytes.data());
        // Index 0 takes the first face when the file is a .ttc collection; a negative offset means
        // there is none.
        int offset = stbtt_GetFontOffsetForIndex(data, 0);
        if (offset < 0 || !stbtt_InitFont(&font->info, data, offset)) {
            problem += path.string() + " is not a font it can read; ";
            continue;
        }
        stbtt_GetFontVMetrics(&font->info, &font->ascent, &font->descent, &font->gap);
        font_ = std::move(font);
        path_ = path;
        // Drops glyphs baked from an earlier font, whose keys would otherwise still match.
        restart();
        return true;
    }
    if (problem.empty()) problem = "no font found; ";
    // Each reason ends in "; ", the fallback above included, so there are always two characters to
    // cut.
    problem.resize(problem.size() - 2);
    return false;
}

// Text at 24 pixels uses the 28 bake and is shrunk; text at 200 gets 112, the largest, and is
// enlarged.
int FontAtlas::bake_size(float pixels) const {
    for (int s : kBakeSizes)
        if (static_cast<float>(s) >= pixels) return s;
    return kBakeSizes[std::size(kBakeSizes) - 1];
}

float FontAtlas::ascent(float pixels) const {
    if (!font_) return 0;
    // Descent is negative in font units, so the difference is the full height: ascent 800 and
    // descent -200 at 20 pixels give 16.
    return pixels * static_cast<float>(font_->ascent) / static_cast<float>(font_->ascent - font_->descent);
}

void FontAtlas::restart() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    glyphs_.clear();
    shelf_x_ = shelf_y_ = 1;
    shelf_h_ = 0;
    // The whole texture counts as changed, so that the cleared rows are uploaded too.
    dirty_first_ = 0;
    dirty_last_ = kSize - 1;
}

// Packs glyphs left to right on shelves as tall as their tallest glyph, with one pixel between
// neighbours so that they don't bleed into each other. False means no room, or a glyph too big for
// even an empty texture.
bool FontAtlas::place(int w, int h, int& x, int& y) {
    if (w + 2 > kSize || h + 2 > kSize) return false;
    if (shelf_x_ + w + 1 > kSize) {
        shelf_y_ += shelf_h_ + 1;
        shelf_x_ = 1;
        shelf_h_ = 0;
    }
    if (shelf_y_ + h + 1 > kSize) return false;
    x = shelf_x_;
    y = shelf_y_;
    shelf_x_ += w + 1;
    shelf_h_ = std::max(shelf_h_, h);
    return true;
}

const FontAtlas::Glyph& FontAtlas::baked(char32_t cp, int size) {
    // The size takes the low 8 bits, so a bake size must stay below 256; the largest is 112.
    const std::uint64_t key = (static_cast<std::uint64_t>(cp) << 8) | static_cast<std::uint64_t>(size);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    const stbtt_fontinfo& info = font_->info;
    int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    g.known = index != 0;
    if (!g.known) index = stbtt_FindGlyphIndex(&info, 0xFFFD);  // the font's own "missing" mark
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(size));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    int px = 0, py = 0;
    if (w > 0 && h > 0 && !place(w, h, px, py)) {
        // Full: start again. Glyphs handed out earlier this frame may show wrong for one frame.
        ++restarts_;
        restart();
        place(w, h, px, py);
    }
    if (w > 0 && h > 0) {
        stbtt_MakeGlyphBitmap(&info, &pixels_[static_cast<std::size_t>(py) * kSize + px], w, h, kSize, scale, scale,
                              index);
        dirty_first_ = std::min(dirty_first_, py);
        dirty_last_ = std::max(dirty_last_, py + h - 1);
        g.drawn = true;
        g.x0 = static_cast<float>(x0);
        g.x1 = static_cast<float>(x1);
        // The top and bottom edges swap along with the sign, so y0 is still the lower edge. The v
        // values below follow suit: v0 is the glyph's last row in the texture.
        g.y0 = static_cast<float>(-y1);  // the bitmap's y runs down; ours runs up
        g.y1 = static_cast<float>(-y0);
        constexpr float k = 1.0f / kSize;
        g.u0 = static_cast<float>(px) * k;
        g.u1 = static_cast<float>(px + w) * k;
        g.v0 = static_cast<float>(py + h) * k;
        g.v1 = static_cast<float>(py) * k;
    }
    return glyphs_.emplace(key, g).first->second;
}

FontAtlas::Glyph FontAtlas::glyph(char32_t cp, float pixels) {
    if (!font_ || pixels <= 0) return {};
    const int size = bake_size(pixels);
    // Copied before scaling, because the cached glyph must keep its baked size for other callers.
    Glyph g = baked(cp, size);
    const float k = pixels / static_cast<float>(size);
    g.x0 *= k, g.x1 *= k, g.y0 *= k, g.y1 *= k, g.advance *= k;
    return g;
}

float FontAtlas::width(std::string_view utf8, float pixels) {
    float w = 0, line = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = next_code_point(utf8, i);
        if (cp == '\n') {
            w = std::max(w, line);
            line = 0;
            continue;
        }
        line += glyph(cp, pixels).advance;
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(w, line);
}

bool FontAtlas::take_dirty_rows(int& first, int& last) {
    if (dirty_last_ < dirty_first_) return false;
    first = dirty_first_;
    last = dirty_last_;
    // This is the empty range: the first glyph baked afterwards replaces both ends through min and
    // max.
    dirty_first_ = kSize;
    dirty_last_ = -1;
    return true;
}

}  // namespace plat
