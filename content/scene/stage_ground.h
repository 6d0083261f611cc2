#pragma once
// The ground beside the road wears the colour of the stage being played: it is
// switched on once a level is built, when the level's stage is known.
#include "platform/scene/component.h"

namespace content::scene {

class StageGround : public plat::Component {
public:
    void on_enable() override;
};

}  // namespace content::scene
