// Make-over items and rides as the player meets them: the items a make-over gate
// puts on, the head pieces' own health change, and each stage's ride, which needs
// an earned ad, starts its animation and is taken away at the finish line.
#include "content/run/heroine_look.h"
#include "gameplay/MakeOverHandler.h"
#include "gameplay/StageDressHandlers.h"
#include "tests/gameplay/walk_fixture.h"

namespace runtest {
namespace {

using MakeOverTest = WalkGame;

std::vector<std::string> MakeUp(const Object& heroine) { return content::run::look_of(heroine).of("make-up"); }
using Names = std::vector<std::string>;

TEST_F(MakeOverTest, DirtStaysUntilTheNextItemAndItemsStayOn) {
    Boot(LevelType::Dating);
    WalkInto(N::TrashBin);
    EXPECT_EQ(MakeUp(Heroine()), Names{"Dirt Smudges"});
    // A name the table has no row for touches nothing, not even the dirt.
    Detection().MakeOverChanges(N::Mud);
    EXPECT_EQ(MakeUp(Heroine()), Names{"Dirt Smudges"});
    WalkInto(N::Perfume);
    EXPECT_EQ(MakeUp(Heroine()), Names{"Perfume Sparkle"}) << "the next item washes the dirt off";
    WalkInto(N::GoodFlower);
    EXPECT_EQ(MakeUp(Heroine()), (Names{"Perfume Sparkle", "Roses"}));
    // The other flower takes the flower's place; the sparkle stays.
    Detection().MakeOverChanges(N::BadFlower);
    EXPECT_EQ(MakeUp(Heroine()), (Names{"Perfume Sparkle", "Wilted Flowers"}));
}

TEST_F(MakeOverTest, AHeadPieceIsWorth25WhateverItsGateSays) {
    Boot(LevelType::Wedding);
    SetHealth(40);
    auto& tiara = Gate(N::GoodWeedingHeadPiece);
    tiara.fillValue = 7;  // the dispatcher adds nothing of its own for a head piece
    WalkInto(tiara);
    EXPECT_FLOAT_EQ(Stats().healthDefaultValue, 65);
    EXPECT_EQ(MakeUp(Heroine()), Names{"Tiara"});
    Detection().MakeOverChanges(N::BadWeddingHeadPiece);
    EXPECT_FLOAT_EQ(Stats().healthDefaultValue, 40);
    EXPECT_EQ(MakeUp(Heroine()), Names{"Shower Cap"}) << "one head piece at a time";
    // Two rows of one name both apply: the spin and its health change run twice.
    auto& makeover = *Heroine().get<MakeOverHandler>();
    for (const auto& row : std::vector<CharacterStuff>(makeover._stuff))
        if (row.name == N::BadWeddingHeadPiece) makeover._stuff.push_back(row);
    SetHealth(80);
    Detection().MakeOverChanges(N::BadWeddingHeadPiece);
    EXPECT_FLOAT_EQ(Stats().healthDefaultValue, 30);
}

struct RideCase {
    LevelType stage;
    N gate;
    const char* ride;
    AH::Model AH::*rider;
    int param;
};

const RideCase kRides[] = {
    {LevelType::Maternity, N::Seagways, "Segway", &AH::pregnantWomen, AH::Seagway},
    {LevelType::Baby, N::BabyCart, "Pram", &AH::babyWomen, AH::BabyCart},
    {LevelType::Toddler, N::RacingCar, "Racing Car", &AH::toddler, AH::RacingCar},
    {LevelType::Kid, N::Scooter, "Scooter", &AH::kid, AH::Scooty},
    {LevelType::EarlyTeen, N::RollerSkates, "Roller Skates", &AH::earlyTeen, AH::RollerSkates},
    {LevelType::Adult, N::Skateboard, "Skateboard", &AH::adult, AH::Skateboard},
};

TEST_F(MakeOverTest, EachRideNeedsAnEarnedAdStartsItsAnimationAndEndsAtTheFinish) {
    for (const RideCase& c : kRides) {
        SCOPED_TRACE(plat::name_of(c.stage));
        Boot(c.stage);
        if (c.stage == LevelType::Maternity) ThroughHoneymoon();
        auto& net = AttachAdNetwork();
        plat::Animator& rider = *(Anim().*c.rider);
        Object& ride = *rider.object().find(c.ride);
        WalkInto(c.gate);
        EXPECT_EQ(net.rewardedShows, 1);
        EXPECT_FALSE(ride.active_self()) << "nothing before the ad pays";
        EXPECT_FALSE(rider.get_bool(c.param));
        ScriptedAdNetwork::Earned();
        EXPECT_TRUE(ride.active_self());
        EXPECT_TRUE(rider.get_bool(c.param));
        EXPECT_EQ(content::run::look_of(Heroine()).of("ride"), Names{c.ride});
        CrossFinish();
        EXPECT_FALSE(ride.active_self());
        EXPECT_FALSE(rider.get_bool(c.param));
    }
}

TEST_F(MakeOverTest, ARideWhoseAdClosedEarlyIsNotTaken) {
    Boot(LevelType::Kid);
    AttachAdNetwork();
    WalkInto(N::Scooter);
    ScriptedAdNetwork::Closed();
    EXPECT_FALSE(Anim().kid->object().find("Scooter")->active_self());
    EXPECT_FALSE(Anim().kid->get_bool(AH::Scooty));
}

TEST_F(MakeOverTest, RollerSkatesHideTheShoesOfTheOutfitWornThenUntilTheFinish) {
    Boot(LevelType::EarlyTeen);
    AttachAdNetwork();
    WalkInto(N::EarlyTeenGoodDress);
    auto& teen = Dresser<EarlyTeenDressHandler>();
    Object& trainers = teen.curShoes.checked();
    EXPECT_EQ(trainers.name(), "White Trainers");
    EXPECT_EQ(trainers.parent(), teen.currentObj.get()) << "the new outfit's own shoes";
    WalkInto(N::RollerSkates);
    ScriptedAdNetwork::Earned();
    EXPECT_FALSE(trainers.active_self());
    EXPECT_TRUE(Anim().earlyTeen->object().find("Roller Skates")->active_self());
    CrossFinish();
    EXPECT_TRUE(trainers.active_self());
    EXPECT_FALSE(Anim().earlyTeen->object().find("Roller Skates")->active_self());
}

}  // namespace
}  // namespace runtest
