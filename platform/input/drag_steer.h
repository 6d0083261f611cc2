#pragma once
// Touch-drag steering: horizontal drags move a target sideways. Configured in the
// scene (target, sensitivity in world units per pixel, x limits); it writes the
// target's local x in its frame step, which runs before the other components'
// (the runner clamps what it wrote in the same frame).
#include <limits>
#include <optional>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace plat {

class DragSteer : public Component {
public:
    static constexpr int kExecutionOrder = -100;

    Ref<Object> target;         // unset: the steering component's own object
    float sensitivity = 0.01f;  // world units per pixel of horizontal drag
    float min_x = -5.0f;
    float max_x = 5.0f;

    int execution_order() const override { return kExecutionOrder; }
    void on_frame() override;

    // Drives the target to local x at the next frame step, as a drag would (within the limits).
    void drag_to_x(float x) { pending_x_ = x; }

private:
    Object* steered() const;
    std::optional<float> pending_x_;
};

}  // namespace plat
