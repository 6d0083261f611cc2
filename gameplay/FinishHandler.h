#pragma once
// Marks the end of the track; the gameplay panel aims its progress bar at it.
#include "framework/System/AbstractSingleton.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class FinishHandler : public KZ::Hypercasual::System::AbstractSingleton<FinishHandler> {
public:
    plat::Ref<plat::Object> EndPoint;

    void AwakeBehaviour() override {}
};
