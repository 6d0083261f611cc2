#pragma once
// The cash counters' animation: a short pulse on the trigger "Play" each time an
// icon lands on them.
#include <memory>

#include "platform/anim/animator_controller.h"

namespace content::ui {

std::shared_ptr<const plat::AnimatorController> cash_counter_controller();

}  // namespace content::ui
