#include "content/ui/bar_fill.h"

#include <string>

#include "framework/Data/DataConstants.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace content::ui {

void SlidingBarFill::on_after_frame() {
    if (!slider || !fill || travel <= 0) return;
    fill->set_fill_amount((slider->anchored_x() + travel) / travel);
}

void NextLevelNumber::on_enable() {
    // Widened first: the level counter stops at the largest int, and the next number is one past it.
    const long long next = static_cast<long long>(KZ::Hypercasual::Data::DataConstants::LevelCalculation()) + 1;
    if (number) number->set_text(std::to_string(next));
}

void StatusColourFill::on_after_frame() {
    if (!status || !fill) return;
    // The status colours are pure red, yellow and green; a fifth of white softens
    // them to the interface's pastels while keeping which one is shown plain.
    const plat::Color c = status->color;
    constexpr float kLift = 0.2f;
    fill->set_color({c.r + (1 - c.r) * kLift, c.g + (1 - c.g) * kLift, c.b + (1 - c.b) * kLift, 1});
}

}  // namespace content::ui
