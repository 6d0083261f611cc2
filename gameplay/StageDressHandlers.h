#pragma once
// The outfit handlers of the later stages' models, one per change channel. Each
// shows the garment of its table that the gate names; the early teen's also
// remembers the shoes of the outfit she wears, which her roller skates hide.
#include "gameplay/CharacterHandler.h"

// A handler that does the plain swap on the channel `C`.
template <ObstacleDetection::Change ObstacleDetection::*C>
class PlainDressHandler : public CharacterHandler {
public:
    PlainDressHandler() : CharacterHandler(C) {}
};

class MaternityDressHandler : public PlainDressHandler<&ObstacleDetection::MaternityDressChanges> {};
class BabyDressHandler : public PlainDressHandler<&ObstacleDetection::BabyDressChanges> {};
class BabyMomDressHandler : public PlainDressHandler<&ObstacleDetection::BabyMomDressChanges> {};
class ToddlerDressHandler : public PlainDressHandler<&ObstacleDetection::ToddlerDressChanges> {};
class ToddlerMomDressHandler : public PlainDressHandler<&ObstacleDetection::ToddlerMomDressChanges> {};
class KidDressHandler : public PlainDressHandler<&ObstacleDetection::KidDressChanges> {};
class KidMomDressHandler : public PlainDressHandler<&ObstacleDetection::KidMomDressChanges> {};
class EarlyTeenMomDressHandler : public PlainDressHandler<&ObstacleDetection::EarlyTeenMomDressChanges> {};
class AdultDressHandler : public PlainDressHandler<&ObstacleDetection::AdultDressChanges> {};
class AdultMomDressHandler : public PlainDressHandler<&ObstacleDetection::AdultMomDressChanges> {};

// Hair swaps the plain way on the heroine's model.
class HairHandler : public PlainDressHandler<&ObstacleDetection::HairChanges> {};

class EarlyTeenDressHandler : public CharacterHandler {
public:
    // The shoes of the outfit worn now: its second child.
    plat::Ref<plat::Object> curShoes;

    EarlyTeenDressHandler() : CharacterHandler(&ObstacleDetection::EarlyTeenDressChanges) {}
    void OnChange(ObstacleName name) override;
    void describe(plat::Methods& m) override;
    // Shows or hides the shoes of the outfit worn now (bound in the scene).
    void SetupEarlyTeenShoes(bool status) { curShoes->set_active(status); }
};
