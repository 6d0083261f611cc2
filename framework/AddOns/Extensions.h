#pragma once
// Small helpers over scene objects: pop-up and pop-down scale animations through
// the tween service (default ease, game time), camera-view tests and screen
// placement through the main camera, random picks, child access, the
// authoring-environment flag and the forwards to the item-motion service.
//
// Helpers other than PopUp/PopUpY need a live object (and the camera helpers a
// main camera); a missing one raises the engine's missing-reference error in the
// caller.
#include <functional>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

namespace AddOns {

class Extensions {
public:
    using Action = std::function<void()>;

    // Uniform pop-up to scalingFact times the resting scale over `time` after
    // `delay`, then back to the resting scale over a fifth of `time`. While the
    // splash screen loads it snaps to (1,1,1) and completes before returning.
    static void PopUp(plat::Ref<plat::Object> objTrans, float scalingFact, float time, float delay, bool keepOrigScale,
                      bool startFromZero, Action completed = {});
    // The same on the height axis; it settles back over the full `time`.
    static void PopUpY(plat::Ref<plat::Object> objTrans, float scalingFact, float time, float delay, bool keepOrigScale,
                       bool startFromZero, Action completed = {});
    // Swells to upScalingFact times its scale, then shrinks to nothing.
    static void PopDown(plat::Ref<plat::Object> objTrans, float upScalingFact, float time, float delay,
                        bool destroyOnDown, bool disableOnDown, Action completed = {});
    static void SimplePopUp(plat::Ref<plat::Object> t, float scaleAffect, float scaleDuration, float delay);

    // Puts a screen-space UI element's world position on the screen point of `locPos`.
    static void SetWorldToCanvas(plat::Ref<plat::Object> rectToSet, plat::Vec3 locPos);
    // In front of the main camera and inside its viewport: 0 <= x < 1, 0 <= y < 1.
    static bool InCameraView(plat::Ref<plat::Object> t);
    static bool InCameraView(plat::Vec3 pos);

    static float RandomInVector2(plat::Vec2 vector2);   // x..y, both included
    static int RandomIntInVector2(plat::Vec2 vector2);  // trunc(x)..trunc(y), both included
    static plat::Ref<plat::Object> GetFirstChild(plat::Ref<plat::Object> parent);
    static plat::Ref<plat::Object> GetLastChild(plat::Ref<plat::Object> parent);
    static void BeUnderGround(plat::Ref<plat::Object> T);  // local position (0, -3.5, 0)
    // A point on the ground plane at a random angle (1..360°) and distance.
    static plat::Vec3 GetRandomInDonut(float minRadius, float maxRadius);

    // True only when running inside the authoring environment; false in the device build.
    static bool InAuthoringEnvironment();

    // Forwards to the scene's item-motion service (MovementHandler), arguments
    // unchanged; with no service in the scene they raise the missing-reference
    // error in the caller. The arc rises `height` above the midpoint; LinearMove
    // takes the straight, eased line instead.
    static void BezierMove(plat::Ref<plat::Object> objectTrans, plat::Vec3 toPosition, plat::Ref<plat::Object> stack,
                           float time, float delay, Action onComplete, bool localMove, float height);
    static void LinearMove(plat::Ref<plat::Object> objectTrans, plat::Vec3 toPosition, plat::Ref<plat::Object> stack,
                           float time, float delay, Action onComplete, bool localMove, float height);
    static void VerticalCurveMovement(plat::Ref<plat::Object> objectTrans, plat::Vec3 toPosition, float invertedPeak,
                                      float time, float delay, bool localMove, float scatter, Action onComplete);
};

}  // namespace AddOns
