#pragma once
// A stand-alone forward mover: every physics step its object moves along its forward direction.
#include "platform/scene/component.h"

class PlayerMovementManager : public plat::Component {
public:
    float playerSpeed = 20;

    void on_physics_step() override;
};
