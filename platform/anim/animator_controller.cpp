/*
 * Looks a state up by name: the first match, or null for an unknown layer or name.
 */
#include "platform/anim/animator_controller.h"

namespace plat {

const AnimState* AnimatorController::find_state(std::size_t layer, std::string_view state) const {
    if (layer >= layers.size()) return nullptr;
    for (auto& s : layers[layer].states)
        if (s.name == state) return &s;
    return nullptr;
}

}  // namespace plat
