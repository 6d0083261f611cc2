/*
 * Builds a focus transition's blend, with a fixed duration or one that grows with distance: 20
 * units at 0.1 take 2 seconds.
 */
#include "gameplay/CameraRigTypes.h"

plat::Blend TransitionProperty::CinemachineBlendDefinition(plat::Vec3 targetCamera, plat::Vec3 mainCamera) const {
    const float seconds = transitionTimeType == TransitionTimeType::ConstantTime
                              ? constantTime
                              : distanceUnitTime * plat::distance(mainCamera, targetCamera);
    // The lambda captures a copy of the curve, so the blend does not depend on this record's
    // lifetime.
    const plat::Curve curve = customTransitionEase;
    return {transitionEase, seconds, [curve](float t) { return curve.evaluate(t); }};
}
