#pragma once
// Drives the animation controllers of the heroine and, from the Baby level on, of
// her child: the models of the level's stage, the run start, the walk-style blend,
// spins and stumbles, the rides, the honeymoon model swap and the ending poses.
#include "gameplay/MomTypes.h"
#include "levelgen/LevelEnums.h"
#include "platform/anim/animator.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace plat {
class ParticleSystem;
class SkinnedMesh;
}  // namespace plat
namespace KZ::Hypercasual::LevelGenerator {
struct Level;
}

class AnimationHandler : public plat::Component {
public:
    using Animator = plat::Ref<plat::Animator>;

    Animator animator;  // the mother of the current stage
    Animator datingWomen, honeymoonWomen, pregnantWomen, babyWomen, baby, toddlerMom, toddler, kidMom, kid,
        earlyTeenMom, earlyTeen, adultMom, adult;
    plat::Ref<plat::SkinnedMesh> babyFace;
    plat::Ref<plat::ParticleSystem> statusDownParticle;
    float speedSwitchTimer = 0;
    bool switchSpeed = false;
    float prevSpeedValue = 0;
    float speedSwitchT = 0;

    // Shared with the runner, the wings, the fans and the endings; kept across reloads.
    static inline plat::ProcessStatic<MomTypes> momTypes{MomTypes::NormalMom};
    static inline plat::ProcessStatic<float> curspeedValue{0.0f};

    // Parameter ids, one stable name hash each.
    static inline const int Movement = plat::Animator::string_to_hash("Movement");
    static inline const int Spin = plat::Animator::string_to_hash("Spin");
    static inline const int SpinIndex = plat::Animator::string_to_hash("SpinIndex");
    static inline const int Play = plat::Animator::string_to_hash("Play");
    static inline const int FinalLevelEnding = plat::Animator::string_to_hash("FinalEnding");
    static inline const int BoyfriendEnding = plat::Animator::string_to_hash("BoyfriendFinaEndingIndex");
    static inline const int GroomLevelEnding = plat::Animator::string_to_hash("GroomLevelEnding");
    static inline const int GroomStatus = plat::Animator::string_to_hash("GroomStatus");
    static inline const int Stumble = plat::Animator::string_to_hash("Stumble");
    static inline const int Ending = plat::Animator::string_to_hash("Ending");
    static inline const int EndingStatus = plat::Animator::string_to_hash("EndingStatus");
    static inline const int CareerEnding = plat::Animator::string_to_hash("CareerEnding");
    static inline const int StumbleIndex = plat::Animator::string_to_hash("StumbleIndex");
    static inline const int Seagway = plat::Animator::string_to_hash("Seagway");
    static inline const int BabyCart = plat::Animator::string_to_hash("BabyCart");
    static inline const int RacingCar = plat::Animator::string_to_hash("RacingCar");
    static inline const int Scooty = plat::Animator::string_to_hash("Scooty");
    static inline const int RollerSkates = plat::Animator::string_to_hash("RollerSkates");
    static inline const int Skateboard = plat::Animator::string_to_hash("Skateboard");

    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

    void PlayGame();
    void SetWalk(int value, bool fromStart);
    void SetSpin(int value);
    void PlayStumble(KZ::Hypercasual::LevelGenerator::ObstacleName name);
    void PlayFinalEnding();
    void TurnOffNoramlWomenForHoneymoon();
    void SwitchToPregnant();
    void ClosePregnantWomen();
    void PlaySeagway();
    void PlayBabyCart();
    void PlayRacingCar();
    void PlayScooter();
    void PlayRollerSkates();
    void PlaySkateboard();
    void StopSeagway();
    void StopBabyCart();
    void StopRacingCar();
    void StopScooter();
    void StopRollerSkates();
    void StopSkateboard();

    // The child model of the current stage and its ride parameter; none for NormalMom and PregnantMom.
    Animator Child() const;
    int ChildRide() const;

private:
    void OnLevelUpdated(const KZ::Hypercasual::LevelGenerator::Level& level);
    void FinishReached();
    void Show(const Animator& model);
    void SetMovement(float value);
    void StopChildRide(const Animator& child, int ride);
};
