#pragma once
// The EarlyTeen finale: the husband, the teacher and the outcome by band.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level07Ending : public KZ::Hypercasual::System::AbstractSingleton<Level07Ending> {
public:
    plat::Ref<plat::Object> endPoint, finishPoint;
    std::vector<plat::Ref<plat::Animator>> Groom;
    plat::Ref<plat::Animator> teacher;
    std::vector<plat::Ref<plat::Object>> particles;
    plat::Ref<plat::Object> EndingCamera;

    void AwakeBehaviour() override;
    void PlayEnding();
};
