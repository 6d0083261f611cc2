#pragma once
// A row of cash piles that sways sideways between two markers for ever, each
// pile turning half around and back as it goes; the piles start one after
// another, the last of the row first. Every leg is a linear tween in game time
// that starts the next one when it completes; the sideways and the turning
// cycles run apart. The markers are read afresh at the start of every leg.
#include <functional>
#include <vector>

#include "platform/scene/object.h"
#include "platform/tween/tweens.h"

class LevelCashMovment : public plat::Component {
public:
    std::vector<plat::Ref<plat::Object>> cashPiles;
    plat::Ref<plat::Object> leftPoint, rightPoint;  // their world x are the ends of the sway
    float movementSpeed = 0;                        // seconds per leg of the sway
    float rotationSpeed = 0;                        // seconds per half-turn
    float delayTime = 0;                            // between the starts of neighbouring piles; 0 once started

    void on_first_frame() override { Move(); }

    void Move();
    void MoveRight(plat::Object& pile);
    void MoveLeft(plat::Object& pile);
    void RotateRight(plat::Object& pile);
    void RotateLeft(plat::Object& pile);

    using Leg = void (LevelCashMovment::*)(plat::Object&);

private:
    // One leg, to a marker's x (read when the leg is made) or to a facing, that starts the next leg.
    plat::TweenHandle SwayTo(plat::Object& pile, const plat::Ref<plat::Object>& marker, Leg next);
    plat::TweenHandle TurnTo(plat::Object& pile, plat::Vec3 euler, Leg next);
};
