// The rig's player follow and its camera shake: a noise envelope on the live
// view's middle rig that rises for the first half of the shake and falls for the
// second.
#include <algorithm>

#include "framework/AddOns/Debugger.h"
#include "gameplay/CameraManager.h"
#include "platform/scene/engine.h"

using AddOns::Debugger;

void CameraManager::ShakeCamera() { Rig().Shake_Camera(0, 0, 0); }
void CameraManager::ShakeCamera(float duration) { Rig().Shake_Camera(duration, 0, 0); }
void CameraManager::ShakeCamera(float duration, float amplitude) { Rig().Shake_Camera(duration, 0, amplitude); }
void CameraManager::ShakeCamera(float duration, float amplitude, float frequency) {
    Rig().Shake_Camera(duration, frequency, amplitude);
}

void CameraManager::on_frame() {
    FollowPlayer();
    if (_isShaking) StepShake(static_cast<float>(engine().time().delta()));
}

void CameraManager::FollowPlayer() {
    if (_canFollowPlayer && _followPlayer && player) cameraControllerPoint->set_position(player->position());
}

void CameraManager::SetShakeGains(float amplitude, float frequency) {
    if (plat::FreeLookCamera* cam = _cameraShaker.get())
        if (auto& noise = cam->middle_rig().noise) {
            noise->amplitude_gain = amplitude;
            noise->frequency_gain = frequency;
        }
}

void CameraManager::StepShake(float dt) {
    if (_frameSkipper > 0) {
        --_frameSkipper;
        return;
    }
    // A shaken camera that has gone (or lost its noise) has nothing left to shake.
    const bool shakerGone = !_cameraShaker || !_cameraShaker->middle_rig().noise;
    if (_shakeTimerT >= 1 || shakerGone) {
        _isShaking = false;
        SetShakeGains(0, 0);
        _shakeTimerT = 0;
        return;
    }
    // A shake of no length is over at its first step (and 0/0 at time scale 0 is no progress).
    _shakeTimerT += _shakeTime > 0 ? dt / _shakeTime : 1.0f;
    const float a = std::clamp(_shakeTimerT, 0.0f, 1.0f);
    // Rising until half way, falling after: the gains meet at the peak.
    const float envelope = a <= 0.5f ? a : 1 - a;
    SetShakeGains(_shakeAmplitude * envelope, _shakeFrequency * envelope);
}

void CameraManager::Shake_Camera(float duration, float frequency, float amplitude) {
    if (_isShaking) Debugger::LogError("Cannot shake cam as it's already being shaken");
    SetShakeGains(0, 0);
    _cameraShaker.reset();
    plat::Ref<plat::FreeLookCamera> cam = HolderOf(_currentCameraViewType).cineMachineFreeLooker;
    if (!cam || !cam->middle_rig().noise) {
        Debugger::LogInfo("null");
        return;
    }
    _cameraShaker = cam;
    _cameraShaker->middle_rig().noise->profile = cameraShakeProperty.noiseSettings;
    _frameSkipper = CameraShakeProperty::frameSkipper;
    _shakeTime = duration > 0 ? duration : cameraShakeProperty.time;
    _shakeAmplitude = amplitude > 0 ? amplitude : cameraShakeProperty.amplitude;
    _shakeFrequency = frequency > 0 ? frequency : cameraShakeProperty.frequency;
    // The progress of a shake that is cut short carries over to the new one.
    _isShaking = true;
}
