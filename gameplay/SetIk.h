#pragma once
// Pins both hands of a model to two target points in the animation's IK pass
// while the model is holding something (a scene value); with free hands every
// hand goal's weight is 0.
#include "platform/anim/animator.h"
#include "platform/core/process.h"
#include "platform/scene/object.h"

class SetIk : public plat::Component {
public:
    // The last one created; nothing reads it.
    static inline plat::ProcessStatic<plat::Ref<SetIk>> PlayerIk{};

    plat::Ref<plat::Animator> anim;
    plat::Ref<plat::Object> leftHandIk, rightHandIk;
    bool isHolding = false;

    void on_create() override { PlayerIk = plat::Ref<SetIk>(this); }
    void on_ik_pass(int layer) override;
};
