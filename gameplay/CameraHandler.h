#pragma once
// Directs the level's view by showing, hiding and retargeting virtual cameras:
// the run camera, the honeymoon's centred camera, the three career band cameras
// and one zoom camera per stage's ending. Which shown camera is live is the
// camera brain's business (priorities authored with the scene).
#include "framework/System/AbstractSingleton.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

namespace plat {
class Camera;
class VirtualCamera;
}  // namespace plat

class CameraHandler : public KZ::Hypercasual::System::AbstractSingleton<CameraHandler> {
public:
    plat::Ref<plat::Camera> main;
    plat::Ref<plat::VirtualCamera> playerCam;
    plat::Ref<plat::VirtualCamera> playerCam02;
    plat::Ref<plat::VirtualCamera> playerCamBad, playerCamAvg, playerCamGood;
    plat::Ref<plat::VirtualCamera> level01EndingZoomIn, level02EndingZoomIn, level03EndingZoomIn,
        level04EndingZoomIn, level05EndingZoomIn, level08EndingZoomIn;
    float farValue = 50;
    plat::Ref<plat::Object> CenteredPoint;

    void AwakeBehaviour() override {}
    void on_first_frame() override;

    void ActivateLevelCamera(int camera);
    void StopCameraToFollow();
    void StopCameraAtCentre();
    void RestartFollow();
    void ShowEndingZoomInCamera();
    void StopFollow();
};
