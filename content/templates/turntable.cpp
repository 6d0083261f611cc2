/*
 * Adds a yaw step to the object's local rotation each frame, scaled by frame time: 0.5 s turns it
 * 45 degrees by default.
 */
#include "content/templates/turntable.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace content {

void Turntable::on_frame() {
    const float step = degrees_per_second * static_cast<float>(engine().time().delta());
    object().set_local_rotation(object().local_rotation() * plat::Quat::euler(0, step, 0));
}

}  // namespace content
