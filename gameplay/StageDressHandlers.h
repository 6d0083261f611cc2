#pragma once
// The outfit handlers of the later stages' models, one per change channel. Each
// shows the garment of its table that the gate names; the early teen's also
// remembers the shoes of the outfit she wears, which her roller skates hide.
#include "gameplay/CharacterHandler.h"

// A handler that does the plain swap on the channel `C`.
template <DispatchChannels::Change DispatchChannels::*C>
class PlainDressHandler : public CharacterHandler {
public:
    PlainDressHandler() : CharacterHandler(C) {}
};

class MaternityDressHandler : public PlainDressHandler<&DispatchChannels::MaternityDressChanges> {};
class BabyDressHandler : public PlainDressHandler<&DispatchChannels::BabyDressChanges> {};
class BabyMomDressHandler : public PlainDressHandler<&DispatchChannels::BabyMomDressChanges> {};
class ToddlerDressHandler : public PlainDressHandler<&DispatchChannels::ToddlerDressChanges> {};
class ToddlerMomDressHandler : public PlainDressHandler<&DispatchChannels::ToddlerMomDressChanges> {};
class KidDressHandler : public PlainDressHandler<&DispatchChannels::KidDressChanges> {};
class KidMomDressHandler : public PlainDressHandler<&DispatchChannels::KidMomDressChanges> {};
class EarlyTeenMomDressHandler : public PlainDressHandler<&DispatchChannels::EarlyTeenMomDressChanges> {};
class AdultDressHandler : public PlainDressHandler<&DispatchChannels::AdultDressChanges> {};
class AdultMomDressHandler : public PlainDressHandler<&DispatchChannels::AdultMomDressChanges> {};

// Hair swaps the plain way on the heroine's model.
class HairHandler : public PlainDressHandler<&DispatchChannels::HairChanges> {};

class EarlyTeenDressHandler : public CharacterHandler {
public:
    // The shoes of the outfit worn now: its second child.
    plat::Ref<plat::Object> curShoes;

    EarlyTeenDressHandler() : CharacterHandler(&DispatchChannels::EarlyTeenDressChanges) {}
    void OnChange(ObstacleName name) override;
    void describe(plat::Methods& m) override;
    // Shows or hides the shoes of the outfit worn now (bound in the scene).
    void SetupEarlyTeenShoes(bool status) { curShoes->set_active(status); }
};
