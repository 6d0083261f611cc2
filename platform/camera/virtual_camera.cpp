/*
 * Works out a camera's view from its optional targets and tells the camera service when the camera
 * is shown or hidden. pose only computes the view; apply_pose also moves the object there.
 */
#include "platform/camera/virtual_camera.h"

#include "platform/camera/camera_brain.h"
#include "platform/scene/engine.h"

namespace plat {

CameraPose VirtualCamera::pose() const {
    CameraPose p;
    p.position = follow ? body_position(*follow.get()) : object().position();
    p.rotation = object().rotation();
    if (Object* target = look_at.get()) {
        Vec3 dir = aim_point(*target) - p.position;
        // An aim point almost on the camera gives no usable direction, so the object's own
        // rotation stays.
        if (length(dir) > 1e-5f) p.rotation = Quat::look_rotation(dir);
    }
    p.field_of_view = field_of_view;
    return p;
}

void VirtualCamera::apply_pose() {
    CameraPose p = pose();
    object().set_position(p.position);
    object().set_rotation(p.rotation);
}

void VirtualCamera::on_enable() { activation_ = engine().service<VirtualCameras>().shown(*this); }

void VirtualCamera::on_disable() {
    activation_ = 0;
    engine().service<VirtualCameras>().hidden(*this);
}

}  // namespace plat
