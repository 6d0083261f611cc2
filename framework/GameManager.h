#pragma once
// The game root: registered once per process, kept across scene reloads, and
// the way the fail panel's replay reloads the one game scene.
#include "framework/System/AbstractSingleton.h"

class GameManager : public KZ::Hypercasual::System::AbstractSingleton<GameManager> {
public:
    // Detaches to the scene root (only roots can be kept) and survives reloads.
    void AwakeBehaviour() override;
    // Reloads scene 0 at the end of the frame; the level counter is not touched.
    void LoadLevel();

    void describe(plat::Methods& m) override;
};
