#include "app/icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace app {

namespace {

struct Colour {
    float r, g, b, a;
};

Colour mix(Colour x, Colour y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

constexpr Colour rgb(int hex) {
    return {float((hex >> 16) & 255) / 255.0f, float((hex >> 8) & 255) / 255.0f, float(hex & 255) / 255.0f, 1.0f};
}

// The palette of the game's screen (sky, ground, road, a good gate, a coin).
constexpr Colour kSkyTop = rgb(0x9ED6F5), kSkyLow = rgb(0xFFCBA8), kGround = rgb(0xA9DFA0);
constexpr Colour kRoad = rgb(0xDCD6EC), kEdge = rgb(0xFFFFFF), kGate = rgb(0x25B39B), kGateDark = rgb(0x1A8C79);
constexpr Colour kCoin = rgb(0xFFCC33), kCoinRim = rgb(0xD69A12), kCoinMark = rgb(0xFFF0B3);
constexpr float kHorizon = 0.56f;

// Whether (x, y), in units of the icon's side (0 to 1 from the top left), is in
// each shape.
bool in_rounded_square(float x, float y) {
    constexpr float r = 0.2f, lo = 0.03f, hi = 0.97f;
    const float cx = std::clamp(x, lo + r, hi - r), cy = std::clamp(y, lo + r, hi - r);
    return x >= lo && x <= hi && y >= lo && y <= hi && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Half the road's width at height y: it narrows from the bottom to the horizon.
float road_half_width(float y) { return 0.02f + (0.36f - 0.02f) * (y - kHorizon) / (1.0f - kHorizon); }

bool in_circle(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The colour at one point of the icon.
Colour colour_at(float x, float y) {
    if (!in_rounded_square(x, y)) return {0, 0, 0, 0};
    Colour c = y < kHorizon ? mix(kSkyTop, kSkyLow, y / kHorizon) : kGround;
    if (y >= kHorizon) {
        const float half = road_half_width(y), off = std::fabs(x - 0.5f);
        if (off <= half) c = off >= half * 0.9f ? kEdge : kRoad;
    }
    // The gate: two posts and the board across them, a little way down the road.
    constexpr float gateTop = 0.33f, boardLow = 0.43f, postLow = 0.70f;
    const float postOut = 0.5f + road_half_width(postLow) + 0.01f, postIn = postOut - 0.06f;
    const float off = std::fabs(x - 0.5f) + 0.5f;
    if (y >= gateTop && y <= boardLow && off <= postOut) c = y > boardLow - 0.025f ? kGateDark : kGate;
    if (y > boardLow && y <= postLow && off >= postIn && off <= postOut) c = kGate;
    // The coin in front: a disc with a darker rim and a bright mark.
    constexpr float coinX = 0.5f, coinY = 0.78f, coinR = 0.12f;
    if (in_circle(x, y, coinX, coinY, coinR)) {
        c = in_circle(x, y, coinX, coinY, coinR * 0.78f) ? kCoin : kCoinRim;
        if (std::fabs(x - coinX) < 0.018f && std::fabs(y - coinY) < coinR * 0.45f) c = kCoinMark;
    }
    return c;
}

// PNG's checksums: CRC-32 over each chunk, Adler-32 over the image data.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 255] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
    put32(out, static_cast<std::uint32_t>(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

}  // namespace

IconPixels draw_icon(int size) {
    size = std::clamp(size, 16, 1024);
    IconPixels icon{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    constexpr int kSamples = 4;  // per side of a pixel, for smooth edges
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // Colours are summed weighted by their cover, so that the edges blend into transparency.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Colour c =
                        colour_at((px + (sx + 0.5f) / kSamples) / size, (py + (sy + 0.5f) / kSamples) / size);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            std::uint8_t* p = &icon.rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            const auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            p[0] = a > 0 ? byte(r / a) : 0;
            p[1] = a > 0 ? byte(g / a) : 0;
            p[2] = a > 0 ? byte(b / a) : 0;
            p[3] = byte(a / (kSamples * kSamples));
        }
    return icon;
}

bool write_png(const IconPixels& icon, const std::filesystem::path& file, std::string& problem) {
    const auto n = static_cast<std::uint32_t>(icon.size);
    if (icon.size <= 0 || icon.rgba.size() != std::size_t(n) * n * 4) {
        problem = "the icon has no pixels";
        return false;
    }
    // The rows, each after its filter byte (none), in stored (uncompressed) deflate
    // blocks of at most 65535 bytes: an icon is small, and this needs no library.
    std::vector<std::uint8_t> raw;
    for (std::uint32_t y = 0; y < n; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), icon.rgba.begin() + y * n * 4, icon.rgba.begin() + (y + 1) * n * 4);
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    for (std::size_t at = 0, len = 0; at < raw.size(); at += len) {
        len = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + len == raw.size() ? 1 : 0);  // the last block says so
        z.push_back(static_cast<std::uint8_t>(len & 255));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len & 255));
        z.push_back(static_cast<std::uint8_t>((~len >> 8) & 255));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + len);
    }
    std::uint32_t s1 = 1, s2 = 0;
    for (std::uint8_t b : raw) {
        s1 = (s1 + b) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    put32(z, (s2 << 16) | s1);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, n);
    put32(header, n);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        problem = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace app
