/*
 * Bakes characters on demand as signed distance fields into one square single-channel texture and
 * hands out their metrics scaled to the size asked for. A request picks a font, looks the glyph up
 * in a cache shared by text and icons, and rasterises it only on a miss. The cache, the packing
 * position and the pixels describe one another, so they are reset together. Each write widens a
 * range of dirty rows, which the caller takes to learn what to copy to its own texture.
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

constexpr std::size_t kMaxFontBytes = 64u << 20;
constexpr std::size_t kMaxChain = 4;  // text fonts kept: a character none of them has is missing
// Text slots run from 0 to 3, so icon keys never collide with them.
constexpr int kIconSlot = 255;        // the icon font's place in a glyph's key

}  // namespace

// The stb info keeps pointers into bytes, so the string must outlive it and stay where it is.
// Fonts are therefore held by unique_ptr, and growing the chain does not move them.
struct FontAtlas::Font {
    std::string bytes;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, gap = 0;
    float scale = 0;  // font units to pixels at the baked size
};

FontAtlas::FontAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {}
FontAtlas::~FontAtlas() = default;

// Order matters: the first readable font becomes the primary, which sets the ascent and supplies
// the missing mark. An empty variable counts as unset.
std::vector<std::filesystem::path> FontAtlas::candidate_fonts() {
    std::vector<std::filesystem::path> list;
    if (const char* own = std::getenv("MILESTONES_FONT"); own && *own) list.emplace_back(own);
    for (const char* p :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
          "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        list.emplace_back(p);
    return list;
}

std::vector<std::filesystem::path> FontAtlas::candidate_icon_fonts() {
    std::vector<std::filesystem::path> list;
    if (const char* own = std::getenv("MILESTONES_ICON_FONT"); own && *own) list.emplace_back(own);
    list.emplace_back("/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf");
    list.emplace_back("/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf");
    return list;
}

std::unique_ptr<FontAtlas::Font> FontAtlas::read_font(const std::filesystem::path& path, std::string& problem) {
    OutsideFile f = read_outside_file(path, kMaxFontBytes);
    if (!f.read()) {
        // A file that could not be read but was not refused adds nothing here, so the loaders can
        // fall back to their plain "not found" message.
        if (f.refused()) problem += path.string() + " " + f.problem + "; ";
        return nullptr;
    }
    auto font = std::make_unique<Font>();
    font->bytes = std::move(f.text);
    const auto* data = reinterpret_cast<const unsigned char*>(font->bytes.data());
    // Index 0 takes the first face of a collection (.ttc); a negative offset means the data is no
    // font.
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&font->info, data, offset)) {
        problem += path.string() + " is not a font it can read; ";
        return nullptr;
    }
    stbtt_GetFontVMetrics(&font->info, &font->ascent, &font->descent, &font->gap);
    // The pixel scale and ascent() both divide by ascent minus descent, so that difference must be
    // positive.
    if (font->ascent <= font->descent) {
        problem += path.string() + " has no height; ";
        return nullptr;
    }
    font->scale = stbtt_ScaleForPixelHeight(&font->info, static_cast<float>(kBake));
    return font;
}

bool FontAtlas::load(const std::vector<std::filesystem::path>& candidates, std::string& problem) {
    problem.clear();
    fonts_.clear();
    // Remembered slots are positions in fonts_, so they are void once the chain is rebuilt.
    chain_slot_.clear();
    for (const auto& path : candidates) {
        if (fonts_.size() == kMaxChain) break;
        if (auto font = read_font(path, problem)) {
            if (fonts_.empty()) path_ = path;
            fonts_.push_back(std::move(font));
        }
    }
    restart();
    if (!fonts_.empty()) return true;
    if (problem.empty()) problem = "no font found; ";
    // Drops the trailing "; " that each entry ends with.
    problem.resize(problem.size() - 2);
    return false;
}

bool FontAtlas::load_icons(const std::vector<std::filesystem::path>& candidates, std::string& problem) {
    problem.clear();
    icons_.reset();
    for (const auto& path : candidates)
        if (auto font = read_font(path, problem)) {
            icons_ = std::move(font);
            icon_path_ = path;
            // Glyphs cached under the icon slot belong to the previous icon font. Text glyphs go
            // too and are baked again when next asked for.
            restart();
            return true;
        }
    if (problem.empty()) problem = "no icon font found; ";
    problem.resize(problem.size() - 2);
    return false;
}

float FontAtlas::ascent(float pixels) const {
    if (fonts_.empty()) return 0;
    const Font& f = *fonts_.front();
    return pixels * static_cast<float>(f.ascent) / static_cast<float>(f.ascent - f.descent);
}

// Marks all rows dirty, since the cleared pixels must reach the texture as well. chain_slot_
// survives because the fonts have not changed.
void FontAtlas::restart() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    glyphs_.clear();
    shelf_x_ = shelf_y_ = 1;
    shelf_h_ = 0;
    dirty_first_ = 0;
    dirty_last_ = kSize - 1;
}

// Packs left to right in shelves with a one-pixel gap, which keeps neighbours from bleeding into
// each other when sampled. From empty, a 20 by 30 glyph lands at (1, 1) and the next starts at x =
// 22; if 30 stays the tallest, the next shelf starts at y = 32.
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

// The returned reference lasts only until the next restart clears the cache, so callers copy the
// glyph at once.
const FontAtlas::Glyph& FontAtlas::baked(const Font& font, int slot, char32_t cp) {
    const std::uint64_t key = (static_cast<std::uint64_t>(slot) << 32) | static_cast<std::uint64_t>(cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    const stbtt_fontinfo& info = font.info;
    int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    g.known = index != 0;
    if (!g.known) index = stbtt_FindGlyphIndex(&info, 0xFFFD);  // the font's own "missing" mark
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * font.scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf =
        stbtt_GetGlyphSDF(&info, font.scale, index, kSpread, 128, kPerPixel * 255.0f, &w, &h, &xoff, &yoff);
    int px = 0, py = 0;
    if (sdf && w > 0 && h > 0 && !place(w, h, px, py)) {
        // Full: start again. Glyphs handed out earlier this frame may show wrong for one frame.
        ++restarts_;
        restart();
        place(w, h, px, py);
    }
    if (sdf && w > 0 && h > 0) {
        for (int row = 0; row < h; ++row)
            std::copy_n(sdf + static_cast<std::size_t>(row) * w, w,
                        &pixels_[static_cast<std::size_t>(py + row) * kSize + px]);
        dirty_first_ = std::min(dirty_first_, py);
        dirty_last_ = std::max(dirty_last_, py + h - 1);
        g.drawn = true;
        g.x0 = static_cast<float>(xoff);
        g.x1 = static_cast<float>(xoff + w);
        // With yoff = -30 and h = 36 the glyph spans from -6 to 30 around the baseline. v0 belongs
        // to the bottom edge and so takes the bitmap's last row.
        g.y0 = static_cast<float>(-(yoff + h));  // the bitmap's y runs down; ours runs up
        g.y1 = static_cast<float>(-yoff);
        constexpr float k = 1.0f / kSize;
        g.u0 = static_cast<float>(px) * k;
        g.u1 = static_cast<float>(px + w) * k;
        g.v0 = static_cast<float>(py + h) * k;
        g.v1 = static_cast<float>(py) * k;
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    return glyphs_.emplace(key, g).first->second;
}

// Texture coordinates stay as baked; one bitmap serves all sizes.
FontAtlas::Glyph FontAtlas::scaled(Glyph g, float pixels) const {
    const float k = pixels / static_cast<float>(kBake);
    g.x0 *= k, g.x1 *= k, g.y0 *= k, g.y1 *= k, g.advance *= k;
    return g;
}

FontAtlas::Glyph FontAtlas::glyph(char32_t cp, float pixels) {
    if (fonts_.empty() || pixels <= 0) return {};
    // The first font of the chain that has the character; none has it: the primary's missing mark.
    auto [it, fresh] = chain_slot_.try_emplace(cp, 0);
    // The search runs once per character. When it finds nothing, slot 0 stays remembered.
    if (fresh)
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            if (stbtt_FindGlyphIndex(&fonts_[i]->info, static_cast<int>(cp)) != 0) {
                it->second = static_cast<int>(i);
                break;
            }
    const auto slot = static_cast<std::size_t>(it->second);
    return scaled(baked(*fonts_[slot], it->second, cp), pixels);
}

FontAtlas::Glyph FontAtlas::icon_glyph(char32_t cp, float pixels) {
    if (!icons_ || pixels <= 0) return {};
    return scaled(baked(*icons_, kIconSlot, cp), pixels);
}

// Gives the widest line, not the sum. Measuring goes through glyph(), so it bakes what it meets
// and can itself trigger a restart.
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
    return std::max(w, line);
}

bool FontAtlas::take_dirty_rows(int& first, int& last) {
    if (dirty_last_ < dirty_first_) return false;
    first = dirty_first_;
    last = dirty_last_;
    // An empty range, first above last, lets the next min and max take over the new glyph's rows
    // directly.
    dirty_first_ = kSize;
    dirty_last_ = -1;
    return true;
}

}  // namespace plat
