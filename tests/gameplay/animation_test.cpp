// Character animation: the models each stage shows, the run start, the walk-style
// blend, spins, stumbles, rides and the ending poses.
#include "platform/anim/particle_system.h"
#include "platform/anim/renderer.h"
#include "tests/gameplay/run_fixture.h"

namespace runtest {
namespace {

using AnimationTest = RunGame;
using A = AnimationHandler;

TEST_F(AnimationTest, EachStageShowsItsMotherAndChild) {
    using M = A::Model A::*;
    struct Case {
        LevelType type;
        MomTypes mom;
        M mother;
        M child;  // none for the first stages
    } cases[] = {
        {LevelType::Dating, MomTypes::NormalMom, &A::datingWomen, nullptr},
        {LevelType::Wedding, MomTypes::NormalMom, &A::datingWomen, nullptr},
        {LevelType::Maternity, MomTypes::NormalMom, &A::honeymoonWomen, nullptr},
        {LevelType::Baby, MomTypes::BabyMom, &A::babyWomen, &A::baby},
        {LevelType::Toddler, MomTypes::ToddlerMom, &A::toddlerMom, &A::toddler},
        {LevelType::Kid, MomTypes::KidMom, &A::kidMom, &A::kid},
        {LevelType::EarlyTeen, MomTypes::EarlyTeenMom, &A::earlyTeenMom, &A::earlyTeen},
        {LevelType::Adult, MomTypes::AdultMom, &A::adultMom, &A::adult},
    };
    for (const Case& c : cases) {
        Boot(c.type);
        const std::string stage = plat::name_of(c.type);
        A& anim = Anim();
        EXPECT_EQ(A::momTypes.get(), c.mom) << stage;
        EXPECT_EQ(anim.animator, anim.*c.mother) << stage;
        std::vector<plat::Object*> shown, expected{&(anim.*c.mother)->object()};
        if (c.child) expected.push_back(&(anim.*c.child)->object());
        for (Object* m : anim.object().children())
            if (m->active_self() && m->get<plat::Animator>()) shown.push_back(m);
        EXPECT_EQ(shown, expected) << stage;
        const bool wide = c.type >= LevelType::Toddler;
        EXPECT_FLOAT_EQ(Runner().trashCollider->radius(), wide ? 1.15f : 0.6f) << stage;
    }
}

TEST_F(AnimationTest, TheRunStartsOnTheMotherAndTheChild) {
    Boot(LevelType::Kid);
    EXPECT_FALSE(Anim().kidMom->get_bool(A::Play));
    Start();
    EXPECT_TRUE(Anim().kidMom->get_bool(A::Play));
    EXPECT_TRUE(Anim().kid->get_bool(A::Play));
    h.steps(2);
    EXPECT_EQ(Anim().kidMom->current_state().rfind("Run", 0), 0u) << Anim().kidMom->current_state();
}

TEST_F(AnimationTest, AWalkChangeBlendsAndADropShowsTheParticleFromMaternityOn) {
    for (LevelType type : {LevelType::Wedding, LevelType::Baby}) {
        Boot(type);
        auto& anim = Anim();
        auto& drop = *anim.statusDownParticle;
        int before = drop.play_count();
        anim.SetWalk(1, false);  // the level started at 1: nothing to do
        EXPECT_FALSE(anim.switchSpeed);
        anim.SetWalk(0, false);
        EXPECT_TRUE(anim.switchSpeed);
        EXPECT_EQ(drop.play_count(), before + (type == LevelType::Wedding ? 0 : 1)) << plat::name_of(type);
        h.advance_game(0.2);  // half of the 0.4 s blend
        float mid = anim.animator->get_float(A::Movement);
        EXPECT_GT(mid, 0.2f);
        EXPECT_LT(mid, 0.8f);
        h.advance_game(0.4);
        EXPECT_FALSE(anim.switchSpeed);
        EXPECT_FLOAT_EQ(anim.animator->get_float(A::Movement), 0.0f);
        if (type == LevelType::Baby) {
            EXPECT_FLOAT_EQ(anim.babyFace->blend_shape_weight(0), 100.0f);
        }
    }
}

TEST_F(AnimationTest, TheBlendHaltsAtTimeScaleZeroAndAFromStartSetRedirectsIt) {
    Boot();
    auto& anim = Anim();
    anim.SetWalk(2, false);
    h.advance_game(0.1);
    float v = anim.animator->get_float(A::Movement);
    h.engine().time().set_time_scale(0);
    h.steps(30);
    EXPECT_FLOAT_EQ(anim.animator->get_float(A::Movement), v);
    h.engine().time().set_time_scale(1);
    anim.SetWalk(0, true);  // the blend goes on, towards the new value
    EXPECT_TRUE(anim.switchSpeed);
    h.advance_game(0.6);
    EXPECT_FLOAT_EQ(anim.animator->get_float(A::Movement), 0.0f);
}

TEST_F(AnimationTest, SpinIndexFollowsTheSpinAndTheWalk) {
    Boot();
    auto& mom = *Anim().animator;
    const struct {
        float movement;
        int spin;
        float index;
    } cases[] = {{0, 1, 1}, {1, 1, 2}, {2, 0, 0}};
    for (const auto& c : cases) {
        mom.set_float(A::Movement, c.movement);
        Anim().SetSpin(c.spin);
        EXPECT_FLOAT_EQ(mom.get_float(A::SpinIndex), c.index) << c.movement << "/" << c.spin;
        EXPECT_TRUE(mom.get_bool(A::Spin));
    }
}

TEST_F(AnimationTest, RidesHoldSpinsAndStumbles) {
    Boot(LevelType::Toddler);
    auto& anim = Anim();
    anim.PlayRacingCar();
    anim.SetSpin(1);
    EXPECT_TRUE(anim.animator->get_bool(A::Spin)) << "the mother still spins";
    EXPECT_FALSE(anim.toddler->get_bool(A::Spin)) << "the toddler rides";
    anim.PlayStumble(ObstacleName::Perfume);
    EXPECT_FALSE(anim.animator->get_bool(A::Stumble)) << "only the trash bin trips her";
    A::curspeedValue = 1;
    anim.PlayStumble(ObstacleName::TrashBin);
    EXPECT_TRUE(anim.animator->get_bool(A::Stumble));
    EXPECT_FLOAT_EQ(anim.animator->get_float(A::StumbleIndex), 1);
    EXPECT_FLOAT_EQ(anim.toddler->get_float(A::StumbleIndex), 0);
    EXPECT_FALSE(anim.toddler->get_bool(A::Stumble));
    anim.StopRacingCar();
    EXPECT_FALSE(anim.toddler->get_bool(A::RacingCar));

    Boot(LevelType::Maternity);
    Anim().PlaySeagway();
    Anim().SetSpin(0);
    Anim().PlayStumble(ObstacleName::TrashBin);
    EXPECT_FALSE(Anim().animator->get_bool(A::Spin));
    EXPECT_FALSE(Anim().animator->get_bool(A::Stumble));
}

TEST_F(AnimationTest, EndingPosesCarryTheBand) {
    Boot(LevelType::Dating);
    SetHealth(70);
    Stats().levelProgressionIndex = 1;  // the floor index and the band may differ
    Anim().PlayFinalEnding();
    EXPECT_EQ(Anim().animator->get_integer(A::FinalLevelEnding), 1);
    EXPECT_FLOAT_EQ(Anim().animator->get_float(A::BoyfriendEnding), 1);
    EXPECT_EQ(DataConstants::GroomNo(), 2);

    Boot(LevelType::Adult);
    SetHealth(40);
    Anim().PlayFinalEnding();  // no career chosen
    EXPECT_FLOAT_EQ(Anim().adultMom->get_float(A::CareerEnding), 1);
    EXPECT_FLOAT_EQ(Anim().adult->get_float(A::EndingStatus), 1);
    EXPECT_TRUE(Anim().adult->get_bool(A::Ending));
}

}  // namespace
}  // namespace runtest
