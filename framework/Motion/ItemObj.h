#pragma once
// One queued move of the item-motion service, as a plain record the step job can
// work on from any thread, and the job that steps every move once a frame.
#include <span>

#include "platform/core/curve.h"
#include "platform/core/math.h"

struct BezierJob;

struct ItemObj {
    plat::Vec3 startingPosition;  // where the object stood when queued (local or world, per localMove)
    plat::Vec3 midPoint;          // control point of the arc
    plat::Vec3 endingPosition;    // x and z follow the stack holder every frame
    plat::Vec3 targetPos;         // where the latest step put the object
    float timer = 0;              // seconds moved so far
    float duration = 0;
    float delay = 0;
    float delayedTimer = 0;  // seconds waited so far
    float _normalizedT = 0;  // progress at the start of the latest step; 1 or more is finished
    bool localMove = false;
    bool linearMove = false;

    bool isAnimating() const { return _normalizedT < 1; }

    // One frame of this move, at `index` of the job's lists.
    void UpdateIteration(int index, const BezierJob& job);
};

// Steps every queued move. Each step reads only the frame's delta and the time
// curve, and writes only its own index of the two lists, so the steps can run on
// any threads in any order.
struct BezierJob {
    std::span<ItemObj> JobItemsArray;  // the service's working records
    std::span<ItemObj> itemObjs;       // the copies the main thread places objects from
    float deltaTime = 0;
    const plat::Curve* moveTimeCurve = nullptr;

    void Execute(int index) const;
};
