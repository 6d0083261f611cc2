/*
 * Blends control points with weights that add up to 1; t = 0 gives the first point, t = 1 the
 * last.
 */
#include "framework/Motion/BazzierCurves.h"

plat::Vec3 BazzierCurves::CalculateQuadraticBezierPoint(float t, plat::Vec3 p0, plat::Vec3 p1, plat::Vec3 p2) {
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25.
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

plat::Vec3 BazzierCurves::CalculateCubicBezierPoint(float t, plat::Vec3 p0, plat::Vec3 p1, plat::Vec3 p2,
                                                    plat::Vec3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}
