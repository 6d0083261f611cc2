#pragma once
// The heroine's one stat, health (0..100) for the current level: every change from
// gates, obstacles, outfit spins and the health card goes through here, with its
// sound, pulse, particle, badge, health bar, walk style and fan reaction. It also
// answers the Dating level's floor questions.
#include <vector>

#include "framework/System/AbstractSingleton.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"

namespace plat {
class ParticleSystem;
}
namespace KZ::Hypercasual::LevelGenerator {
struct Level;
}

// One Dating floor threshold.
struct LevelProgressionStats {
    float ProgressionStat = 0;
};

class StatsHandler : public KZ::Hypercasual::System::AbstractSingleton<StatsHandler> {
public:
    // Walk style 0 bad, 1 average, 2 good; fromStart only for the level's initial value.
    using AnimationWalk = plat::Signal<int, bool>;
    // Spin 0 good, 1 bad.
    using SpinWalk = plat::Signal<int>;

    float healthDefaultValue = 0;
    float badWalkValue = 0;
    float goodWalkValue = 0;
    std::vector<LevelProgressionStats> Level;
    int levelProgressionIndex = 0;
    AnimationWalk Walk;
    SpinWalk spinWalk;
    plat::Ref<plat::ParticleSystem> positiveFeedback;
    plat::Ref<plat::ParticleSystem> negativeFeedback;
    plat::Ref<plat::ParticleSystem> spinParticle01;
    plat::Ref<plat::ParticleSystem> spinParticle02;

    void AwakeBehaviour() override {}
    void on_enable() override;
    void on_disable() override;
    void describe(plat::Methods& m) override;

    // An addition (dontEqual true, from the track) or a setting (false, from the health card).
    void UpdateHealthValue(float value, bool dontEqual);
    void UpdateHealthFromDresses(float value);
    void PlayGoodDressOverSpin(float value);
    void PlayBadDressOverSpin(float value);
    void SetInitialHealthValue();
    // Bar position, fill and status colour for a fraction of full health.
    void ProgressFill(float value);
    void FinishReached();
    int FloorNumber();
    bool FloorToShow(int floorIndex);
    int CheckLevel02Status() const;
    void ResumeHealth(float value);
    void playSpin01Particle();
    void playSpin02Particle();

    // Health band of the readers: 0 below 33, 1 below 66, 2 from 66.
    static int Band(float health) { return health < 33 ? 0 : (health < 66 ? 1 : 2); }

private:
    void OnLevelUpdated(const KZ::Hypercasual::LevelGenerator::Level& level);
    void ClampedAdd(float value);
    void RefreshBar();
    void RaiseWalk(bool fromStart);
    void FanStep();

    plat::Connections subscriptions_;  // while enabled
};
