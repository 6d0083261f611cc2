/*
 * Generates each level enum together with a table of its member names from one list macro, so that
 * the two cannot drift apart. A list applies a macro given as its argument to every name and value
 * pair; the generator passes in different helpers to get the enum body, the table rows and the
 * names for the engine. The templates at the end walk those tables to go from value to name, from
 * name to value, or to test whether a value is declared. They accept just the enums that have such
 * a table.
 */
#pragma once
// The enums of level data. Their members' declared names matter: level assets and
// the template catalogue spell members by name, and the generators use a member's
// name as its template-cache key (so the None member of every enum shares the key
// "None"). Each list below is the one place a member's name and value are written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/enum_names.h"

namespace KZ::Hypercasual::LevelGenerator {

// The numbers are explicit, so moving a row changes no value. The order of the values still
// counts: the prop manager switches the water on for the range from Dating to Adult, 1 to 8, so a
// stage numbered 9 would fall outside it until that test is widened.
#define KZ_LEVELGEN_LEVEL_TYPE(X) \
    X(None, 0)                    \
    X(Dating, 1)                  \
    X(Wedding, 2)                 \
    X(Maternity, 3)               \
    X(Baby, 4)                    \
    X(Toddler, 5)                 \
    X(EarlyTeen, 6)               \
    X(Kid, 7)                     \
    X(Adult, 8)

// DoubleBlock is the one real track; None is what a track record holds when its asset names no
// type.
#define KZ_LEVELGEN_TRACK_TYPES(X) \
    X(None, 0)                     \
    X(DoubleBlock, 1)

// With None as the sole member, a level asset can spell no other collection type. A new kind needs
// a row here before an asset may use it.
#define KZ_LEVELGEN_COLLECTION_TYPES(X) X(None, 0)

// Kept as a list of its own although it matches the one above, so that each enum can grow
// separately and the compiler refuses to mix the two.
#define KZ_LEVELGEN_INTERACTION_TYPES(X) X(None, 0)

// The two careers have other numbers here than in the obstacle names: ScientistCareer is 17 here
// and 109 there. A cast between the enums would give a wrong or undeclared value, which is why the
// prop manager maps one to the other by name.
#define KZ_LEVELGEN_OBSTACLE_CATEGORY(X) \
    X(None, 0)                           \
    X(Dress, 1)                          \
    X(Hair, 2)                           \
    X(Shoes, 3)                          \
    X(Makeover, 4)                       \
    X(BabyDress, 5)                      \
    X(Enviornment, 6)                    \
    X(ToddlerDress, 7)                   \
    X(PregnantMotherDress, 8)            \
    X(BabyMotherDress, 9)                \
    X(ToddlerMotherDress, 10)            \
    X(KidMotherDress, 11)                \
    X(KidDress, 12)                      \
    X(EarlyTeenDress, 13)                \
    X(EarlyTeenMotherDress, 14)          \
    X(AdultDress, 15)                    \
    X(AdultMomDress, 16)                 \
    X(ScientistCareer, 17)               \
    X(InfluencerCareer, 18)

// Members of one family are not always neighbours: Level03Final is 5 but Level04Final is 15, and
// Level08Final is 26. A finale can't be computed from a level number, and code that treats a
// family alike has to list its members, as the reveal switch does. A new member also needs a case
// there, or it gets no reveal.
#define KZ_LEVELGEN_ENVIORNMENT_TYPES(X) \
    X(None, 0)                           \
    X(BadChairs, 1)                      \
    X(GoodChairs, 2)                     \
    X(Level01Final, 3)                   \
    X(Level02Final, 4)                   \
    X(Level03Final, 5)                   \
    X(GoodRug01, 6)                      \
    X(GoodRug02, 7)                      \
    X(BadRug01, 8)                       \
    X(BadRug02, 9)                       \
    X(BadRug03, 10)                      \
    X(BadRug04, 11)                      \
    X(Fireworks01, 12)                   \
    X(Fireworks02, 13)                   \
    X(Fireworks03, 14)                   \
    X(Level04Final, 15)                  \
    X(Level05Final, 16)                  \
    X(Level06Final, 17)                  \
    X(Level07Final, 18)                  \
    X(GoodFlowerDecor, 19)               \
    X(BadFlowerDecor, 20)                \
    X(GoodStageFlowerDecor, 21)          \
    X(BadStageFlowerDecor, 22)           \
    X(GoodStageCurtain, 23)              \
    X(BadStageCurtain, 24)               \
    X(Level02Ramp, 25)                   \
    X(Level08Final, 26)

// Numbers say nothing about good or bad: BadDatingDress is 1 and GoodDatingDress 2, yet
// GoodDatingShoes is 5 and BadDatingShoes 6. Code must therefore compare names and not test for
// odd or even. The spelling is part of the data format, so GoodWeedingHeadPiece has to appear in
// assets exactly as it does here; changing it would make files that use it fail to load.
#define KZ_LEVELGEN_OBSTACLE_NAME(X) \
    X(None, 0)                       \
    X(BadDatingDress, 1)             \
    X(GoodDatingDress, 2)            \
    X(BadDatingHair, 3)              \
    X(GoodDatingHair, 4)             \
    X(GoodDatingShoes, 5)            \
    X(BadDatingShoes, 6)             \
    X(TrashBin, 7)                   \
    X(Perfume, 8)                    \
    X(Shower, 9)                     \
    X(GoodFlower, 10)                \
    X(BadFlower, 11)                 \
    X(Cash, 12)                      \
    X(MovingCash, 13)                \
    X(PrincessCrown, 14)             \
    X(Mud, 15)                       \
    X(BadWeddingDress, 16)           \
    X(GoodWeddingDress, 17)          \
    X(BadWeddingHair, 18)            \
    X(GoodWeddingHair, 19)           \
    X(GoodWeedingHeadPiece, 20)      \
    X(BadWeddingHeadPiece, 21)       \
    X(GoodWeddingShoes, 22)          \
    X(BadWeddingShoes, 23)           \
    X(GoodChair, 24)                 \
    X(BadChair, 25)                  \
    X(GoodRug, 26)                   \
    X(BadRug, 27)                    \
    X(RainyWeather, 28)              \
    X(SunnyWeather, 29)              \
    X(Fireworks, 30)                 \
    X(NightDay, 31)                  \
    X(WindGate, 32)                  \
    X(JunkFoods, 33)                 \
    X(Vodka, 34)                     \
    X(Smoking, 35)                   \
    X(Party, 36)                     \
    X(Yoga, 37)                      \
    X(Meat, 38)                      \
    X(Juice, 39)                     \
    X(Salad, 40)                     \
    X(HoneymoonBed, 41)              \
    X(GoodMaternityDress, 42)        \
    X(BadMaternityDress, 43)         \
    X(BadWeddingDecor, 44)           \
    X(GoodWeddingDecor, 45)          \
    X(Seagways, 46)                  \
    X(GoodBabyClothes, 47)           \
    X(BadBabyClothes, 48)            \
    X(GoodBabyMotherClothes, 49)     \
    X(BadBabyMotherClothes, 50)      \
    X(Feeder, 51)                    \
    X(StuffToy, 52)                  \
    X(BabyCereal, 53)                \
    X(Weed, 54)                      \
    X(Vine, 55)                      \
    X(Coffee, 56)                    \
    X(BabyCart, 57)                  \
    X(GoodToddlerClothes, 58)        \
    X(BadToddlerClothes, 59)         \
    X(FruitBasket, 60)               \
    X(ColorBox, 61)                  \
    X(PuzzleBox, 62)                 \
    X(ColdDrink, 63)                 \
    X(StinkySocks, 64)               \
    X(ElectricSockets, 65)           \
    X(RacingCar, 66)                 \
    X(GoodToddlerMotherClothes, 67)  \
    X(BadToddlerMotherClothes, 68)   \
    X(MartialArtsBand, 69)           \
    X(Kareoke, 70)                   \
    X(Telescope, 71)                 \
    X(Redbull, 72)                   \
    X(Donut, 73)                     \
    X(FireCracker, 74)               \
    X(Scooter, 75)                   \
    X(KidBadDress, 76)               \
    X(KidGoodDress, 77)              \
    X(KidMomBadDress, 78)            \
    X(KidMomGoodDress, 79)           \
    X(GoodTeeth, 80)                 \
    X(BadTeeth, 81)                  \
    X(Littering, 82)                 \
    X(NoLittering, 83)               \
    X(HealthyFood, 84)               \
    X(UnHealthyFood, 85)             \
    X(EarlyTeenGoodDress, 86)        \
    X(EarlyTeenBadDress, 87)         \
    X(EarlyTeenMomGoodDress, 88)     \
    X(EarlyTeenMomBadDress, 89)      \
    X(Baseball, 90)                  \
    X(ScienceLab, 91)                \
    X(ExtinctAnimal, 92)             \
    X(CasinoCards, 93)               \
    X(Guns, 94)                      \
    X(DrugsInjection, 95)            \
    X(RollerSkates, 96)              \
    X(MathProblemRight, 97)          \
    X(MathProblemWrong, 98)          \
    X(HealthyFoodRight, 99)          \
    X(HealthyFoodWrong, 100)         \
    X(MoreApplesRight, 101)          \
    X(MoreApplesWrong, 102)          \
    X(MuscularArmRight, 103)         \
    X(MuscularArmWrong, 104)         \
    X(AdultScientistDress, 105)      \
    X(AdultInfluencerDress, 106)     \
    X(AdultMomGoodDress, 107)        \
    X(AdultMomBadDress, 108)         \
    X(ScientistCareer, 109)          \
    X(InfluencerCareer, 110)         \
    X(PhysicsEquation, 111)          \
    X(TestTubeRack, 112)             \
    X(Microscope, 113)               \
    X(MagnifyingGlass, 114)          \
    X(LabGlasses, 115)               \
    X(Iphone, 116)                   \
    X(GoPro, 117)                    \
    X(RingLight, 118)                \
    X(Tripod, 119)                   \
    X(Mic, 120)                      \
    X(Skateboard, 121)               \
    X(Tiktok, 122)                   \
    X(Linkedin, 123)                 \
    X(PostingReels, 124)             \
    X(SubmittingJournals, 125)       \
    X(PaidPromotions, 126)           \
    X(ScienceJob, 127)               \
    X(TiktokStarAward, 128)          \
    X(NoblePrize, 129)               \
    X(BabyAngel, 130)

// One row of a name table. The name views a string literal, which lives as long as the program, so
// a copied row or view never dangles.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// The name table of an enum: its type name and its members in declared order.
template <class E>
struct EnumInfo;

// Each enum also gets the engine's name table, so plat::name_of and
// plat::parse_enum work on it like on every other enum of the game.
#define KZ_LEVELGEN_MEMBER(name, value) name = value,
// E is the alias set inside the table's own struct, which lets one helper serve every enum. For
// DoubleBlock it yields a row holding E::DoubleBlock and the text "DoubleBlock".
#define KZ_LEVELGEN_ENTRY(name, value) EnumMember<E>{E::name, #name},
// Drops the number, because the engine's table is given the names alone.
#define KZ_LEVELGEN_NAME(name, value) name,
// For TrackTypes the enum body becomes None = 0, DoubleBlock = 1, with a trailing comma that both
// an enum and an array initializer allow. The fixed 32-bit base makes a cast from any 32-bit
// number well defined, even when no member has it. The macro must be used at namespace scope,
// since it specializes a template. The helpers are undefined after the last enum, while the lists
// stay visible to files that include this header.
#define KZ_LEVELGEN_ENUM(Type, LIST)                                             \
    enum class Type : std::int32_t { LIST(KZ_LEVELGEN_MEMBER) };                 \
    template <>                                                                  \
    struct EnumInfo<Type> {                                                      \
        using E = Type;                                                          \
        static constexpr std::string_view type_name = #Type;                     \
        static constexpr EnumMember<Type> members[] = {LIST(KZ_LEVELGEN_ENTRY)}; \
    };                                                                           \
    PLAT_ENUM_NAMES(Type, LIST(KZ_LEVELGEN_NAME))

// The life stage of a level. Note the order: EarlyTeen is 6 and Kid 7, although a
// life passes Kid first.
KZ_LEVELGEN_ENUM(LevelType, KZ_LEVELGEN_LEVEL_TYPE)
KZ_LEVELGEN_ENUM(TrackTypes, KZ_LEVELGEN_TRACK_TYPES)
KZ_LEVELGEN_ENUM(CollectionTypes, KZ_LEVELGEN_COLLECTION_TYPES)
KZ_LEVELGEN_ENUM(InteractionTypes, KZ_LEVELGEN_INTERACTION_TYPES)
// The channel through which an obstacle acts; 17 and 18 also name the two careers.
KZ_LEVELGEN_ENUM(ObstacleCategory, KZ_LEVELGEN_OBSTACLE_CATEGORY)
// The kind of an environment prop.
KZ_LEVELGEN_ENUM(EnviornmentTypes, KZ_LEVELGEN_ENVIORNMENT_TYPES)
// The identity of every gate, pickup and trigger of the run.
KZ_LEVELGEN_ENUM(ObstacleName, KZ_LEVELGEN_OBSTACLE_NAME)

#undef KZ_LEVELGEN_ENUM
#undef KZ_LEVELGEN_NAME
#undef KZ_LEVELGEN_ENTRY
#undef KZ_LEVELGEN_MEMBER

// The declared name of a member; a value no member has reads as its number, so a
// stray value still gives a key instead of failing.
template <class E>
std::string EnumName(E value) {
    // The first match wins. Should two members ever share a value, both would read as the name
    // listed first.
    for (const auto& m : EnumInfo<E>::members)
        if (m.value == value) return std::string(m.name);
    // A LevelType of 9, for example, gives "9".
    return std::to_string(static_cast<std::int32_t>(value));
}

// The member of that exact declared name, if any.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    // The comparison is exact and respects case: "Kid" finds LevelType::Kid, while "kid" and "Kid
    // " find nothing. Names are unique, since an enum can't declare the same one twice.
    for (const auto& m : EnumInfo<E>::members)
        if (m.name == name) return m.value;
    // An empty result keeps an unknown name apart from the name "None", which is a real member
    // with the value 0.
    return std::nullopt;
}

// Tells a real member from a stray number, which EnumName doesn't do, as it returns text for both.
template <class E>
bool IsDeclared(E value) {
    // The table is searched instead of comparing with the lowest and highest value, so the answer
    // stays right if a list ever has gaps.
    for (const auto& m : EnumInfo<E>::members)
        if (m.value == value) return true;
    return false;
}

}  // namespace KZ::Hypercasual::LevelGenerator
