// The main camera with its brain, the run camera, the honeymoon's centred camera,
// the career band cameras and the stages' zoom cameras (their own stage's finale
// carries the Kid, EarlyTeen, Adult and Wedding ending cameras).
#include "content/run/run_parts.h"
#include "gameplay/CameraHandler.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"

namespace content::run {

using plat::Engine;
using plat::Object;
using plat::Ref;
using plat::VirtualCamera;

namespace {
// Makes one virtual camera on its own child object of the rig, so each can be switched on or off
// alone. Only the offset is set here, not a target to follow. The returned reference is what the
// handler keeps.
Ref<VirtualCamera> camera(Engine& e, Object& rig, const char* name, int priority, plat::Vec3 offset, bool shown) {
    Object& o = e.create_object(name, &rig);
    auto& cam = o.add<VirtualCamera>();
    cam.priority = priority;
    cam.follow_offset = offset;
    o.set_active(shown);
    return Ref<VirtualCamera>(&cam);
}
}  // namespace

void add_cameras(Engine& e) {
    Object& main = e.create_object("Main Camera");
    main.set_tag("MainCamera");
    auto& cam = main.add<plat::Camera>();
    auto& brain = main.add<plat::CameraBrain>();
    // A change between virtual cameras eases over 0.8 s unless something sets another blend.
    brain.default_blend = plat::Blend::ease_in_out(0.8f);

    Object& rig = e.create_object("Cameras");
    auto& handler = rig.add<CameraHandler>();
    handler.main = Ref<plat::Camera>(&cam);
    // Only this camera starts active. The second one has the same offset, while the Bad, Avg and
    // Good ones stand further back and, from Avg on, higher: 9, 10 and 12 behind.
    handler.playerCam = camera(e, rig, "playerCam", 10, {0, 6, -8}, true);
    handler.playerCam02 = camera(e, rig, "playerCam02", 10, {0, 6, -8}, false);
    handler.playerCamBad = camera(e, rig, "playerCamBad", 10, {0, 6, -9}, false);
    handler.playerCamAvg = camera(e, rig, "playerCamAvg", 10, {0, 7, -10}, false);
    handler.playerCamGood = camera(e, rig, "playerCamGood", 10, {0, 8, -12}, false);
    // Priority 20 puts the zoom cameras above the run's 10, so one can take over while a run
    // camera is still active. They stand about 4.5 from the target, against 10 for playerCam.
    handler.level01EndingZoomIn = camera(e, rig, "level01EndingZoomIn", 20, {0, 2, -4}, false);
    handler.level02EndingZoomIn = camera(e, rig, "level02EndingZoomIn", 20, {0, 2, -4}, false);
    handler.level03EndingZoomIn = camera(e, rig, "level03EndingZoomIn", 20, {0, 2, -4}, false);
    handler.level04EndingZoomIn = camera(e, rig, "level04EndingZoomIn", 20, {0, 2, -4}, false);
    handler.level05EndingZoomIn = camera(e, rig, "level05EndingZoomIn", 20, {0, 2, -4}, false);
    handler.level08EndingZoomIn = camera(e, rig, "level08EndingZoomIn", 20, {0, 2, -4}, false);
    handler.farValue = 50;
    // Created without a parent, so moving or hiding the camera rig leaves this point alone.
    handler.CenteredPoint = e.create_object("CenteredPoint").ref();
}

}  // namespace content::run
