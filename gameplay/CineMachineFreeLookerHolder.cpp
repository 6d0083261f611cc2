/*
 * Turns a view's settings into the state of its free-look camera, and copies or mirrors those
 * settings between views. Settings live in the holder and reach the camera only through
 * UpdateFreeLookCinemachine, so the editing operations change fields first and then finish in
 * OnUserChangeProperties. Anything that concerns other views, such as which one is live, goes
 * through the rig in charge, which must exist before these calls are made.
 */
#include "gameplay/CineMachineFreeLookerHolder.h"

#include "framework/AddOns/Debugger.h"

using AddOns::Debugger;

void CineMachineFreeLookerHolder::Initiate() {
    UpdateFreeLookCinemachine();
    AssignFollowLookAt(CameraViewRig::InCharge().ControlPoint());
}

void CineMachineFreeLookerHolder::VisualizeThisCam() { CameraViewRig::InCharge().VisualizeCameraHolder(*this); }

// Keeps the flag and the camera's priority in step for this view alone. Lowering the other views
// is VisualizeCameraHolder's part, so calling this directly with true can leave two views live.
void CineMachineFreeLookerHolder::GoLive(bool live) {
    isLive = live;
    cineMachineFreeLooker->priority = live ? kLivePriority : kIdlePriority;
}

void CineMachineFreeLookerHolder::AssignFollowLookAt(plat::Ref<plat::Object> target) {
    plat::FreeLookCamera& cam = *cineMachineFreeLooker;
    cam.set_follow(target);
    cam.set_look_at(std::move(target));
}

void CineMachineFreeLookerHolder::UpdateFreeLookCinemachine() {
    switch (radiusAdjustmentType) {
        // The derived values overwrite the holder's own fields, so going back to None afterwards
        // keeps them and does not bring the earlier radii or curve back.
        case RigRadiusAdjustType::AllSame:
            heightCurveType = HeightCurveType::Straight;
            topRotateAroundRadius = bottomRotateAroundRadius = rotateAroundRadius;
            break;
        case RigRadiusAdjustType::AutoAdjust:
            // With a middle radius of 6, the top and bottom orbits get 2.
            topRotateAroundRadius = bottomRotateAroundRadius = rotateAroundRadius / 3;
            break;
        case RigRadiusAdjustType::None: break;
    }
    plat::FreeLookCamera& cam = *cineMachineFreeLooker;
    // Validation can put another camera in the holder; refreshing this reference keeps the aim
    // offset below going to the current one.
    if (!(_cinemachineMiddleRigComposer == cineMachineFreeLooker))
        _cinemachineMiddleRigComposer = cineMachineFreeLooker;
    cam.spline_curvature = heightCurveType == HeightCurveType::Curved ? 1.0f : 0.0f;
    // The orbit angle is locked: the axis can only read the authored angle.
    const float axis = 360.0f - static_cast<float>(rotateAroundAngle);
    // An angle of 90 gives 270 on the axis, and an angle of 0 gives 360.
    cam.x_axis = {axis, axis, axis};
    auto& top = cam.orbit(plat::FreeLookCamera::Top);
    auto& middle = cam.orbit(plat::FreeLookCamera::Middle);
    auto& bottom = cam.orbit(plat::FreeLookCamera::Bottom);
    middle.height = (top.height - bottom.height) * cameraHeight * 0.01f;
    top.radius = topRotateAroundRadius;
    middle.radius = rotateAroundRadius;
    bottom.radius = bottomRotateAroundRadius;
    cam.field_of_view = fov;
    _cinemachineMiddleRigComposer->middle_rig().aim.tracked_object_offset = lookAtOffset;
}

void CineMachineFreeLookerHolder::OnUserChangeProperties() {
    // Validation ends by showing the forward view, so it must come before this view is made live,
    // or the edited view would not be the one on screen.
    if (!cineMachineFreeLooker) CameraViewRig::InCharge().OnReferencesValidation();
    VisualizeThisCam();
    UpdateFreeLookCinemachine();
}

// The camera reference, view type and live flag stay the holder's own. The camera itself shows no
// change until the settings are written to it.
void CineMachineFreeLookerHolder::CopyAngleProperties(const CineMachineFreeLookerHolder& from) {
    rotateAroundAngle = from.rotateAroundAngle;
    rotateAroundRadius = from.rotateAroundRadius;
    radiusAdjustmentType = from.radiusAdjustmentType;
    heightCurveType = from.heightCurveType;
    topRotateAroundRadius = from.topRotateAroundRadius;
    bottomRotateAroundRadius = from.bottomRotateAroundRadius;
    cameraHeight = from.cameraHeight;
    fov = from.fov;
    lookAtOffset = from.lookAtOffset;
}

void CineMachineFreeLookerHolder::CopyForwardCamera() {
    CopyAngleProperties(CameraViewRig::InCharge().ViewOf(CameraViewType::Forward));
    OnUserChangeProperties();
}

void CineMachineFreeLookerHolder::MirrorThisSideCamera() { MirrorCamPropertiesToOtherSideCam(); }
void CineMachineFreeLookerHolder::MirrorThisSideFocusCamera() { MirrorCamPropertiesToOtherSideCam(); }

void CineMachineFreeLookerHolder::MirrorCamPropertiesToOtherSideCam() {
    CameraViewRig& rig = CameraViewRig::InCharge();
    CineMachineFreeLookerHolder* other = nullptr;
    switch (cameraViewType) {
        case CameraViewType::Right: other = &rig.ViewOf(CameraViewType::Left); break;
        case CameraViewType::Left: other = &rig.ViewOf(CameraViewType::Right); break;
        case CameraViewType::RightFocus: other = &rig.ViewOf(CameraViewType::LeftFocus); break;
        case CameraViewType::LeftFocus: other = &rig.ViewOf(CameraViewType::RightFocus); break;
        // The centred views have no opposite side and leave here, so past the switch there is
        // always a view to write to.
        case CameraViewType::Forward:
        case CameraViewType::ForwardFocus:
        case CameraViewType::Transition: Debugger::LogStatus("Can't Mirror ForwardCam Property"); return;
    }
    other->CopyAngleProperties(*this);
    // A right view at 90 puts the left one at 270, and an aim offset of 0.5 along x becomes -0.5.
    // Radii, heights and lens carry over unchanged.
    other->rotateAroundAngle = 360 - rotateAroundAngle;
    other->lookAtOffset.x = -lookAtOffset.x;
    // Applying the settings also makes the other side the live view.
    other->OnUserChangeProperties();
}

// Settings flow into this focus view from its side view, with no mirroring because both are on the
// same side. For any other kind nothing is copied, yet the view still goes live with its own
// settings.
void CineMachineFreeLookerHolder::MirrorThisSideFocusCameraToMainSideCam() {
    CameraViewRig& rig = CameraViewRig::InCharge();
    if (cameraViewType == CameraViewType::RightFocus)
        CopyAngleProperties(rig.ViewOf(CameraViewType::Right));
    else if (cameraViewType == CameraViewType::LeftFocus)
        CopyAngleProperties(rig.ViewOf(CameraViewType::Left));
    else
        Debugger::LogError("Copying side focused camera is out of bounds");
    OnUserChangeProperties();
}

void CineMachineFreeLookerHolder::ActivateGameobject(bool on) { cineMachineFreeLooker->object().set_active(on); }

// Answers null for a view without a camera, whereas ActivateGameobject needs one.
plat::Object* CineMachineFreeLookerHolder::CameraObject() const {
    plat::FreeLookCamera* cam = cineMachineFreeLooker.get();
    return cam ? &cam->object() : nullptr;
}
