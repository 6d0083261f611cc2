#include "platform/input/drag_steer.h"

#include <algorithm>

#include "platform/input/pointer.h"
#include "platform/scene/engine.h"

namespace plat {

Object* DragSteer::steered() const {
    // A target that was set and has died steers nothing (rather than the own object).
    if (target.ever_set()) return target.get();
    return &object();
}

void DragSteer::on_frame() {
    Object* t = steered();
    float drag = engine().service<Pointer>().frame_drag().x;
    std::optional<float> wanted = std::exchange(pending_x_, std::nullopt);
    if (!t) return;
    Vec3 p = t->local_position();
    if (!wanted && drag == 0.0f) return;  // no input: leave x to whoever else moves it
    float x = wanted ? *wanted : p.x + drag * sensitivity;
    p.x = std::clamp(x, std::min(min_x, max_x), std::max(min_x, max_x));
    t->set_local_position(p);
}

}  // namespace plat
