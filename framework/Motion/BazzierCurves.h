#pragma once
// Points on Bezier curves for the item-motion service. The parameter is not
// clamped: callers that must not overshoot stop at 1 themselves.
#include "platform/core/math.h"

class BazzierCurves {
public:
    // (1-t)²·p0 + 2(1-t)t·p1 + t²·p2
    static plat::Vec3 CalculateQuadraticBezierPoint(float t, plat::Vec3 p0, plat::Vec3 p1, plat::Vec3 p2);
    // (1-t)³·p0 + 3(1-t)²t·p1 + 3(1-t)t²·p2 + t³·p3
    static plat::Vec3 CalculateCubicBezierPoint(float t, plat::Vec3 p0, plat::Vec3 p1, plat::Vec3 p2, plat::Vec3 p3);
};
