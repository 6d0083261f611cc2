#include "gameplay/CameraHandler.h"

#include <array>

#include "gameplay/Level06Ending.h"
#include "gameplay/Level07Ending.h"
#include "gameplay/Level08Ending.h"
#include "gameplay/MovementController.h"
#include "levelgen/LevelManagement.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/tween/tweens.h"

using namespace KZ::Hypercasual::LevelGenerator;

namespace {
void Target(const plat::Ref<plat::VirtualCamera>& cam, const plat::Ref<plat::Object>& pivot) {
    cam->set_follow(pivot);
    cam->set_look_at(pivot);
}
void Show(const plat::Ref<plat::VirtualCamera>& cam, bool on) { cam->object().set_active(on); }
bool Shown(const plat::Ref<plat::VirtualCamera>& cam) { return cam->object().active_in_hierarchy(); }
}  // namespace

void CameraHandler::on_first_frame() {
    auto runner = MovementController::Instance();
    Target(playerCam, runner->levelPivot);
    Target(level01EndingZoomIn, runner->level01EndingZoomInPivot);
    Target(level02EndingZoomIn, runner->level02EndingZoomInPivot);
    Target(level03EndingZoomIn, runner->level03EndingZoomInPivot);
    Target(level04EndingZoomIn, runner->level04EndingZoomInPivot);
    Target(level05EndingZoomIn, runner->level05ZoomInEndingPoint);
    Target(level08EndingZoomIn, runner->level08ZoomInEndingPoint);
    Target(playerCamAvg, runner->levelPivotAvg);
    Target(playerCamBad, runner->levelPivotBad);
    Target(playerCamGood, runner->levlePivotGood);

    std::array<float, plat::Camera::kLayerCount> distances{};
    distances[10] = farValue;
    distances[12] = farValue;
    main->layer_cull_distances = distances;
}

void CameraHandler::ActivateLevelCamera(int camera) {
    if (camera < 0 || camera > 3) return;
    const plat::Ref<plat::VirtualCamera>* byNumber[4] = {&playerCam, &playerCamBad, &playerCamAvg, &playerCamGood};
    for (int i = 0; i < 4; ++i)
        if (i != camera) Show(*byNumber[i], false);
    Show(*byNumber[camera], true);
}

void CameraHandler::StopCameraToFollow() {
    plat::Object& point = CenteredPoint.checked();
    point.set_position(playerCam->follow->position());
    engine().service<plat::Tweens>().move_axis(point, plat::Axis::X, 0.0f, 1.0f);
    Target(playerCam, CenteredPoint);
}

void CameraHandler::StopCameraAtCentre() {
    plat::Vec3 p = playerCam->follow->position();
    for (auto* band : {&playerCamGood, &playerCamAvg, &playerCamBad}) {
        if (Shown(*band)) {
            p = (*band)->follow->position();
            Show(*band, false);
            break;
        }
    }
    CenteredPoint->set_position({0, p.y, p.z});
    Target(playerCam02, CenteredPoint);
    Show(playerCam02, true);
    Show(playerCam, false);
    playerCam02->object().set_position(playerCam->object().position());
}

void CameraHandler::RestartFollow() {
    Target(playerCam, MovementController::Instance()->levelPivot);
    Show(playerCam02, false);
    Show(playerCam, true);
}

void CameraHandler::StopFollow() {
    playerCam->set_follow({});
    playerCam->set_look_at({});
}

void CameraHandler::ShowEndingZoomInCamera() {
    auto linearBlend = [this] {
        plat::Ref<plat::CameraBrain>(main->object().get<plat::CameraBrain>())->default_blend = plat::Blend::linear(0.3f);
    };
    switch (LevelManagement::Instance()->levelCurrent->levelType) {
        case LevelType::Dating: Show(level01EndingZoomIn, true); break;
        case LevelType::Wedding: Show(level02EndingZoomIn, true); break;
        case LevelType::Maternity: Show(level03EndingZoomIn, true); break;
        case LevelType::Baby: Show(level04EndingZoomIn, true); break;
        case LevelType::Toddler: Show(level05EndingZoomIn, true); break;
        case LevelType::Kid:
            linearBlend();
            Level06Ending::Instance()->EndingCamera->set_active(true);
            break;
        case LevelType::EarlyTeen:
            linearBlend();
            Level07Ending::Instance()->EndingCamera->set_active(true);
            break;
        case LevelType::Adult:
            linearBlend();
            Level08Ending::Instance()->EnableCamera();
            break;
        default: break;
    }
}
