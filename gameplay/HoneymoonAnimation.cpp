/*
 * Registers by name the method that call_later starts and the one that hands the walk on to
 * MovementController.
 */
#include "gameplay/HoneymoonAnimation.h"

#include "gameplay/MovementController.h"
#include "platform/scene/methods.h"

void HoneymoonAnimation::describe(plat::Methods& m) {
    m.method("EnableAnimator", &HoneymoonAnimation::EnableAnimator);
    m.method("StartMoving", &HoneymoonAnimation::StartMoving);
}

void HoneymoonAnimation::StartMoving() { MovementController::Instance()->StartMovementTowardHoneymoonBed(); }
