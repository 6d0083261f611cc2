// Checks the pictures of the window tour: each one shows something (many
// colours, not one flat fill), the first two (the main menu and the run) differ
// from each other, and the sound the tour mixed is not silence.
//   screenshot_check [--sound FILE] MAIN_MENU.png RUN.png [MORE.png ...]
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Loads and measures each picture named on the command line, prints a line per result, and exits
// with 0 when the checks pass, 1 when one fails and 2 when fewer than two pictures are given.
// Argument order matters, because the first two loaded pictures are compared with each other. That
// comparison waits until all the pictures have passed on their own, while a requested sound check
// runs either way.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
};

bool load(const std::string& path, Picture& p) {
    int channels = 0;
    // The final 3 makes stb_image convert to three bytes a pixel; channels receives the file's own
    // count, so it must not size the copy.
    unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &channels, 3);
    if (!data) return false;
    p.rgb.assign(data, data + static_cast<std::size_t>(p.w) * p.h * 3);
    stbi_image_free(data);
    return true;
}

// Distinct colours at four bits a channel, and the spread of the brightness.
bool shows_something(const Picture& p, std::string& why) {
    std::set<int> colours;
    double sum = 0, sum2 = 0;
    const std::size_t n = p.rgb.size() / 3;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* c = &p.rgb[i * 3];
        // Keeps the top four bits of each channel: 200, 100, 50 become 12, 6, 3, packed as 0xC63.
        colours.insert((c[0] >> 4) << 8 | (c[1] >> 4) << 4 | (c[2] >> 4));
        const double y = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
        sum += y;
        sum2 += y * y;
    }
    const double mean = sum / static_cast<double>(n);
    // Variance is the mean square minus the squared mean. Rounding can take it just below zero on
    // a flat picture, and the clamp keeps sqrt from giving NaN.
    const double spread = std::sqrt(std::max(0.0, sum2 / static_cast<double>(n) - mean * mean));
    why = std::to_string(colours.size()) + " colours, brightness spread " + std::to_string(spread);
    return colours.size() >= 24 && spread >= 8;
}

// The share of pixels that differ clearly between two pictures of one size.
double changed_share(const Picture& a, const Picture& b) {
    // Unequal sizes count as wholly changed, which also keeps the shared index inside b.
    if (a.w != b.w || a.h != b.h) return 1;
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
        int d = 0;
        for (int k = 0; k < 3; ++k) d += std::abs(a.rgb[i + k] - b.rgb[i + k]);
        // The three differences are summed: 16 in each channel gives 48 and does not count, 49
        // does.
        changed += d > 48;
    }
    return static_cast<double>(changed) / static_cast<double>(a.rgb.size() / 3);
}

bool sound_heard(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    float peak = 0, s = 0;
    long long samples = 0;
    // Reads raw floats from the first byte; an unopened file gives zero samples and so fails.
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) {
        // NaN and infinity are counted as samples but cannot raise the peak.
        if (std::isfinite(s)) peak = std::max(peak, std::fabs(s));
        ++samples;
    }
    why = std::to_string(samples) + " samples, peak " + std::to_string(peak);
    return samples > 0 && peak > 0.01f;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> pictures;
    std::string sound;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--sound" && i + 1 < argc)
            sound = argv[++i];
        else
            pictures.push_back(a);
    }
    if (pictures.size() < 2) {
        std::fprintf(stderr, "usage: screenshot_check [--sound FILE] MAIN_MENU.png RUN.png [MORE.png ...]\n");
        return 2;
    }
    bool ok = true;
    std::vector<Picture> loaded(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        std::string why;
        if (!load(pictures[i], loaded[i])) {
            std::printf("FAIL %s: cannot be read as a picture\n", pictures[i].c_str());
            ok = false;
        } else if (!shows_something(loaded[i], why)) {
            std::printf("FAIL %s looks blank: %s\n", pictures[i].c_str(), why.c_str());
            ok = false;
        } else {
            std::printf("ok   %s: %dx%d, %s\n", pictures[i].c_str(), loaded[i].w, loaded[i].h, why.c_str());
        }
    }
    // Here both pictures are known to have loaded, so changed_share has pixels to divide by.
    if (ok) {
        const double share = changed_share(loaded[0], loaded[1]);
        std::printf("%s the run differs from the main menu in %.0f%% of its pixels\n", share >= 0.05 ? "ok  " : "FAIL",
                    share * 100);
        ok = share >= 0.05;
    }
    if (!sound.empty()) {
        std::string why;
        const bool heard = sound_heard(sound, why);
        std::printf("%s sound: %s\n", heard ? "ok  " : "FAIL", why.c_str());
        ok = ok && heard;
    }
    return ok ? 0 : 1;
}
