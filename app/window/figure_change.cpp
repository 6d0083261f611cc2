/*
 * Gives the share of a figure's pixels, from 0 to 1, that differ between two pictures on black;
 * pictures of unequal size give 1.
 */
#include "app/window/figure_change.h"

#include <cstdlib>

namespace app {

double figure_change(const plat::FramePicture& a, const plat::FramePicture& b) {
    if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size()) return 1;
    std::size_t covered = 0, changed = 0;
    for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
        int sa = 0, sb = 0, d = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            sa += a.rgb[i + k];
            sb += b.rgb[i + k];
            d += std::abs(a.rgb[i + k] - b.rgb[i + k]);
        }
        if (sa == 0 && sb == 0) continue;  // the black behind her in both
        ++covered;
        // The three channel differences are summed: 16 each makes 48 and does not count, 17 each
        // does.
        changed += d > 48;
    }
    return covered ? static_cast<double>(changed) / static_cast<double>(covered) : 0;
}

}  // namespace app
