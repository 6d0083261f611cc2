#pragma once
// On the honeymoon couple model: starts its controller a moment after it is
// shown, and hands the runner the bed as its next target when the clip says so.
// It calls the runner, which walks the honeymoon with the staging of
// HoneymoonHandler; it is a unit of its own so that the staging stays below the run.
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class HoneymoonAnimation : public plat::Component {
public:
    plat::Ref<plat::Animator> couple;

    void on_enable() override { call_later("EnableAnimator", 0.1); }
    void describe(plat::Methods& m) override;
    void EnableAnimator() { couple->set_enabled(true); }
    void StartMoving();
};
