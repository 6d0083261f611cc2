#pragma once
// The baby-angel reward: after an earned ad the heroine model of the stage gets
// angel wings and a halo, and two baby angels fly in beside her (spawned to
// follow her, or the scene's own angels shown). The pick is remembered for the
// level, so the Maternity ending can show wings too; the finish line sends the
// angels away, while the wings and halo stay through the ending.
#include <vector>

#include "gameplay/DispatchChannels.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

// Where one heroine model wears the wings and the halo.
struct Wings {
    plat::Ref<plat::Object> wingPoint;
    plat::Ref<plat::Object> haloPoint;
};

class WingHandler : public plat::Component {
public:
    // The reward was taken in the current level (read by the Maternity finale).
    static inline plat::ProcessStatic<bool> isPicked{false};

    // One row per heroine model in the order of the life stages, the honeymoon heroine's last.
    std::vector<Wings> wings;
    bool isSpawnBaby = false;
    std::vector<plat::Ref<plat::Object>> babysAngle;  // the scene's angels, without spawning
    plat::Template babyAngles;                        // the angel to spawn, with its BabyAngelFollow
    plat::Template wing;
    plat::Template halo;
    plat::Ref<plat::Object> leftBabyTarget, rightBabyTarget;
    plat::Ref<plat::Object> currentWing, currentHalo;
    plat::Ref<plat::Object> leftBabyAngel, rightBabyAngel;

    void on_enable() override;
    void on_disable() override;
    void on_first_frame() override { isPicked = false; }
    void DisableWings();

private:
    void Rewarded(KZ::Hypercasual::LevelGenerator::ObstacleName obstacleName);
    // The row of the heroine model worn now.
    Wings& Row();
    plat::Ref<plat::Object> SpawnAngel(const plat::Ref<plat::Object>& follow, bool bluePants);

    plat::Connection subscription_;  // while enabled
};
