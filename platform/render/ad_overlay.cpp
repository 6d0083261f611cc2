/*
 * Lays out the simulated ads now showing as screen rectangles and decides what a press on them
 * does. The panel list runs from bottom to top, so the press handler walks it backwards to meet
 * the topmost panel first. No layout is kept between calls: each press builds the panels again
 * from the current screen size.
 */
#include "platform/render/ad_overlay.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/mediation.h"

namespace plat {
namespace {

using sdk::AdFormat;

bool closable(const sdk::StandInAd& ad) { return !ad.length || ad.format != AdFormat::Rewarded; }

Rect panel_area(const sdk::StandInAd& ad, Vec2 s) {
    // Phone sizes: a 50-unit banner and a 300 × 250 MREC at the screen's density.
    const float unit = s.x / 360.0f;
    switch (ad.format) {
        case AdFormat::Banner: return {{0, 0}, {s.x, 50 * unit}};
        // At a width of 720 the unit is 2: the banner ends at y = 100 and this block spans 120 to
        // 620, so they never overlap.
        case AdFormat::Mrec: {
            Vec2 half{150 * unit, 125 * unit};
            Vec2 centre{s.x * 0.5f, 60 * unit + half.y};
            return {centre - half, centre + half};
        }
        default: return {{0, 0}, s};
    }
}

}  // namespace

std::vector<AdPanel> ad_panels(const sdk::AdScreen& screen, Vec2 s, double now) {
    std::vector<AdPanel> panels;
    for (const sdk::StandInAd& ad : screen.showing()) {
        AdPanel p{&ad, panel_area(ad, s), std::nullopt, std::nullopt};
        if (ad.length) p.left = std::max(0.0, ad.since + *ad.length - now);
        if (ad.full_screen() && closable(ad)) {
            const float size = s.x * 0.1f, margin = s.x * 0.04f;
            // y grows upwards, so this is the top right corner.
            p.close = Rect{{s.x - margin - size, s.y - margin - size}, {s.x - margin, s.y - margin}};
        }
        panels.push_back(p);
    }
    // Stable, so ads within each group keep their order in showing().
    std::stable_partition(panels.begin(), panels.end(), [](const AdPanel& p) { return !p.ad->full_screen(); });
    return panels;
}

bool press_ad_panels(Engine& engine, Vec2 p) {
    if (!engine.has_service<sdk::AdScreen>()) return false;
    const auto& screen = engine.service<sdk::AdScreen>();
    const ScreenInfo info = engine.service<Device>().screen();
    const Vec2 size{static_cast<float>(info.width), static_cast<float>(info.height)};
    const auto panels = ad_panels(screen, size, engine.time().real_time());
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        if (!it->area.contains(p)) continue;
        if (it->close && it->close->contains(p)) {
            // Read first, so the panel's pointer is not followed after the close call.
            const AdFormat format = it->ad->format;
            if (it->ad->network == sdk::SimAdNetwork::kBackend && engine.has_service<sdk::SimAdNetwork>())
                engine.service<sdk::SimAdNetwork>().close_showing(format);
            else if (it->ad->network == sdk::SimMediation::kBackend && engine.has_service<sdk::SimMediation>())
                engine.service<sdk::SimMediation>().close_showing(format);
        }
        // Taken even when no close button was hit; panels underneath are not tried.
        return true;
    }
    return false;
}

}  // namespace plat
