/*
 * Defines the scoped enums that type the records of a level, together with IsFinale, the
 * compile-time test shared by the level check and the prop generator. A member travels as text in
 * the JSON, as an enum value in the records, and as text again when a generator builds its cache
 * key. Adding a member therefore means editing the enum and its name table together, and a new
 * finale must be added to IsFinale too. Equal spellings in two enums are unrelated values.
 */
#pragma once
// The enums of level data. Their members' declared names matter: level assets and
// the template catalogue spell members by name, and the generators use a member's
// name (plat::name_of) as its template-cache key, so the None member of every enum
// shares the key "None". Each enum is followed by its name table, which lists the
// members in the same order.
#include <cstdint>

#include "platform/core/enum_names.h"

namespace KZ::Hypercasual::LevelGenerator {

// The life stage of a level. Note the order: EarlyTeen is 6 and Kid 7, although a
// life passes Kid first.
enum class LevelType : std::int32_t {
    // The default of a new record; WhatTheLevelLacks reports it as a missing stage.
    None = 0,
    Dating = 1,
    Wedding = 2,
    Maternity = 3,
    Baby = 4,
    Toddler = 5,
    // Do not step through the stages by number: Toddler + 1 is 6, which is EarlyTeen, while the
    // next stage of the life is Kid at 7.
    EarlyTeen = 6,
    Kid = 7,
    Adult = 8
};
// Level files are matched against these spellings, so renaming a member changes what the files
// have to say.
PLAT_ENUM_NAMES(LevelType, None, Dating, Wedding, Maternity, Baby, Toddler, EarlyTeen, Kid, Adult)

enum class TrackTypes : std::int32_t { None = 0, DoubleBlock = 1 };
// DoubleBlock is the one type that satisfies the track check of WhatTheLevelLacks.
PLAT_ENUM_NAMES(TrackTypes, None, DoubleBlock)

enum class CollectionTypes : std::int32_t { None = 0 };
// With None as the sole member, collectable records all resolve to the cache key "None", whatever
// their placement.
PLAT_ENUM_NAMES(CollectionTypes, None)

enum class InteractionTypes : std::int32_t { None = 0 };
// As with the collectables, interaction records all resolve to "None", and the generators share
// one cache, so the two kinds meet under the same key.
PLAT_ENUM_NAMES(InteractionTypes, None)

// The channel through which an obstacle acts; 17 and 18 also name the two careers.
enum class ObstacleCategory : std::int32_t {
    // EnvoirnmentPropManager starts careerSelected at this value, so it doubles as "no career
    // chosen yet".
    None = 0,
    Dress = 1,
    Hair = 2,
    Shoes = 3,
    Makeover = 4,
    BabyDress = 5,
    Enviornment = 6,
    ToddlerDress = 7,
    PregnantMotherDress = 8,
    BabyMotherDress = 9,
    ToddlerMotherDress = 10,
    KidMotherDress = 11,
    KidDress = 12,
    EarlyTeenDress = 13,
    EarlyTeenMotherDress = 14,
    AdultDress = 15,
    AdultMomDress = 16,
    // ObstacleName has members of the same two names with other numbers: ScientistCareer is 17
    // here and 109 there. Map between the enums by name; a cast of 109 gives no member of this
    // one. The signal OnCareerChosen carries this enum.
    ScientistCareer = 17,
    InfluencerCareer = 18
};
PLAT_ENUM_NAMES(ObstacleCategory, None, Dress, Hair, Shoes, Makeover, BabyDress, Enviornment, ToddlerDress,
                PregnantMotherDress, BabyMotherDress, ToddlerMotherDress, KidMotherDress, KidDress, EarlyTeenDress,
                EarlyTeenMotherDress, AdultDress, AdultMomDress, ScientistCareer, InfluencerCareer)

// The kind of an environment prop.
enum class EnviornmentTypes : std::int32_t {
    // A prop record whose name is left out keeps this value, and it is not a finale.
    None = 0,
    BadChairs = 1,
    GoodChairs = 2,
    Level01Final = 3,
    Level02Final = 4,
    Level03Final = 5,
    GoodRug01 = 6,
    GoodRug02 = 7,
    BadRug01 = 8,
    BadRug02 = 9,
    BadRug03 = 10,
    BadRug04 = 11,
    Fireworks01 = 12,
    Fireworks02 = 13,
    Fireworks03 = 14,
    // The finale numbers are not in one run: they jump from 5 to 15 here, and again from 18 to 26
    // for the last.
    Level04Final = 15,
    Level05Final = 16,
    Level06Final = 17,
    Level07Final = 18,
    GoodFlowerDecor = 19,
    BadFlowerDecor = 20,
    GoodStageFlowerDecor = 21,
    BadStageFlowerDecor = 22,
    GoodStageCurtain = 23,
    BadStageCurtain = 24,
    // Not a finale, yet the prop generator treats it like one in a single respect: it needs no
    // EnvoirnmentHandler and is not entered under a gate.
    Level02Ramp = 25,
    Level08Final = 26
};
PLAT_ENUM_NAMES(EnviornmentTypes, None, BadChairs, GoodChairs, Level01Final, Level02Final, Level03Final, GoodRug01,
                GoodRug02, BadRug01, BadRug02, BadRug03, BadRug04, Fireworks01, Fireworks02, Fireworks03, Level04Final,
                Level05Final, Level06Final, Level07Final, GoodFlowerDecor, BadFlowerDecor, GoodStageFlowerDecor,
                BadStageFlowerDecor, GoodStageCurtain, BadStageCurtain, Level02Ramp, Level08Final)

// A stage's finale: the set its ending plays in, which holds the finish line.
constexpr bool IsFinale(EnviornmentTypes kind) {
    // The finales are listed one by one because a range would take in other props: between 3 and
    // 26 also lie GoodRug01 (6), Fireworks01 (12) and Level02Ramp (25).
    switch (kind) {
        case EnviornmentTypes::Level01Final:
        case EnviornmentTypes::Level02Final:
        case EnviornmentTypes::Level03Final:
        case EnviornmentTypes::Level04Final:
        case EnviornmentTypes::Level05Final:
        case EnviornmentTypes::Level06Final:
        case EnviornmentTypes::Level07Final:
        case EnviornmentTypes::Level08Final: return true;
        // A new finale without a case ends up here. Its level would then be reported as having no
        // finish line, and the prop generator would demand an EnvoirnmentHandler on it.
        default: return false;
    }
}

// The identity of every gate, pickup and trigger of the run.
enum class ObstacleName : std::int32_t {
    // The default for an obstacle record without a name.
    None = 0,
    BadDatingDress = 1,
    GoodDatingDress = 2,
    BadDatingHair = 3,
    GoodDatingHair = 4,
    // Good and bad cannot be told apart by parity or order: the good dress is 2 and the bad one 1,
    // but the good shoes are 5 and the bad ones 6.
    GoodDatingShoes = 5,
    BadDatingShoes = 6,
    TrashBin = 7,
    Perfume = 8,
    Shower = 9,
    GoodFlower = 10,
    BadFlower = 11,
    Cash = 12,
    MovingCash = 13,
    PrincessCrown = 14,
    Mud = 15,
    BadWeddingDress = 16,
    GoodWeddingDress = 17,
    BadWeddingHair = 18,
    GoodWeddingHair = 19,
    // This spelling is part of the file format: a level that writes GoodWeddingHeadPiece is
    // refused as an unknown name.
    GoodWeedingHeadPiece = 20,
    BadWeddingHeadPiece = 21,
    GoodWeddingShoes = 22,
    BadWeddingShoes = 23,
    GoodChair = 24,
    BadChair = 25,
    // A gate, not a prop. The prop kinds GoodRug01 and GoodRug02 belong to EnviornmentTypes; a
    // prop is tied to its gate by the ObstacleName its handler carries.
    GoodRug = 26,
    BadRug = 27,
    RainyWeather = 28,
    SunnyWeather = 29,
    Fireworks = 30,
    NightDay = 31,
    WindGate = 32,
    JunkFoods = 33,
    Vodka = 34,
    Smoking = 35,
    Party = 36,
    Yoga = 37,
    Meat = 38,
    Juice = 39,
    Salad = 40,
    HoneymoonBed = 41,
    GoodMaternityDress = 42,
    BadMaternityDress = 43,
    // Bad comes before good here, while OnWeddingDecorBloomed sends 1 for good and 2 for bad, so
    // the status cannot be computed by subtracting from the gate's number.
    BadWeddingDecor = 44,
    GoodWeddingDecor = 45,
    Seagways = 46,
    GoodBabyClothes = 47,
    BadBabyClothes = 48,
    GoodBabyMotherClothes = 49,
    BadBabyMotherClothes = 50,
    Feeder = 51,
    StuffToy = 52,
    BabyCereal = 53,
    Weed = 54,
    Vine = 55,
    Coffee = 56,
    BabyCart = 57,
    GoodToddlerClothes = 58,
    BadToddlerClothes = 59,
    FruitBasket = 60,
    ColorBox = 61,
    PuzzleBox = 62,
    ColdDrink = 63,
    StinkySocks = 64,
    ElectricSockets = 65,
    RacingCar = 66,
    GoodToddlerMotherClothes = 67,
    BadToddlerMotherClothes = 68,
    MartialArtsBand = 69,
    Kareoke = 70,
    Telescope = 71,
    Redbull = 72,
    Donut = 73,
    FireCracker = 74,
    Scooter = 75,
    // In the kid and teen names the word Bad or Good follows the stage, so a test on the start of
    // the name misses them.
    KidBadDress = 76,
    KidGoodDress = 77,
    KidMomBadDress = 78,
    KidMomGoodDress = 79,
    GoodTeeth = 80,
    BadTeeth = 81,
    Littering = 82,
    NoLittering = 83,
    HealthyFood = 84,
    UnHealthyFood = 85,
    EarlyTeenGoodDress = 86,
    EarlyTeenBadDress = 87,
    EarlyTeenMomGoodDress = 88,
    EarlyTeenMomBadDress = 89,
    Baseball = 90,
    ScienceLab = 91,
    ExtinctAnimal = 92,
    CasinoCards = 93,
    Guns = 94,
    DrugsInjection = 95,
    RollerSkates = 96,
    MathProblemRight = 97,
    MathProblemWrong = 98,
    // Distinct from HealthyFood (84). Cache keys are compared as whole names, so the common
    // beginning causes no clash.
    HealthyFoodRight = 99,
    HealthyFoodWrong = 100,
    MoreApplesRight = 101,
    MoreApplesWrong = 102,
    MuscularArmRight = 103,
    MuscularArmWrong = 104,
    AdultScientistDress = 105,
    AdultInfluencerDress = 106,
    AdultMomGoodDress = 107,
    AdultMomBadDress = 108,
    ScientistCareer = 109,
    InfluencerCareer = 110,
    PhysicsEquation = 111,
    TestTubeRack = 112,
    Microscope = 113,
    MagnifyingGlass = 114,
    LabGlasses = 115,
    Iphone = 116,
    GoPro = 117,
    RingLight = 118,
    Tripod = 119,
    Mic = 120,
    Skateboard = 121,
    Tiktok = 122,
    Linkedin = 123,
    PostingReels = 124,
    SubmittingJournals = 125,
    PaidPromotions = 126,
    ScienceJob = 127,
    TiktokStarAward = 128,
    NoblePrize = 129,
    // The highest value; the next free one is 131.
    BabyAngel = 130
};
// The values run from 0 to 130 without a gap, so a name's place in this table, counted from zero,
// equals its value. Inserting a name in the middle would break that for the names after it.
PLAT_ENUM_NAMES(ObstacleName, None, BadDatingDress, GoodDatingDress, BadDatingHair, GoodDatingHair, GoodDatingShoes,
                BadDatingShoes, TrashBin, Perfume, Shower, GoodFlower, BadFlower, Cash, MovingCash, PrincessCrown, Mud,
                BadWeddingDress, GoodWeddingDress, BadWeddingHair, GoodWeddingHair, GoodWeedingHeadPiece,
                BadWeddingHeadPiece, GoodWeddingShoes, BadWeddingShoes, GoodChair, BadChair, GoodRug, BadRug,
                RainyWeather, SunnyWeather, Fireworks, NightDay, WindGate, JunkFoods, Vodka, Smoking, Party, Yoga, Meat,
                Juice, Salad, HoneymoonBed, GoodMaternityDress, BadMaternityDress, BadWeddingDecor, GoodWeddingDecor,
                Seagways, GoodBabyClothes, BadBabyClothes, GoodBabyMotherClothes, BadBabyMotherClothes, Feeder,
                StuffToy, BabyCereal, Weed, Vine, Coffee, BabyCart, GoodToddlerClothes, BadToddlerClothes, FruitBasket,
                ColorBox, PuzzleBox, ColdDrink, StinkySocks, ElectricSockets, RacingCar, GoodToddlerMotherClothes,
                BadToddlerMotherClothes, MartialArtsBand, Kareoke, Telescope, Redbull, Donut, FireCracker, Scooter,
                KidBadDress, KidGoodDress, KidMomBadDress, KidMomGoodDress, GoodTeeth, BadTeeth, Littering, NoLittering,
                HealthyFood, UnHealthyFood, EarlyTeenGoodDress, EarlyTeenBadDress, EarlyTeenMomGoodDress,
                EarlyTeenMomBadDress, Baseball, ScienceLab, ExtinctAnimal, CasinoCards, Guns, DrugsInjection,
                RollerSkates, MathProblemRight, MathProblemWrong, HealthyFoodRight, HealthyFoodWrong, MoreApplesRight,
                MoreApplesWrong, MuscularArmRight, MuscularArmWrong, AdultScientistDress, AdultInfluencerDress,
                AdultMomGoodDress, AdultMomBadDress, ScientistCareer, InfluencerCareer, PhysicsEquation, TestTubeRack,
                Microscope, MagnifyingGlass, LabGlasses, Iphone, GoPro, RingLight, Tripod, Mic, Skateboard, Tiktok,
                Linkedin, PostingReels, SubmittingJournals, PaidPromotions, ScienceJob, TiktokStarAward, NoblePrize,
                BabyAngel)

}  // namespace KZ::Hypercasual::LevelGenerator
