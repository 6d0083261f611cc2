#pragma once
// The Kid finale: the husband walks in beside the pair and the camera mount moves by band.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level06Ending : public KZ::Hypercasual::System::AbstractSingleton<Level06Ending> {
public:
    plat::Ref<plat::Object> endPoint, finishPoint;
    std::vector<plat::Ref<plat::Animator>> Groom;
    std::vector<plat::Ref<plat::Object>> particles;
    plat::Ref<plat::Animator> camera;
    plat::Ref<plat::Object> EndingCamera;

    void AwakeBehaviour() override {}
    void on_first_frame() override;
    void SetHusband();
    void SetHusband2();
    void MoveCamera();
    void PlayEnding();
};
