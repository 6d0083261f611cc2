/*
 * Supplies one pulse controller, built on first use and shared read-only by the counters'
 * animators.
 */
#include "content/ui/counter_animation.h"

namespace content::ui {

std::shared_ptr<const plat::AnimatorController> cash_counter_controller() {
    // The static's initialiser runs once, on the first call; later calls only copy the pointer.
    static const auto controller = [] {
        auto c = std::make_shared<plat::AnimatorController>();
        c->name = "CashCounter";
        c->parameters.push_back(plat::AnimParameter{"Play", plat::ParamKind::Trigger, 0});
        plat::AnimLayer base;
        base.name = "Base";
        base.entry = "Idle";
        base.states = {plat::AnimState{"Idle", 1.0f, true, 1, {}}, plat::AnimState{"Pulse", 0.2f, false, 1, {}}};
        // Entering Pulse needs the trigger, but the way back to Idle has no condition, so no
        // second call is needed.
        base.transitions = {
            plat::AnimTransition{"", "Pulse", {plat::AnimCondition{"Play", plat::ConditionMode::If, 0}}, std::nullopt},
            plat::AnimTransition{"Pulse", "Idle", {}, std::nullopt},
        };
        c->layers.push_back(std::move(base));
        return c;
    }();
    return controller;
}

}  // namespace content::ui
