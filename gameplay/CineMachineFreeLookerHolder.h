#pragma once
// One view of the orbit-camera rig: a free-look camera and the settings the rig
// applies to it (angle around the target, orbit radii, height, lens, aim
// offset). The rig holds eight of these; the editing operations copy or mirror
// settings between them. A view knows its rig through CameraViewRig, which the
// rig (CameraManager) implements.
#include <string>

#include "gameplay/CameraRigTypes.h"
#include "platform/camera/free_look.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

struct CineMachineFreeLookerHolder;

// What a view asks of the rig in charge.
class CameraViewRig {
public:
    // The rig in charge; the missing-reference error without one. The rig's unit answers it.
    static CameraViewRig& InCharge();

    // What every view follows and looks at by default.
    virtual plat::Ref<plat::Object> ControlPoint() const = 0;
    // Makes `holder` the live view, unless it already is.
    virtual void VisualizeCameraHolder(CineMachineFreeLookerHolder& holder) = 0;
    // Finds the rig's parts by their names.
    virtual void OnReferencesValidation() = 0;
    // The view of a kind, which a view copies from or mirrors to.
    virtual CineMachineFreeLookerHolder& ViewOf(CameraViewType view) = 0;

protected:
    ~CameraViewRig() = default;
};

struct CineMachineFreeLookerHolder {
    plat::Ref<plat::FreeLookCamera> cineMachineFreeLooker;
    CameraViewType cameraViewType = CameraViewType::Forward;
    bool isLive = false;           // this view's camera has the live priority
    int rotateAroundAngle = 0;     // degrees around the target
    float rotateAroundRadius = 6;  // middle orbit
    RigRadiusAdjustType radiusAdjustmentType = RigRadiusAdjustType::None;
    HeightCurveType heightCurveType = HeightCurveType::Curved;
    float topRotateAroundRadius = 3;
    float bottomRotateAroundRadius = 3;
    float cameraHeight = 50;  // percent of the way from the bottom orbit to the top one
    float fov = 40;
    plat::Vec3 lookAtOffset;
    // The camera whose middle-rig aim has been looked up.
    plat::Ref<plat::FreeLookCamera> _cinemachineMiddleRigComposer;

    static constexpr int kLivePriority = 15;
    static constexpr int kIdlePriority = 10;

    // Applies the settings and aims the camera at the rig's control point.
    void Initiate();
    // Makes this view the live one, unless it already is.
    void VisualizeThisCam();
    void GoLive(bool live);
    void AssignFollowLookAt(plat::Ref<plat::Object> target);
    // Writes the settings into the free-look camera.
    void UpdateFreeLookCinemachine();

    // ---- editing operations of the authoring tool ----
    void OnUserChangeProperties();
    // Takes angle, radii, curve, height, lens and aim offset from `from`.
    void CopyAngleProperties(const CineMachineFreeLookerHolder& from);
    void CopyForwardCamera();
    // Hands this side's settings, mirrored, to the other side.
    void MirrorThisSideCamera();
    void MirrorThisSideFocusCamera();
    // A side focus view takes its side view's settings as they are.
    void MirrorThisSideFocusCameraToMainSideCam();
    void ActivateGameobject(bool on);

    plat::Object* CameraObject() const;
    bool IsSideCamera() const {
        return cameraViewType == CameraViewType::Right || cameraViewType == CameraViewType::Left;
    }
    bool IsSideFocusCamera() const {
        return cameraViewType == CameraViewType::RightFocus || cameraViewType == CameraViewType::LeftFocus;
    }
    bool CanCopyForward() const {
        return cameraViewType == CameraViewType::Transition || cameraViewType == CameraViewType::ForwardFocus;
    }
    std::string CaptionSideString() const { return "s"; }
    // The inspector's tint of the view: green while live.
    plat::Color Clr() const { return isLive ? plat::Color{0.6f, 1, 0.6f, 1} : plat::Color::white(); }

private:
    void MirrorCamPropertiesToOtherSideCam();
};
