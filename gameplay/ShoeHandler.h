#pragma once
// The heroine's shoes in the Dating and Wedding levels, and the leg model that
// goes with them: every dress has legs posed for high heels and legs posed for
// flat shoes. The two dating shoes change the legs at once; any other shoe only
// at the next dress change, which picks the legs by the shoe's kind.
#include <vector>

#include "gameplay/CharacterHandler.h"

// What the shoes ask of the dress handler beside them (DressHandler): the dress worn now.
class WornDress {
public:
    virtual const plat::Ref<plat::Object>& Dress() const = 0;

protected:
    ~WornDress() = default;
};

// The leg variants of one dress and the shoes that take each.
struct LegHandler {
    plat::Ref<plat::Object> dress;
    plat::Ref<plat::Object> highHeelLeg;
    plat::Ref<plat::Object> flatLeg;
    std::vector<plat::Ref<plat::Object>> highHeelShoe;
    std::vector<plat::Ref<plat::Object>> flatShoe;
};

class ShoeHandler : public CharacterHandler {
public:
    std::vector<LegHandler> legHandler;

    ShoeHandler() : CharacterHandler(&DispatchChannels::ShoeChanges) {}
    void OnChange(ObstacleName name) override;
    // Both leg variants of `dress` off (before a dress change).
    void TurnOffLeg(const plat::Ref<plat::Object>& dress);
    // The legs of `dress` that fit the shoe shown now; with no row deciding, the legs stay as they are.
    void FindLegForDress(const plat::Ref<plat::Object>& dress);

private:
    void FindLegFromShoe(ObstacleName shoeType);
};
