#pragma once
// A baby angel of the baby-angel reward: flies beside the heroine, trailing its
// point without a lateral limit. Its pants tell the left angel from the right one.
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

class BabyAngelFollow : public plat::Component {
public:
    plat::Ref<plat::Object> target;
    float followXSpeed = 1;
    float followZSpeed = 5;
    plat::Ref<plat::Object> greenPants, bluePants;

    void on_frame() override;
};
