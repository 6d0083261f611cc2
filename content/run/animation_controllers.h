#pragma once
// The animation controllers of the run's characters and props, authored once and
// shared by every animator that uses them.
#include <memory>

#include "platform/anim/animator_controller.h"

namespace content::run {

// Every character (the heroine's stage models, grooms, fans, teachers): run
// blend by "Movement", idle until "Play", spins, stumbles, rides and the ending
// poses, with every parameter the run writes declared.
std::shared_ptr<const plat::AnimatorController> character_controller();
// Curtains: entering closes them, the trigger "Open" opens them.
std::shared_ptr<const plat::AnimatorController> curtain_controller();
// The honeymoon couple's walk, whose first step tells the runner to walk to the bed.
std::shared_ptr<const plat::AnimatorController> couple_controller();

}  // namespace content::run
