#pragma once
// The heroine's one stat, health (0..100) for the current level, and its one
// owner: every change from gates, obstacles, outfit spins and the health card
// goes through here, with its sound, pulse, particle, badge and walk style. It
// announces what health to show (the interface's health bar and the fans
// listen) and answers the Dating level's floor questions. Its bands and win rule
// are framework/Data/HealthRule.h.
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
    // The fraction of full health to show: raised whenever health is set or changed.
    using HealthChanged = plat::Signal<float>;

    float healthDefaultValue = 0;
    float badWalkValue = 0;
    float goodWalkValue = 0;
    std::vector<LevelProgressionStats> Level;
    int levelProgressionIndex = 0;
    AnimationWalk Walk;
    SpinWalk spinWalk;
    // Heard by the health bar, which the scene connects, and by the fans.
    HealthChanged healthChanged;
    // The finish line is reached: health is shown no more (the health bar hides).
    plat::Signal<> healthHidden;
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
    // Shows a fraction of full health: raises healthChanged with it.
    void ProgressFill(float value);
    void FinishReached();
    int FloorNumber();
    bool FloorToShow(int floorIndex);
    int CheckLevel02Status() const;
    void ResumeHealth(float value);
    void playSpin01Particle();
    void playSpin02Particle();

    // The band of `health` and of the current health, by the one rule.
    static int Band(float health);
    int HealthBand() const;
    // Whether the level being played is won at the current health, by the one
    // win rule: the finish line and the runner's panel both ask this.
    bool LevelWon() const;

private:
    void OnLevelUpdated(const KZ::Hypercasual::LevelGenerator::Level& level);
    void ClampedAdd(float value);
    void RefreshBar();
    void RaiseWalk(bool fromStart);

    plat::Connections subscriptions_;  // while enabled
};
