#pragma once
// The baby-angel reward's wings, halo and baby angels on the heroine. The run
// switches the angels off at the finish line; the reward itself (spawning the
// wings) belongs with the appearance handlers.
#include <vector>

#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

class WingHandler : public plat::Component {
public:
    // The reward was taken in the current level (read by the Maternity finale).
    static inline plat::ProcessStatic<bool> isPicked{false};
    bool isSpawnBaby = false;
    plat::Ref<plat::Object> leftBabyAngel, rightBabyAngel;
    std::vector<plat::Ref<plat::Object>> babysAngle;

    void on_first_frame() override { isPicked = false; }
    void DisableWings();
};
