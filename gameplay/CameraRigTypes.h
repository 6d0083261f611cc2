#pragma once
// The records of the orbit-camera rig: its views, how a free-look camera's orbit
// radii and height curve are derived, a focus request, the focus transition's
// blend and the camera shake's settings.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/camera/blend.h"
#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

enum class CameraViewType {
    Forward = 0,
    Right = 1,
    Left = 2,
    ForwardFocus = 3,
    RightFocus = 4,
    LeftFocus = 5,
    Transition = 6
};
enum class RigRadiusAdjustType { None = 0, AutoAdjust = 1, AllSame = 2 };
enum class HeightCurveType { Straight = 0, Curved = 1 };
enum class TransitionTimeType { ConstantTime = 0, DistanceBasedTime = 1 };

// A request to look at a point for a while.
struct FocusObject {
    plat::Ref<plat::Object> target;
    std::function<void()> onFocusReached;
    bool stay = false;         // keep looking until the next request
    float customStayTime = 0;  // 0: the transition settings' stay time

    void CamReached() const {
        if (onFocusReached) onFocusReached();
    }
};

// How the view travels to a focus camera and back.
struct TransitionProperty {
    plat::BlendStyle transitionEase = plat::BlendStyle::EaseInOut;
    TransitionTimeType transitionTimeType = TransitionTimeType::ConstantTime;
    float constantTime = 1;
    float distanceUnitTime = 0.1f;  // seconds per unit of distance
    float stayTime = 1;
    plat::Curve customTransitionEase = plat::Curve::ease_in_out();

    // The blend that moves the main camera, standing at `mainCamera`, to the
    // camera at `targetCamera`.
    plat::Blend CinemachineBlendDefinition(plat::Vec3 targetCamera, plat::Vec3 mainCamera) const;
};

struct CameraShakeProperty {
    std::string noiseSettings;  // the noise profile the shaken camera takes
    float frequency = 1;
    float amplitude = 1;
    float time = 0.5f;  // seconds
    // Frames a new shake waits before its gains move.
    static inline std::uint8_t frameSkipper = 1;
};
