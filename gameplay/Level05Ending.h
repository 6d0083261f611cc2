#pragma once
// The Toddler finale: the husband of the Dating choice and the other toddlers.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level05Ending : public KZ::Hypercasual::System::AbstractSingleton<Level05Ending> {
public:
    plat::Ref<plat::Object> endPoint, finishPoint;
    std::vector<plat::Ref<plat::Animator>> husband;
    std::vector<plat::Ref<plat::Animator>> toddlers;
    std::vector<plat::Ref<plat::Object>> particle;

    void AwakeBehaviour() override {}
    void on_first_frame() override;
    void PlayEnding();
};
