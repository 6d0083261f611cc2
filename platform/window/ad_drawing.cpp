// The ads' stand-ins, clearly marked as such: a banner or MREC block with its
// network, format and unit, or a full-screen card with the seconds it has left
// and its close button.
#include <cmath>
#include <string>

#include "platform/window/ui_batch.h"

namespace plat {

// Queues each ad panel in the batch as shapes and labels, background first so that the text lies
// on top. A format that is not full screen gets a framed block with two labels, and the loop moves
// on to the next panel. A full-screen one gets a dark backdrop, a centred card and, when the panel
// carries a close rectangle, a disc to press. Each panel must point to an ad.
void add_ad_panels(UiBatch& batch, const std::vector<AdPanel>& panels, Vec2 s) {
    // Lengths scale with the width alone: at s.x = 1080 a unit is 3, so the card below measures
    // 900 by 1140.
    const float unit = s.x / 360.0f;
    const Color ink{0.15f, 0.1f, 0.2f, 1};
    for (const AdPanel& p : panels) {
        const sdk::StandInAd& ad = *p.ad;
        const Vec2 centre = (p.area.min + p.area.max) * 0.5f;
        const std::string what = ad.network + " " + sdk::ad_format_name(ad.format) + "  " + ad.unit;
        if (!ad.full_screen()) {
            batch.rect(p.area, {0.12f, 0.12f, 0.18f, 0.95f});
            batch.rect({p.area.min + Vec2{2 * unit, 2 * unit}, p.area.max - Vec2{2 * unit, 2 * unit}},
                       {0.95f, 0.78f, 0.2f, 0.25f}, UiShape::Rounded, {12 * unit, 0, 0});
            batch.text("STAND-IN AD", centre + Vec2{0, p.area.size().y * 0.18f}, 11 * unit, {1, 0.85f, 0.3f, 1},
                       TextKind::Ad);
            batch.text(what, centre - Vec2{0, p.area.size().y * 0.18f}, 9 * unit, Color::white(), TextKind::Ad);
            continue;
        }
        batch.rect(p.area, {0.08f, 0.07f, 0.12f, 0.97f});
        Rect card{centre - Vec2{150 * unit, 190 * unit}, centre + Vec2{150 * unit, 190 * unit}};
        batch.rect(card, {0.95f, 0.78f, 0.2f, 1}, UiShape::Rounded, {12 * unit, 0, 0});
        batch.text("AD", centre + Vec2{0, 80 * unit}, 110 * unit, ink, TextKind::Ad);
        batch.text("stand-in ad", centre - Vec2{0, 20 * unit}, 22 * unit, ink, TextKind::Ad);
        batch.text(what, centre - Vec2{0, 60 * unit}, 14 * unit, ink, TextKind::Ad);
        std::string when = "stays until closed";
        // Rounded up, so 0 appears only when no time is left: 4.2 shows 5 and 0.3 shows 1.
        if (p.left) when = "closes in " + std::to_string(static_cast<int>(std::ceil(*p.left))) + " s";
        batch.text(when, centre - Vec2{0, 110 * unit}, 16 * unit, ink, TextKind::Ad);
        if (p.close) {
            batch.rect(*p.close, {0.95f, 0.95f, 0.95f, 0.95f}, UiShape::Disc);
            batch.text("X", (p.close->min + p.close->max) * 0.5f, p.close->size().y * 0.55f, {0.1f, 0.1f, 0.15f, 1},
                       TextKind::Ad);
        }
    }
}

}  // namespace plat
