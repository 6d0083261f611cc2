#pragma once
// Turns its object slowly about the vertical, as the coins on the track do, so
// that they catch the light. A look only: nothing reads the turn.
#include "platform/scene/component.h"

namespace content {

class Turntable : public plat::Component {
public:
    float degrees_per_second = 90;

    void on_frame() override;
};

}  // namespace content
