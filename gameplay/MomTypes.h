#pragma once
// The heroine model of a stage ("the mother"), chosen per level by AnimationHandler.
enum class MomTypes {
    NormalMom = 0,
    PregnantMom = 1,
    BabyMom = 2,
    ToddlerMom = 3,
    EarlyTeenMom = 4,
    KidMom = 5,
    AdultMom = 6
};
