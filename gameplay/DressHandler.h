#pragma once
// The heroine's dress in the Dating and Wedding levels. The leg variants belong
// to the ShoeHandler on the same object: a change takes the old dress's legs off
// and puts on the new dress's legs for the shoe she wears.
#include "gameplay/CharacterHandler.h"
#include "gameplay/ShoeHandler.h"

class DressHandler : public CharacterHandler, public WornDress {
public:
    DressHandler() : CharacterHandler(&DispatchChannels::DressChanges) {}
    void OnChange(ObstacleName name) override;
    const plat::Ref<plat::Object>& Dress() const override { return currentObj; }
};
