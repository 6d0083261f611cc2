// The level's view: the main camera with its brain, the run camera that is shown
// from the start, and the hidden cameras that CameraHandler shows at the
// honeymoon, along the career run and at the ending. Ending cameras have the
// higher priority so that, once shown, they take the view from the run camera,
// which stays shown; the four run cameras share one priority because only one of
// them is ever shown.
#include <string>

#include "content/scene/scene_parts.h"
#include "content/templates/parts.h"
#include "gameplay/CameraHandler.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/scene/engine.h"

namespace content::scene {

namespace {

using plat::Object;
using plat::Vec3;

constexpr int kRunPriority = 10;
constexpr int kEndingPriority = 20;

plat::Ref<plat::VirtualCamera> virtual_camera(plat::Engine& e, Object& parent, std::string name, int priority,
                                              Vec3 offset, bool shown, float fov = 60.0f) {
    Object& o = parts::node(e, parent, std::move(name), {}, shown);
    auto& cam = o.add<plat::VirtualCamera>();
    cam.priority = priority;
    cam.follow_offset = offset;
    cam.field_of_view = fov;
    return cam;
}

}  // namespace

CameraHandler& add_cameras(plat::Engine& e) {
    Object& mainObject = e.create_object("Main Camera");
    mainObject.set_tag(plat::Camera::kMainCameraTag);
    mainObject.set_position({0, 6, -8});
    auto& camera = mainObject.add<plat::Camera>();
    camera.far_clip = 300.0f;
    mainObject.add<plat::CameraBrain>().default_blend = plat::Blend::ease_in_out(0.8f);

    Object& rig = e.create_object("Cameras");
    auto& h = rig.add<CameraHandler>();
    h.main = camera;
    h.playerCam = virtual_camera(e, rig, "PlayerCam", kRunPriority, {0, 6, -8}, true);
    h.playerCam02 = virtual_camera(e, rig, "PlayerCam02", kRunPriority, {0, 6, -8}, false);
    // Wider framings for more followers behind her.
    h.playerCamBad = virtual_camera(e, rig, "PlayerCamBad", kRunPriority, {0, 6.5f, -9}, false);
    h.playerCamAvg = virtual_camera(e, rig, "PlayerCamAvg", kRunPriority, {0, 7.5f, -11}, false);
    h.playerCamGood = virtual_camera(e, rig, "PlayerCamGood", kRunPriority, {0, 8.5f, -13}, false);
    // Close-ups of the final spots, where the heroine turns to face the camera behind her.
    const Vec3 zoom{0, 1.8f, -3.5f};
    h.level01EndingZoomIn = virtual_camera(e, rig, "Level01EndingZoomIn", kEndingPriority, zoom, false, 45.0f);
    h.level02EndingZoomIn = virtual_camera(e, rig, "Level02EndingZoomIn", kEndingPriority, zoom, false, 45.0f);
    h.level03EndingZoomIn = virtual_camera(e, rig, "Level03EndingZoomIn", kEndingPriority, zoom, false, 45.0f);
    h.level04EndingZoomIn = virtual_camera(e, rig, "Level04EndingZoomIn", kEndingPriority, zoom, false, 45.0f);
    h.level05EndingZoomIn = virtual_camera(e, rig, "Level05EndingZoomIn", kEndingPriority, zoom, false, 45.0f);
    h.level08EndingZoomIn = virtual_camera(e, rig, "Level08EndingZoomIn", kEndingPriority, zoom, false, 45.0f);
    h.farValue = 50;

    // Not under the heroine: it stays where the finish line or the honeymoon puts it.
    h.CenteredPoint = e.create_object("CenteredPoint").ref();
    return h;
}

}  // namespace content::scene
