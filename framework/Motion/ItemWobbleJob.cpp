#include "framework/Motion/ItemWobbleJob.h"

#include <algorithm>
#include <cstddef>

namespace {

// To approach a target by 5% is to close a twentieth of the gap.
void Approach(float& value, float target) { value += (target - value) * 0.05f; }

// Euler readings come in 0..360; the swing-out scales the signed angle.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// How far item `index` leans: its height in the stack, capped at 100.
float Lean(int index) { return static_cast<float>(std::clamp(index, 0, 100)); }

}  // namespace

WobbleObject& ItemWobbleJob::at(int index) const { return wobbleObjectsJobArray[static_cast<std::size_t>(index)]; }

void ItemWobbleJob::Execute(int index) const {
    if (isWobbling) {
        if (isStopTilting)
            StopTilt(index);
        else if (isBackTilting)
            BackTilt(index);
        else
            TiltHoldings(isClockWise, index);
    }
    // An item settles onto the stack whether or not the stack wobbles.
    YAdjustment(index);
}

plat::JobHandle ItemWobbleJob::Schedule(plat::Jobs& jobs, int batch) const {
    const ItemWobbleJob job = *this;
    return jobs.parallel_for(static_cast<int>(wobbleObjectsJobArray.size()), batch,
                             [job](int index) { job.Execute(index); });
}

void ItemWobbleJob::TiltHoldings(bool clockWise, int index) const {
    WobbleObject& w = at(index);
    const float d = clockWise ? -1.0f : 1.0f;
    const float m = Lean(index);
    const float reach = static_cast<float>(index) / 20 * 0.05f * m;
    Approach(w.localPos.x, d * reach);
    Approach(w.localPos.z, -reach);
    Approach(w.localRot.x, -0.6f * m);
    Approach(w.localRot.y, 0);
    Approach(w.localRot.z, -0.7f * d * m);
    w.t = 0;
}

void ItemWobbleJob::BackTilt(int index) const {
    WobbleObject& w = at(index);
    const float m = Lean(index);
    Approach(w.localPos.x, 0);
    Approach(w.localPos.z, -(static_cast<float>(index) / 20 * 0.05f * m));
    Approach(w.localRot.x, -0.7f * m);
    Approach(w.localRot.y, 0);
    Approach(w.localRot.z, 0);
    w.t = 0;
}

void ItemWobbleJob::StopTilt(int index) const {
    WobbleObject& w = at(index);
    if (w.t >= 1) return;
    const float c = itemsSwingStopCurve->evaluate(w.t);
    w.localPos.x = w.point1.x * c;
    w.localPos.z = w.point1.z * c;
    w.localRot.x = Signed(w.point2.x) * c;
    w.localRot.z = Signed(w.point2.z) * c;
    w.t = std::min(w.t + 0.02f, 1.0f);
}

void ItemWobbleJob::YAdjustment(int index) const {
    WobbleObject& w = at(index);
    if (w.isRemoved) {
        w.isRemoved = false;
        w.yt = 0;
    }
    if (w.yt >= 1) return;
    // One unit of single precision below 0.2, so the settling takes six steps, not five.
    const float step = 1.0f - 0.8f;
    w.yt = std::min(w.yt + step, 1.0f);
    w.localPos.y = w.initialY + (w.Y - w.initialY) * w.yt;
}
