#pragma once
// Alternates a model between its two idle clips: each idle clip ends with an
// animation event that flips the controller's "IdleIndex" between 0 and 1.
#include "platform/anim/animator.h"
#include "platform/scene/object.h"

class PlayerIdleHandler : public plat::Component {
public:
    int idleIndex = 0;  // the idle variant playing now
    plat::Ref<plat::Animator> anim;

    void on_enable() override { anim = plat::Ref<plat::Animator>(object().get<plat::Animator>()); }
    void describe(plat::Methods& m) override { m.method("IdleComplete", &PlayerIdleHandler::IdleComplete); }

    void IdleComplete();
};
