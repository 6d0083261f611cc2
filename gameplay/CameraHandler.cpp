/*
 * Directs the run's view by aiming virtual cameras at points of the heroine's run and by switching
 * camera objects on and off. The first frame binds the run, band and zoom-in cameras to their
 * points; later calls mostly choose which of them is active. Both ways of stopping the follow
 * share CenteredPoint, a stand-alone point on the track's centre line, and RestartFollow returns
 * the run camera to the heroine.
 */
#include "gameplay/CameraHandler.h"

#include <array>

#include "gameplay/HeroineRun.h"
#include "gameplay/StageEndings.h"
#include "levelgen/LevelManagement.h"
#include "platform/camera/camera_brain.h"
#include "platform/tween/tweens.h"

namespace {

namespace LG = KZ::Hypercasual::LevelGenerator;
using LG::LevelType;

// Layers whose objects are dropped beyond farValue: the track's gates and props, and the roadside decoration.
constexpr int kCulledLayers[] = {10, 12};

// One object serves as both the point followed and the point looked at.
void Aim(const CameraHandler::VirtualCamera& cam, const plat::Ref<plat::Object>& target) {
    cam->set_follow(target);
    cam->set_look_at(target);
}

void SetShown(const CameraHandler::VirtualCamera& cam, bool on) { cam->object().set_active(on); }

// Asks the hierarchy, so a camera under an inactive parent counts as not shown.
bool Shown(const CameraHandler::VirtualCamera& cam) { return cam->object().active_in_hierarchy(); }

}  // namespace

// HeroineRun must exist by now, since its pivots are read here.
void CameraHandler::on_first_frame() {
    auto& runner = *HeroineRun::Instance();
    Aim(playerCam, runner.levelPivot);
    Aim(level01EndingZoomIn, runner.level01EndingZoomInPivot);
    Aim(level02EndingZoomIn, runner.level02EndingZoomInPivot);
    Aim(level03EndingZoomIn, runner.level03EndingZoomInPivot);
    Aim(level04EndingZoomIn, runner.level04EndingZoomInPivot);
    Aim(level05EndingZoomIn, runner.level05ZoomInEndingPoint);
    Aim(level08EndingZoomIn, runner.level08ZoomInEndingPoint);
    Aim(playerCamAvg, runner.levelPivotAvg);
    Aim(playerCamBad, runner.levelPivotBad);
    Aim(playerCamGood, runner.levlePivotGood);

    std::array<float, plat::Camera::kLayerCount> distances{};  // 0: the camera's own far distance
    for (int layer : kCulledLayers) distances[layer] = farValue;
    // Replaces the whole array, so layers other than the culled ones go back to 0.
    main->layer_cull_distances = distances;
}

// 0 is the run camera, 1 bad, 2 average and 3 good; 2 shows playerCamAvg and hides the other
// three. Any other number leaves the cameras as they are.
void CameraHandler::ActivateLevelCamera(int camera) {
    if (camera < 0 || camera > 3) return;
    const VirtualCamera cams[] = {playerCam, playerCamBad, playerCamAvg, playerCamGood};
    for (int i = 0; i < 4; ++i) SetShown(cams[i], i == camera);
}

void CameraHandler::StopCameraToFollow() {
    // The point takes the followed position before the camera is aimed at it, so the view slides
    // to the centre instead of jumping. playerCam must still have a follow target, which
    // StopFollow takes away.
    CenteredPoint->set_position(playerCam->follow->position());
    engine().service<plat::Tweens>().move_axis(*CenteredPoint, plat::Axis::X, 0.0f, 1.0);
    Aim(playerCam, CenteredPoint);
}

void CameraHandler::StopCameraAtCentre() {
    plat::Vec3 p = playerCam->follow->position();
    // Takes the position from the first band camera found shown, and hides it so that it does not
    // compete with the centred one. With none shown, the run camera's point is used.
    for (const VirtualCamera& band : {playerCamGood, playerCamAvg, playerCamBad}) {
        if (Shown(band)) {
            p = band->follow->position();
            SetShown(band, false);
            break;
        }
    }
    // Centres at once, without a slide: a followed point at (1.5, 0, 40) gives (0, 0, 40).
    CenteredPoint->set_position({0, p.y, p.z});
    Aim(playerCam02, CenteredPoint);
    SetShown(playerCam02, true);
    SetShown(playerCam, false);
    // The centred camera starts from the run camera's view.
    playerCam02->object().set_position(playerCam->object().position());
}

// Undoes either stop. A band camera hidden by StopCameraAtCentre stays hidden until
// ActivateLevelCamera shows it.
void CameraHandler::RestartFollow() {
    Aim(playerCam, HeroineRun::Instance()->levelPivot);
    SetShown(playerCam02, false);
    SetShown(playerCam, true);
}

void CameraHandler::ShowEndingZoomInCamera() {
    // Dating to Toddler zoom in with a camera of the camera direction's; the later
    // stages cut quickly to the camera of their ending set, and the brain keeps
    // the quick blend until the reload.
    struct Zoom {
        LevelType stage;
        VirtualCamera CameraHandler::*camera;  // none: the ending's own
    };
    static const Zoom zooms[] = {
        {LevelType::Dating, &CameraHandler::level01EndingZoomIn},
        {LevelType::Wedding, &CameraHandler::level02EndingZoomIn},
        {LevelType::Maternity, &CameraHandler::level03EndingZoomIn},
        {LevelType::Baby, &CameraHandler::level04EndingZoomIn},
        {LevelType::Toddler, &CameraHandler::level05EndingZoomIn},
        {LevelType::Kid, nullptr},
        {LevelType::EarlyTeen, nullptr},
        {LevelType::Adult, nullptr},
    };
    const LevelType type = LG::LevelManagement::CurrentLevelType();
    // A stage without a row changes nothing.
    for (const Zoom& zoom : zooms) {
        if (zoom.stage != type) continue;
        if (zoom.camera) {
            SetShown(this->*zoom.camera, true);
            return;
        }
        // The blend is set before the ending's camera is shown, so that the switch to it already
        // uses the quick one.
        plat::Ref<plat::CameraBrain>(main->object().get<plat::CameraBrain>())->default_blend =
            plat::Blend::linear(0.3f);
        StageEndings::For(type)->ShowEndingCamera();
        return;
    }
}

// Leaves the run camera without targets until RestartFollow or another call aims it again.
void CameraHandler::StopFollow() {
    playerCam->set_follow({});
    playerCam->set_look_at({});
}
