#pragma once
// The Kid stage's ending. This header holds what the camera direction shows:
// the ending's own camera; the ending itself comes with the endings.
#include "framework/System/AbstractSingleton.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class Level06Ending : public KZ::Hypercasual::System::AbstractSingleton<Level06Ending> {
public:
    plat::Ref<plat::Object> EndingCamera;  // a virtual camera, authored hidden
    void AwakeBehaviour() override {}
};
