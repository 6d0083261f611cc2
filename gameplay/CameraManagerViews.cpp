// The rig's view switches and its focus queue.
#include "framework/AddOns/Debugger.h"
#include "gameplay/CameraManager.h"
#include "platform/core/errors.h"

using AddOns::Debugger;

namespace {

// The plain side views and the side focus views count as separate pairs, so a move from Right to
// RightFocus is no side-to-side turn for Switch_To_Camera.
bool IsSide(CameraViewType v) { return v == CameraViewType::Right || v == CameraViewType::Left; }
bool IsSideFocus(CameraViewType v) { return v == CameraViewType::RightFocus || v == CameraViewType::LeftFocus; }

// Takes the blend by value, so doubling a 0.5 second blend yields 1 second without touching the
// rig's stored setting.
plat::Blend Doubled(plat::Blend b) {
    b.time *= 2;
    return b;
}

}  // namespace

// ---- the static calls, on the rig in charge ----

void CameraManager::SwitchToCamera(CameraViewType view) { Rig().Switch_To_Camera(view, {}, {}); }
void CameraManager::SwitchToCamera(CameraViewType view, Callback onReached) {
    Rig().Switch_To_Camera(view, std::move(onReached), {});
}
void CameraManager::SwitchToCamera(CameraViewType view, plat::Ref<plat::Object> target) {
    Rig().Switch_To_Camera(view, {}, std::move(target));
}
// Switch_To_Camera takes the callback before the target, the reverse of this call's order.
void CameraManager::SwitchToCamera(CameraViewType view, plat::Ref<plat::Object> target, Callback onReached) {
    Rig().Switch_To_Camera(view, std::move(onReached), std::move(target));
}
void CameraManager::CheckForNextTransitions() { Rig().CheckForNextTransition(); }
void CameraManager::FocusOnPlayer() { Rig().Focus_onPlayer(); }
CameraViewType CameraManager::CurrentCameraType() { return Rig()._currentCameraViewType; }

// Returns the rig's own holder, not a copy, so callers can re-aim it. Transition has no single
// holder, and it falls through to the throw together with values outside the enum.
CineMachineFreeLookerHolder& CameraManager::HolderOf(CameraViewType view) {
    switch (view) {
        case CameraViewType::Forward: return forwardCam;
        case CameraViewType::Right: return rightCam;
        case CameraViewType::Left: return leftCam;
        case CameraViewType::ForwardFocus: return forwardFocusCam;
        case CameraViewType::RightFocus: return rightFocusCam;
        case CameraViewType::LeftFocus: return leftFocusCam;
        case CameraViewType::Transition: break;
    }
    throw plat::ArgumentOutOfRange("cameraViewType", static_cast<long long>(view));
}

// The holder is looked up first, so a view without one throws before the rig's callback, blend or
// current view has changed.
void CameraManager::Switch_To_Camera(CameraViewType view, Callback onReached, plat::Ref<plat::Object> target) {
    CineMachineFreeLookerHolder& holder = HolderOf(view);
    holder.AssignFollowLookAt(target ? target : Rig().cameraControllerPoint);
    // A switch without a callback stores an empty one, which drops the callback of an earlier
    // switch.
    _onDimensionalCamReached = std::move(onReached);

    // Turning from one side straight to the other sweeps twice as far.
    plat::Blend blend = _returnWithBlend;
    // Forward has no blend of its own: it returns with the one remembered from the last switch to
    // another view. With a side blend of 1 second, Forward to Right takes 1 second, Right to Left
    // 2 seconds, and Left to Forward 1 second again, because the doubled blend is never
    // remembered.
    if (view == CameraViewType::ForwardFocus) {
        blend = _returnWithBlend = camFocusTransitionBlend;
    } else if (view != CameraViewType::Forward) {
        _returnWithBlend = camSideRotationBlend;
        const bool alreadySide = IsSide(view) ? IsSide(_currentCameraViewType) : IsSideFocus(_currentCameraViewType);
        blend = alreadySide ? Doubled(camSideRotationBlend) : camSideRotationBlend;
    }
    // The blend has to be in place before the holder is made live, and the current view is updated
    // last because the side test above compares against the old one.
    _brainMainCam->default_blend = blend;
    VisualizeCameraHolder(holder);
    _currentCameraViewType = view;
}

