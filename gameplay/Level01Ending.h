#pragma once
// The Dating finale: the building whose floors rise during the run, the three
// boyfriends and the heroine's final spot per floor.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level01Ending : public KZ::Hypercasual::System::AbstractSingleton<Level01Ending> {
public:
    std::vector<plat::Ref<plat::Object>> level01Floor;
    std::vector<plat::Ref<plat::Object>> level01PlayerPosition;
    int currentFloor = 0;
    float moveTimer = 0.25f;
    plat::Ref<plat::Animator> builder;
    plat::Ref<plat::Animator> richBoy;
    plat::Ref<plat::Object> endPoint;
    plat::Ref<plat::Object> richBoyParticle, builderParticle, hobboParticle;
    int floorNo = 0;

    void AwakeBehaviour() override {}
    void ScaleFloor(bool show);
    void PlayHobboAction();
    void PlayBuilderAction();
    void PlayRichAction();
};
