#pragma once
// Drives the animation controllers of the heroine ("the mother") and, from the
// Baby level on, of her child: which models a stage uses, the run start, the
// walk-style blend, outfit spins, stumbles, the honeymoon model swap and the
// ending poses. The models, the parameter ids and the rides, which the rest of
// the run shares, are its StageModels part.
#include "gameplay/StageModels.h"
#include "levelgen/Level.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/renderer.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"

class AnimationHandler : public StageModels {
public:
    using LevelType = KZ::Hypercasual::LevelGenerator::LevelType;
    using ObstacleName = KZ::Hypercasual::LevelGenerator::ObstacleName;

    // The models, the mother type, the parameter ids and the rides are StageModels'.
    plat::Ref<plat::SkinnedMesh> babyFace;  // blend shape 0: the sad face of the bad walk
    plat::Ref<plat::ParticleSystem> statusDownParticle;
    float speedSwitchTimer = 0;  // seconds of one walk-style blend
    bool switchSpeed = false;
    float prevSpeedValue = 0;
    float speedSwitchT = 0;

    // One per process: the walk style being shown or blended to.
    static inline plat::ProcessStatic<float> curspeedValue{0.0f};

    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

    void PlayGame();
    void SetWalk(int value, bool fromStart);
    void SetSpin(int value);
    void PlayStumble(ObstacleName name);
    void PlayFinalEnding();
    void TurnOffNoramlWomenForHoneymoon();
    void SwitchToPregnant();
    void ClosePregnantWomen();

private:
    void OnLevelUpdated(const KZ::Hypercasual::LevelGenerator::Level& level);
    void FinishReached();
    void SetMovementOnBoth(float value);

    plat::Connections subscriptions_;  // while enabled
};