// The callback stays stored after it has run, until the next Switch_To_Camera replaces it.
void CameraManager::OnDimensionalCamReached() {
    if (_onDimensionalCamReached) _onDimensionalCamReached();
}

// ---- the focus queue ----

void CameraManager::AddToFocus(plat::Ref<plat::Object>, bool, float, Callback onReached) {
    if (onReached) onReached();
}

// Moves the focus queue on by one step: the next request if one waits, otherwise back to the
// player. It refuses while a transition is still under way, which OnTransitionCompletion ends.
void CameraManager::CheckForNextTransition() {
    if (_isTransiting) {
        Debugger::LogError(
            "CRITICAL WARNING: Please call 'CheckForNextTransition' Method after the previous transition completed\n"
            "HINT: move this call be executed by using a Focus Object callback overload Method");
        return;
    }
    if (_focusObjects.empty())
        Focus_onPlayer();
    else
        PerformTransition();
    // Drops delayed calls such as the one OnTransitionCompletion queues, so advancing the queue by
    // hand is not followed by a second advance when that timer runs out.
    cancel_all_calls();
}

// Expects a request in the queue, which CheckForNextTransition has checked. The front entry is
// copied out before the erase, since erasing destroys it, and requests are served in the order
// they were queued.
void CameraManager::PerformTransition() {
    if (_isTransiting) return;
    _currentFocusObject = _focusObjects.front();
    _focusObjects.erase(_focusObjects.begin());
    _isTransiting = true;
    if (transitionCam.isLive && _transitionCam2.isLive) {
        Debugger::LogInfo("No transition cam is ready for transition");
        return;
    }
    // Two cameras take turns: while one is live on the present target, the other is aimed at the
    // next, so there are always two distinct cameras to blend between.
    CineMachineFreeLookerHolder& next = transitionCam.isLive ? _transitionCam2 : transitionCam;
    next.AssignFollowLookAt(_currentFocusObject.target);
    _brainMainCam->default_blend = transitionCamProperty.CinemachineBlendDefinition(
        next.cineMachineFreeLooker->object().position(), mainCamera->object().position());
    VisualizeCameraHolder(next);
}

// The flag is cleared before the callback runs, so the callback may itself call
// CheckForNextTransition without being refused.
void CameraManager::OnTransitionCompletion() {
    _isTransiting = false;
    _currentFocusObject.CamReached();
    // A request that stays queues no timer, so the view holds until something else moves the queue
    // on.
    if (_currentFocusObject.stay) return;
    // A custom time of 0 means unset: with a stayTime of 1 the next check then comes after 1
    // second.
    const float stay =
        _currentFocusObject.customStayTime != 0 ? _currentFocusObject.customStayTime : transitionCamProperty.stayTime;
    call_later("CheckForNextTransition", stay);
}

// Goes back to the view recorded by the last Switch_To_Camera. PerformTransition leaves that
// record alone, so it still names the view held before the focus requests began.
void CameraManager::Focus_onPlayer() {
    if (_focusObjects.size() > 1) {
        Debugger::LogStatus(
            "Focus on Player was called intentionally as there were some Camera Transitions in Queue\n"
            "STATUS: Killing all transitions in queue");
        _focusObjects.clear();
    }
    // Each case either sets the pointer or returns, so it is not null below. Switch_To_Camera
    // cannot record Transition, because HolderOf throws for it.
    CineMachineFreeLookerHolder* back = nullptr;
    switch (_currentCameraViewType) {
        case CameraViewType::Right: back = &rightCam; break;
        case CameraViewType::Left: back = &leftCam; break;
        case CameraViewType::ForwardFocus: back = &forwardCam; break;
        case CameraViewType::RightFocus: back = &rightFocusCam; break;
        case CameraViewType::LeftFocus: back = &leftFocusCam; break;
        case CameraViewType::Forward: back = &forwardCam; break;
        case CameraViewType::Transition: Debugger::LogInfo("error"); return;
    }
    _brainMainCam->default_blend = transitionCamProperty.CinemachineBlendDefinition(
        back->cineMachineFreeLooker->object().position(), mainCamera->object().position());
    VisualizeCameraHolder(*back);
}
