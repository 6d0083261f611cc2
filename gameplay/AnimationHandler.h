#pragma once
// Drives the animation controllers of the heroine ("the mother") and, from the
// Baby level on, of her child: which models a stage uses, the run start, the
// walk-style blend, outfit spins, stumbles, the rides, the honeymoon model swap
// and the ending poses. The parameter ids are shared with the fans and endings.
#include "gameplay/MomTypes.h"
#include "levelgen/Level.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/renderer.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

class AnimationHandler : public plat::Component {
public:
    using Model = plat::Ref<plat::Animator>;
    using LevelType = KZ::Hypercasual::LevelGenerator::LevelType;
    using ObstacleName = KZ::Hypercasual::LevelGenerator::ObstacleName;

    Model animator;  // the mother of the current stage
    Model datingWomen;
    Model honeymoonWomen;
    Model pregnantWomen;
    Model babyWomen, baby;
    Model toddlerMom, toddler;
    Model kidMom, kid;
    Model earlyTeenMom, earlyTeen;
    Model adultMom, adult;
    plat::Ref<plat::SkinnedMesh> babyFace;  // blend shape 0: the sad face of the bad walk
    plat::Ref<plat::ParticleSystem> statusDownParticle;
    float speedSwitchTimer = 0;  // seconds of one walk-style blend
    bool switchSpeed = false;
    float prevSpeedValue = 0;
    float speedSwitchT = 0;

    // One per process: the runner, the wings and the next level read them.
    static inline plat::ProcessStatic<MomTypes> momTypes{MomTypes::NormalMom};
    static inline plat::ProcessStatic<float> curspeedValue{0.0f};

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
    void PlayStumble(ObstacleName name);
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

    // The child model of the current mother type; none for NormalMom and PregnantMom.
    Model Child() const;

private:
    void OnLevelUpdated(const KZ::Hypercasual::LevelGenerator::Level& level);
    void FinishReached();
    // The ride parameter of the current child; 0 when it has none of its own.
    int ChildRide() const;
    void SetMovementOnBoth(float value);
    void StopChildRide(const Model& child, int ride);

    plat::Connections subscriptions_;  // while enabled
};
