#pragma once
// The character models of the stages as the rest of the run sees them: the
// heroine of the current stage ("the mother") and her child, the mother type of
// the current stage, the animation parameter ids, and the rides that start and
// stop on the models. AnimationHandler is these models and drives them; the
// runner, the endings, the wings, the fans, the make-over items and the contact
// dispatcher read and move them through this part, below the handler.
#include "gameplay/MomTypes.h"
#include "platform/anim/animator.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class StageModels : public plat::Component {
public:
    using Model = plat::Ref<plat::Animator>;

    Model animator;  // the mother of the current stage
    Model datingWomen;
    Model honeymoonWomen;
    Model pregnantWomen;
    Model babyWomen, baby;
    Model toddlerMom, toddler;
    Model kidMom, kid;
    Model earlyTeenMom, earlyTeen;
    Model adultMom, adult;

    // One per process: the runner, the wings and the next level read it.
    static inline plat::ProcessStatic<MomTypes> momTypes{MomTypes::NormalMom};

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

    // The child model of the current mother type; none for NormalMom and PregnantMom.
    Model Child() const;
    // The ride parameter of the current child; 0 when it has none of its own.
    int ChildRide() const;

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

private:
    void StopChildRide(const Model& child, int ride);
};
