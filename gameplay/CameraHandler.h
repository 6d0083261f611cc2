#pragma once
// Directs the level's view by showing, hiding and retargeting virtual cameras:
// the run camera, the honeymoon's centred camera, the three career band cameras
// and each stage's ending zoom. Which shown camera is live, and how the view
// blends, is the camera brain's work under the priorities authored with the
// scene: an ending camera that is shown wins over the run camera, which stays shown.
#include "framework/System/AbstractSingleton.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class CameraHandler : public KZ::Hypercasual::System::AbstractSingleton<CameraHandler> {
public:
    using VirtualCamera = plat::Ref<plat::VirtualCamera>;

    plat::Ref<plat::Camera> main;                             // carries the camera brain
    VirtualCamera playerCam;                                  // the run camera
    VirtualCamera playerCam02;                                // centred on the track during the honeymoon
    VirtualCamera playerCamBad, playerCamAvg, playerCamGood;  // career bands
    VirtualCamera level01EndingZoomIn, level02EndingZoomIn, level03EndingZoomIn, level04EndingZoomIn,
        level05EndingZoomIn;
    VirtualCamera level08EndingZoomIn;  // targeted, never shown: the Adult ending has its career cameras
    float farValue = 50;                // cull distance of the track and decoration layers
    plat::Ref<plat::Object> CenteredPoint;

    void AwakeBehaviour() override {}
    void on_first_frame() override;

    // 0 the run camera, 1 bad, 2 average, 3 good; any other value changes nothing.
    void ActivateLevelCamera(int camera);
    void StopCameraToFollow();
    void StopCameraAtCentre();
    void RestartFollow();
    void ShowEndingZoomInCamera();
    void StopFollow();
};
