#pragma once
// A self-contained orbit-camera rig that can be placed in a scene: eight
// free-look views (forward, right, left, a focus variant of each, two transition
// cameras) around a control point that follows the player, view switches with
// chosen blends, a queue of focus transitions and a shake of the live view.
//
// The rig finds its parts by the names of its children ("Forward_Camera" ...
// "Transition_Camera-2", "CameraControlPoint") and tags them "CameraManagement".
// The level's own view is CameraHandler's; nothing in the game calls the rig,
// and its focus requests only run their callbacks (the queue is never fed).
// The authoring tool's hooks (values edited, component added or reset, the player
// assignment) are plain methods here.
#include <cstdint>
#include <functional>
#include <vector>

#include "gameplay/CameraRigTypes.h"
#include "gameplay/CineMachineFreeLookerHolder.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/core/process.h"
#include "platform/scene/object.h"

class CameraManager : public plat::Component, public CameraViewRig {
public:
    using Callback = std::function<void()>;

    // The rig in charge: the first one whose references were validated.
    static inline plat::ProcessStatic<plat::Ref<CameraManager>> instance{};
    // The rig in charge; none raises the missing-reference error.
    static CameraManager& Rig() { return instance.get().checked(); }

    plat::Ref<plat::Camera> mainCamera;
    plat::Ref<plat::Object> cameraControllerPoint;  // what every view follows and looks at by default
    plat::Ref<plat::Object> player;
    plat::Blend camSideRotationBlend = plat::Blend::ease_in_out(1);
    plat::Blend camFocusTransitionBlend = plat::Blend::ease_in_out(0.5f);
    TransitionProperty transitionCamProperty;
    CineMachineFreeLookerHolder forwardCam, rightCam, leftCam, forwardFocusCam, rightFocusCam, leftFocusCam,
        transitionCam;
    CameraShakeProperty cameraShakeProperty;

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;
    void describe(plat::Methods& m) override;

    // ---- the calls the rest of a scene makes, on the rig in charge ----
    static void SwitchToCamera(CameraViewType view);
    static void SwitchToCamera(CameraViewType view, Callback onReached);
    static void SwitchToCamera(CameraViewType view, plat::Ref<plat::Object> target);
    static void SwitchToCamera(CameraViewType view, plat::Ref<plat::Object> target, Callback onReached);
    // A zero (or left out) value takes the shake settings' own.
    static void ShakeCamera();
    static void ShakeCamera(float duration);
    static void ShakeCamera(float duration, float amplitude);
    static void ShakeCamera(float duration, float amplitude, float frequency);
    static void CheckForNextTransitions();
    static void FocusOnPlayer();
    static CameraViewType CurrentCameraType();

    // A focus request: only the callback runs, at once.
    void AddToFocus(plat::Ref<plat::Object> target, bool stay, float customStayTime, Callback onReached);
    void OnTransitionCompletion();
    void OnDimensionalCamReached();

    // Finds the parts by their names, claims the rig and shows the forward view.
    void OnReferencesValidation() override;
    // Makes `holder` the live view, unless it already is.
    void VisualizeCameraHolder(CineMachineFreeLookerHolder& holder) override;
    // ---- what its views ask of it ----
    plat::Ref<plat::Object> ControlPoint() const override { return cameraControllerPoint; }
    CineMachineFreeLookerHolder& ViewOf(CameraViewType view) override { return HolderOf(view); }
    // Every holder of the rig, in the order the rig sets them up.
    std::vector<CineMachineFreeLookerHolder*> Holders();
    CineMachineFreeLookerHolder& TransitionCam2() { return _transitionCam2; }

    // ---- the authoring tool ----
    void CheckReferenceValidation();  // its values were edited
    void OnAddedOrReset();            // the component was added or reset
    void AssignPlayer();
    void UnassignPlayer();
    void ShowGameobjects() { _childrenHiddenInHierarchy = false; }
    void HideGameobjects() { _childrenHiddenInHierarchy = true; }
    bool _gameobjectsAreVisible() const { return object().child_count() > 0 && !_childrenHiddenInHierarchy; }
    // Copy the forward, right or left view's settings into a copy of a holder:
    // the caller's holder is left as it was.
    void CopyForwardCamProperties(CineMachineFreeLookerHolder holder);
    void CopyRightCamProperties(CineMachineFreeLookerHolder holder);
    void CopyLeftCamProperties(CineMachineFreeLookerHolder holder);

    // ---- what the rig is doing, for the scene and its tests ----
    bool IsShaking() const { return _isShaking; }
    bool IsTransiting() const { return _isTransiting; }
    float ShakeProgress() const { return _shakeTimerT; }
    std::size_t QueuedFocusCount() const { return _focusObjects.size(); }

private:
    void Switch_To_Camera(CameraViewType view, Callback onReached, plat::Ref<plat::Object> target);
    void Shake_Camera(float duration, float frequency, float amplitude);
    void CheckForNextTransition();
    void PerformTransition();
    void Focus_onPlayer();
    CineMachineFreeLookerHolder& HolderOf(CameraViewType view);
    void FollowPlayer();
    void StepShake(float dt);
    void SetShakeGains(float amplitude, float frequency);

    plat::Ref<plat::CameraBrain> _brainMainCam;
    bool _canFollowPlayer = false;
    bool _followPlayer = false;
    bool _isTransiting = false;
    bool _isShaking = false;
    CineMachineFreeLookerHolder _transitionCam2;
    CameraViewType _currentCameraViewType = CameraViewType::Forward;
    plat::Blend _returnWithBlend;
    plat::Ref<plat::FreeLookCamera> _cameraShaker;  // the camera whose middle-rig noise the shake drives
    float _shakeTimerT = 0;
    float _shakeTime = 0;
    float _shakeFrequency = 0;
    float _shakeAmplitude = 0;
    std::uint8_t _frameSkipper = 0;
    Callback _onDimensionalCamReached;
    FocusObject _currentFocusObject;
    std::vector<FocusObject> _focusObjects;
    bool _childrenHiddenInHierarchy = false;
};
