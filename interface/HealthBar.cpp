/*
 * Turns a health fraction into the marker's height, the fill and the status colour, all on widgets
 * held by the interface manager, which must therefore exist. The bar keeps no state, so each call
 * stands alone.
 */
#include "interface/HealthBar.h"

#include <algorithm>

#include "framework/Data/HealthRule.h"
#include "interface/UIManager.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace {
namespace Health = KZ::Hypercasual::Data::Health;

constexpr plat::Color kStatusAverage{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr plat::Color kStatusGood{0.0f, 1.0f, 0.0f, 1.0f};
constexpr plat::Color kStatusBad{1.0f, 0.0f, 0.0f, 1.0f};
// The status colour goes by the bands, in fractions of full health.
constexpr float kAverageFraction = Health::kAverageFrom / 100;
constexpr float kGoodFraction = Health::kGoodFrom / 100;
}  // namespace

// Heights run from -265 to 265: 0.25 gives -132.5, 0.5 gives 0, and values above 1 stop at 265.
// Exactly 0 is placed at -250 instead. Only the height is limited; the fill tween receives the
// value as passed.
void HealthBar::ProgressFill(float value) {
    float y;
    if (value < 0)
        y = -265.0f;
    else
        y = plat::round_f2(std::min(value, 1.0f) * 530.0f - 265.0f);
    if (value == 0) y = -250.0f;

    auto ui = UIManager::Instance();
    ui->statusInfo->set_text("");
    // Each band includes its lower bound, so a value equal to kGoodFraction already shows the good
    // colour.
    if (value >= kAverageFraction && value < kGoodFraction)
        ui->statusInfo->set_color(kStatusAverage);
    else if (value >= kGoodFraction)
        ui->statusInfo->set_color(kStatusGood);
    else
        ui->statusInfo->set_color(kStatusBad);

    auto& tweens = engine().service<plat::Tweens>();
    tweens.local_move_axis(*ui->fillRT, plat::Axis::Y, y, 0.1f);
    plat::tween_fill(*ui->fillImage, value, 0.1);
}

void HealthBar::Hide() {
    // The marker must sit two levels below the bar's root; a shorter chain throws instead of
    // hiding the wrong object.
    plat::Object* bar = UIManager::Instance()->fillRT->parent();
    if (bar) bar = bar->parent();
    if (!bar) throw plat::MissingReference("health bar (grandparent of fillRT)");
    bar->set_active(false);
}
