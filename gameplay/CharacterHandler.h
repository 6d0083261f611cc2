#pragma once
// The base of every handler that dresses a character model: a table that pairs
// gate names with the object each one shows, and the object shown now. A handler
// listens to one change channel of the contact dispatcher while it is enabled, so
// a handler on a hidden stage model misses whatever happens meanwhile.
#include <vector>

#include "gameplay/DispatchChannels.h"
#include "levelgen/LevelEnums.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

// One row of an outfit table: the gate that selects it and what it shows.
struct CharacterStuff {
    KZ::Hypercasual::LevelGenerator::ObstacleName name = KZ::Hypercasual::LevelGenerator::ObstacleName::None;
    plat::Ref<plat::Object> Obj;
};

class CharacterHandler : public plat::Component {
public:
    using ObstacleName = KZ::Hypercasual::LevelGenerator::ObstacleName;
    using Channel = DispatchChannels::Change DispatchChannels::*;

    plat::Ref<plat::Object> currentObj;  // shown now; the scene sets the start garment
    std::vector<CharacterStuff> _stuff;

    void on_enable() override;
    void on_disable() override;
    // The plain swap: hide what is shown, show the first row of `name`. A name
    // without a row leaves nothing shown.
    virtual void OnChange(ObstacleName name);

protected:
    explicit CharacterHandler(Channel channel) : channel_(channel) {}
    // The first row of `name`, or none.
    const CharacterStuff* Find(ObstacleName name) const;
    // A handler the scene gave no start garment has nothing to hide on its first swap.
    void HideCurrent();

private:
    // The one callback the channel holds for this handler; it reaches the override.
    void Changed(ObstacleName name) { OnChange(name); }

    Channel channel_;
    plat::Connection subscription_;  // while enabled
};
