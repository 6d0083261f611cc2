// The game's icon as the window and the desktop show it: its corners are clear,
// its sky, road and coin sit where they are drawn at any size, and its PNG holds
// those pixels.
#include "app/icon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/temp_dir.h"

namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel at(const app::IconPixels& icon, float x, float y) {
    const int px = static_cast<int>(x * icon.size), py = static_cast<int>(y * icon.size);
    const std::uint8_t* p = &icon.rgba[(static_cast<std::size_t>(py) * icon.size + px) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(Icon, IsDrawnAtEverySizeWithClearCornersAndItsPartsInPlace) {
    for (int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        const auto icon = app::draw_icon(size);
        ASSERT_EQ(icon.size, size);
        ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size) * size * 4);
        EXPECT_EQ(at(icon, 0, 0).a, 0);
        EXPECT_EQ(at(icon, 0.99f, 0.99f).a, 0);
        const Pixel sky = at(icon, 0.5f, 0.12f), coin = at(icon, 0.44f, 0.78f), ground = at(icon, 0.1f, 0.8f);
        EXPECT_EQ(sky.a, 255);
        EXPECT_GT(sky.b, sky.r) << "a blue sky at the top";
        EXPECT_GT(coin.r, 200);
        EXPECT_LT(coin.b, 120) << "a gold coin in front";
        EXPECT_GT(ground.g, ground.r) << "green beside the road";
    }
    // The rounded corner's edge is smoothed: some pixels there are partly covered.
    const auto big = app::draw_icon(256);
    int partial = 0;
    for (int i = 0; i < 256; ++i) {
        const int a = big.rgba[(static_cast<std::size_t>(i) * 256 + i) * 4 + 3];
        partial += a > 0 && a < 255;
    }
    EXPECT_GT(partial, 0);
}

TEST(Icon, ItsPngNamesItsSizeAndKeepsItsPixels) {
    testsupport::TempDir scratch("milestones-icon");
    const auto icon = app::draw_icon(48);
    std::string problem;
    ASSERT_TRUE(app::write_png(icon, scratch / "icon.png", problem)) << problem;
    std::ifstream in(scratch / "icon.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x30\0\0\0\x30", 8)) << "48 by 48";
    // Stored blocks: each row follows its filter byte as it stands.
    const std::string firstRow(reinterpret_cast<const char*>(icon.rgba.data()), 48 * 4);
    EXPECT_NE(png.find(std::string(1, '\0') + firstRow), std::string::npos);
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
    EXPECT_FALSE(app::write_png(icon, scratch / "no-such-folder" / "icon.png", problem));
    EXPECT_NE(problem.find("cannot write"), std::string::npos);
}

}  // namespace
