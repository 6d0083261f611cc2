// The glyph atlas of the window's texts and icons: the system fonts are found
// and read safely, Chinese texts have their glyphs, sizes scale, icons come from
// the icon font alone, and a full texture starts again instead of failing.
#include "platform/window/font_atlas.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/hostile_files.h"

namespace {

class FontAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        if (!atlas.load(plat::FontAtlas::candidate_fonts(), problem))
            GTEST_SKIP() << "no system font on this machine (scripts/deps.sh installs one): " << problem;
    }
    plat::FontAtlas atlas;
};

TEST_F(FontAtlasTest, ChineseAndLatinTextsHaveTheirGlyphs) {
    for (char32_t cp : {U'满', U'金', U'币', U'不', U'足', U'A', U'7'}) {
        const auto g = atlas.glyph(cp, 40);
        EXPECT_TRUE(g.known) << static_cast<unsigned>(cp);
        EXPECT_TRUE(g.drawn) << static_cast<unsigned>(cp);
        EXPECT_GT(g.x1, g.x0);
        EXPECT_GT(g.y1, g.y0);
        EXPECT_GT(g.advance, 0);
    }
    const auto blank = atlas.glyph(U' ', 40);
    EXPECT_FALSE(blank.drawn);
    EXPECT_GT(blank.advance, 0);
    EXPECT_FALSE(atlas.glyph(0x10FFFD, 40).known);  // private use: the font's missing mark stands in
    EXPECT_NEAR(atlas.width("金币不足", 40), 4 * atlas.glyph(U'金', 40).advance, 1.0f);
    // Sizes between the baked ones scale; the second size is twice the first.
    EXPECT_NEAR(atlas.width("Milestones", 30), atlas.width("Milestones", 15) * 2, 0.5f);
    EXPECT_GT(atlas.width("two\nlines", 40), atlas.width("lines", 40) - 0.01f);
    EXPECT_LT(atlas.width("two\nlines", 40), atlas.width("twolines", 40));
}

// Icons are the icon font's glyphs: a text never draws from it, and without it an icon is simply not drawn.
TEST_F(FontAtlasTest, IconsComeFromTheIconFontOnly) {
    EXPECT_FALSE(atlas.icon_glyph(0xF013, 40).drawn);  // not loaded yet
    std::string problem;
    if (!atlas.load_icons(plat::FontAtlas::candidate_icon_fonts(), problem))
        GTEST_SKIP() << "no icon font on this machine (scripts/deps.sh installs one): " << problem;
    const auto gear = atlas.icon_glyph(0xF013, 40);
    EXPECT_TRUE(gear.known && gear.drawn);
    EXPECT_GT(gear.x1 - gear.x0, 20);
    EXPECT_FALSE(atlas.glyph(0xF013, 40).known);  // the texts' fonts have no such character
    EXPECT_TRUE(atlas.glyph(U'A', 40).drawn);
}

TEST_F(FontAtlasTest, NewGlyphsMarkTheirRowsForUploadAndAFullTextureStartsAgain) {
    int first = 0, last = 0;
    ASSERT_TRUE(atlas.take_dirty_rows(first, last));  // everything, once, after loading
    EXPECT_FALSE(atlas.take_dirty_rows(first, last));
    atlas.glyph(U'满', 20);
    ASSERT_TRUE(atlas.take_dirty_rows(first, last));
    EXPECT_LE(first, last);
    EXPECT_LT(last - first, plat::FontAtlas::kBake + 2 * plat::FontAtlas::kSpread);  // the rows of one glyph
    // Hundreds of large glyphs do not fit in one texture: it starts again and goes on.
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 600; ++cp) atlas.glyph(cp, 112);
    EXPECT_GT(atlas.restarts(), 0);
    EXPECT_TRUE(atlas.glyph(U'满', 112).drawn);
}

TEST(FontAtlasFiles, UnusableCandidatesAreSkippedWithAReason) {
    testsupport::TempDir dir;
    const auto fifo = dir.path() / "font.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto junk = dir.path() / "junk.ttf";
    std::ofstream(junk) << "not a font at all";
    plat::FontAtlas atlas;
    std::string problem;
    EXPECT_FALSE(atlas.load({fifo, junk, dir.path() / "missing.ttf"}, problem));
    EXPECT_FALSE(atlas.loaded());
    EXPECT_NE(problem.find("font.fifo"), std::string::npos) << problem;
    EXPECT_NE(problem.find("junk.ttf is not a font"), std::string::npos) << problem;
    EXPECT_EQ(atlas.glyph(U'A', 20).advance, 0);  // no font: nothing drawn, nothing fails
    EXPECT_EQ(atlas.width("A", 20), 0);
}

}  // namespace
