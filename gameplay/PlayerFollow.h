#pragma once
// Keeps its object level with the heroine along the track (z only), after she has moved.
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

class PlayerFollow : public plat::Component {
public:
    plat::Ref<plat::Object> target;
    float zOffset = 0;

    void on_first_frame() override;
    void on_after_frame() override;
};
