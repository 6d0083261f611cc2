#pragma once
// The heroine's make-over items and rides. The run switches the stage's ride off
// at the finish line; putting items on belongs with the appearance handlers.
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

class MakeOverHandler : public plat::Component {
public:
    // The ride objects remembered when each ride was taken.
    plat::Ref<plat::Object> seagway, babyCart, racingCar, scooty, rollerSkates, skateboard;
    // The early teen's shoes, hidden while she rides her skates.
    plat::Ref<plat::Object> teenShoes;

    void TurnOffSeagway() { Hide(seagway); }
    void TurnOffBabyCart() { Hide(babyCart); }
    void TurnOffRacingCar() { Hide(racingCar); }
    void TurnOffScooter() { Hide(scooty); }
    void TurnOffSkateboard() { Hide(skateboard); }
    void TurnOffRollerSkates() {
        if (!rollerSkates) return;
        rollerSkates->set_active(false);
        teenShoes->set_active(true);
    }

private:
    static void Hide(const plat::Ref<plat::Object>& o) {
        if (o) o->set_active(false);
    }
};
