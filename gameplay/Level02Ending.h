#pragma once
// The Wedding stage's ending. This header holds what the level's environment
// reaches: the stage fireworks and the stage's decoration animation. The ending
// itself comes with the stage endings.
#include "framework/System/AbstractSingleton.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level02Ending : public KZ::Hypercasual::System::AbstractSingleton<Level02Ending> {
public:
    plat::Ref<plat::Object> Firworks;          // the stage fireworks, shown by a Fireworks gate
    plat::Ref<plat::Animator> stageAnimation;  // int "Status": 1 good decor, 2 bad decor
    void AwakeBehaviour() override {}
    // The groom of the health band walks up; comes with the endings.
    void PlayGroom(int /*index*/) {}
};
