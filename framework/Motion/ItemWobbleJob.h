#pragma once
// The lean, swing-out and height settling of a carried stack of items, one
// record per item, stepped as one parallel-for job. Item i of the stack leans
// further the higher it sits (up to item 100). All rates are per step and all
// arithmetic is single precision, so inline and parallel runs agree bit for bit.
// The lean and the swing-out move only a wobbling stack; the height settles in
// every step.
//
// The caller fills the records (where each item stands, what it settles to) and
// sets the flags; the game itself has no such caller yet.
#include <span>

#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/jobs/jobs.h"

struct WobbleObject {
    plat::Vec3 localPos;
    plat::Vec3 localRot;     // Euler angles, degrees
    plat::Vec3 point1;       // position when the swing-out began
    plat::Vec3 point2;       // rotation when the swing-out began
    float initialY = 0;      // height the item settles from
    float Y = 0;             // height it settles to
    bool isRemoved = false;  // restart the settling
    float t = 0;             // swing-out progress 0..1
    float yt = 0;            // settling progress 0..1
};

struct ItemWobbleJob {
    std::span<WobbleObject> wobbleObjectsJobArray;
    bool isClockWise = false;
    bool isBackTilting = false;
    bool isStopTilting = false;
    bool isWobbling = false;
    const plat::Curve* itemsSwingStopCurve = nullptr;

    // One step of item `index`.
    void Execute(int index) const;
    // Every item of the stack, on the engine's job service.
    plat::JobHandle Schedule(plat::Jobs& jobs, int batch) const;

    void TiltHoldings(bool isClockWise, int index) const;
    void BackTilt(int index) const;
    void StopTilt(int index) const;
    void YAdjustment(int index) const;

private:
    WobbleObject& at(int index) const;
};
