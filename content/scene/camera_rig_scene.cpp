#include "content/scene/camera_rig_scene.h"

#include <string>

#include "content/templates/parts.h"
#include "gameplay/CameraManager.h"
#include "gameplay/CameraViewSwitcher.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/free_look.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/trigger_events.h"
#include "platform/scene/engine.h"

namespace content::scene {

namespace {

using plat::Object;
using plat::Vec3;

// One view's camera under the rig; the views that can shake carry a noise profile.
void free_look(plat::Engine& e, Object& rig, const char* name, bool shakes) {
    auto& cam = parts::node(e, rig, name).add<plat::FreeLookCamera>();
    if (shakes) cam.middle_rig().noise = plat::FreeLookCamera::Noise{"Calm", 0, 0};
}

// A view's authored settings: the angle around the target, the middle radius,
// the height between the orbits, the lens and the aim offset.
void view(CineMachineFreeLookerHolder& h, int angle, float radius, float height, float fov, Vec3 aim) {
    h.rotateAroundAngle = angle;
    h.rotateAroundRadius = radius;
    h.radiusAdjustmentType = RigRadiusAdjustType::AutoAdjust;
    h.heightCurveType = HeightCurveType::Curved;
    h.cameraHeight = height;
    h.fov = fov;
    h.lookAtOffset = aim;
}

}  // namespace

void build_camera_rig_scene(plat::Engine& e) {
    Object& player = e.create_object("Player");
    player.set_tag("Player");
    player.add<plat::CharacterController>(0.4f, 1.8f).set_center({0, 0.9f, 0});

    Object& rig = e.create_object("CameraRig");
    Object& main = parts::node(e, rig, "Main Camera", {0, 4, -6});
    main.add<plat::Camera>();
    main.add<plat::CameraBrain>().default_blend = plat::Blend::ease_in_out(1);
    parts::node(e, rig, "CameraControlPoint");
    for (const char* name : {"Forward_Camera", "Right_Camera", "Left_Camera", "ForwardFocus_Camera",
                             "RightFocus_Camera", "LeftFocus_Camera"})
        free_look(e, rig, name, true);
    free_look(e, rig, "Transition_Camera-1", false);
    free_look(e, rig, "Transition_Camera-2", false);

    auto& m = rig.add<CameraManager>();
    m.player = player.ref();
    m.camSideRotationBlend = plat::Blend::ease_in_out(1.2f);
    m.camFocusTransitionBlend = plat::Blend::ease_in_out(0.6f);
    m.transitionCamProperty.constantTime = 1.0f;
    m.transitionCamProperty.stayTime = 1.5f;
    m.cameraShakeProperty = {"Handheld Strong", 2.0f, 1.5f, 0.6f};
    // The side views mirror each other; the focus views come in closer.
    view(m.forwardCam, 0, 6.0f, 50, 40, {0, 1.2f, 0});
    view(m.rightCam, 60, 6.0f, 45, 40, {0.5f, 1.2f, 0});
    view(m.leftCam, 300, 6.0f, 45, 40, {-0.5f, 1.2f, 0});
    view(m.forwardFocusCam, 0, 3.5f, 40, 30, {0, 1.4f, 0});
    view(m.rightFocusCam, 45, 3.5f, 40, 30, {0.3f, 1.4f, 0});
    view(m.leftFocusCam, 315, 3.5f, 40, 30, {-0.3f, 1.4f, 0});
    view(m.transitionCam, 0, 4.5f, 50, 35, {0, 1.2f, 0});

    // Across the player's way, facing along it: walking through turns the view to the right.
    Object& gate = e.create_object("ViewSwitcher");
    gate.set_position({0, 1, 10});
    Object& volume = parts::trigger(e, gate, {8, 3, 1});
    auto& switcher = gate.add<CameraViewSwitcher>();
    switcher.switchToCameraViewType = CameraViewType::Right;
    auto& events = volume.add<plat::TriggerEvents>();
    events.onTriggerEnter.bind_forwarding(switcher, "TriggerEnter");
    events.onTriggerExit.bind_forwarding(switcher, "TriggerExit");
}

}  // namespace content::scene
