#include "framework/Motion/ItemObj.h"

#include <cstddef>

#include "framework/Motion/BazzierCurves.h"

void ItemObj::UpdateIteration(int index, const BezierJob& job) {
    if (delayedTimer >= delay && _normalizedT < 1) {
        // Progress is taken before the timer moves, so the first moving frame shows
        // the start. A move of no length is over at once rather than 0/0.
        const float t = duration > 0 ? timer / duration : 1.0f;
        _normalizedT = t;
        timer += job.deltaTime;
        if (linearMove) {
            const float g = plat::clamp01(job.moveTimeCurve->evaluate(t));
            targetPos = startingPosition + (endingPosition - startingPosition) * g;
        } else {
            targetPos = BazzierCurves::CalculateQuadraticBezierPoint(t, startingPosition, midPoint, endingPosition);
        }
        job.itemObjs[static_cast<std::size_t>(index)] = *this;
    }
    // The delay counts only until the move starts.
    if (timer <= 0) delayedTimer += job.deltaTime;
}

void BezierJob::Execute(int index) const {
    ItemObj item = JobItemsArray[static_cast<std::size_t>(index)];
    item.UpdateIteration(index, *this);
    JobItemsArray[static_cast<std::size_t>(index)] = item;
}
