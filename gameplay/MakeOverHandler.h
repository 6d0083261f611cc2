#pragma once
// The heroine's make-over items and rides, on her root where the contact
// dispatcher finds it. Every row of the gate's name is applied, in table order:
// flowers and head pieces replace the one of their slot, a head piece changes
// health itself, a ride starts its animation, the dirt of a trash bin stays until
// the next item of another name. The finish line takes the stage's ride away.
#include "gameplay/CharacterHandler.h"

class MakeOverHandler : public CharacterHandler {
public:
    // What each slot shows now; empty until its first item.
    plat::Ref<plat::Object> trashparticle, flower, headPiece;
    plat::Ref<plat::Object> seagway, babyCart, racingCar, scooty, rollerSkates, skateboard;

    MakeOverHandler() : CharacterHandler(&DispatchChannels::MakeOverChanges) {}
    void OnChange(ObstacleName name) override;
    void describe(plat::Methods& m) override;

    void TurnOffSeagway() { Hide(seagway); }
    void TurnOffBabyCart() { Hide(babyCart); }
    void TurnOffRacingCar() { Hide(racingCar); }
    void TurnOffScooter() { Hide(scooty); }
    void TurnOffSkateboard() { Hide(skateboard); }
    // The early teen's shoes come back with her feet off the skates.
    void TurnOffRollerSkates();
    void TurnOffTrashParticle(int) { Hide(trashparticle); }

private:
    static void Hide(const plat::Ref<plat::Object>& o) {
        if (o) o->set_active(false);
    }
    void Apply(ObstacleName name, const plat::Ref<plat::Object>& obj);
};
