/*
 * Schedules one delayed call that gives the constraint the main camera as its only source, then
 * removes the component.
 */
#include "gameplay/LookAtAssigner.h"

#include "platform/anim/look_at_constraint.h"
#include "platform/camera/camera.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"

void LookAtAssigner::on_create() { call_later("Assign", engine().service<plat::Device>().random_range(0.1f, 0.5f)); }

void LookAtAssigner::Assign() {
    plat::Object* camera = engine().find_with_tag(plat::Camera::kMainCameraTag);
    if (!camera) return;
    auto& constraint = plat::Ref<plat::LookAtConstraint>(object().get<plat::LookAtConstraint>()).checked();
    // The source is set before activation, so the constraint does not start without its target.
    constraint.set_sources({{camera->ref(), 1}});
    constraint.set_constraint_active(true);
    engine().destroy(*this);
}
