// The baby-angel reward: wings and a halo on the heroine model of the stage,
// two baby angels flying beside her, taken with an earned ad; the angels leave
// at the finish line while the wings stay for the ending.
#include "gameplay/BabyAngelFollow.h"
#include "gameplay/WingHandler.h"
#include "platform/tween/tweens.h"
#include "tests/gameplay/walk_fixture.h"

namespace runtest {
namespace {

using WingsTest = WalkGame;

WingHandler& Wings(Object& heroine) { return *heroine.get<WingHandler>(); }

struct Anchor {
    LevelType stage;
    bool afterHoneymoon;
    AH::Model AH::*wearer;
};

// The rows follow the life stages: the Kid mother's before the early teen's.
const Anchor kAnchors[] = {
    {LevelType::Dating, false, &AH::datingWomen},
    {LevelType::Wedding, false, &AH::datingWomen},
    {LevelType::Maternity, false, &AH::honeymoonWomen},
    {LevelType::Maternity, true, &AH::pregnantWomen},
    {LevelType::Baby, false, &AH::babyWomen},
    {LevelType::Toddler, false, &AH::toddlerMom},
    {LevelType::Kid, false, &AH::kidMom},
    {LevelType::EarlyTeen, false, &AH::earlyTeenMom},
    {LevelType::Adult, false, &AH::adultMom},
};

TEST_F(WingsTest, TheWingsAndHaloGoOnTheHeroineModelOfTheStage) {
    for (const Anchor& a : kAnchors) {
        SCOPED_TRACE(std::string(plat::name_of(a.stage)) + (a.afterHoneymoon ? " after the honeymoon" : ""));
        Boot(a.stage);
        if (a.afterHoneymoon) ThroughHoneymoon();
        EXPECT_FALSE(WingHandler::isPicked.get());
        // Any event on the channel grants the reward, whatever name it carries.
        Detection().BabyAngel(N::None);
        auto& wings = Wings(Heroine());
        EXPECT_TRUE(WingHandler::isPicked.get());
        Object& model = (Anim().*a.wearer)->object();
        EXPECT_EQ(wings.currentWing->parent(), model.find("WingPoint"));
        EXPECT_EQ(wings.currentHalo->parent(), model.find("HaloPoint"));
        h.advance_game(0.3);
        EXPECT_EQ(wings.currentWing->local_scale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(wings.currentHalo->local_scale(), (Vec3{2, 2, 2}));
        EXPECT_EQ(wings.currentHalo->local_position(), (Vec3{0, 0.2f, 0}));
        EXPECT_TRUE(model.active_in_hierarchy()) << "worn by the model she shows";
    }
}

TEST_F(WingsTest, AnEarnedAdBringsTheAngelsWhoLeaveAtTheFinishWhileTheWingsStay) {
    Boot(LevelType::Kid);
    AttachAdNetwork();
    auto& wings = Wings(Heroine());
    WalkInto(N::BabyAngel);
    EXPECT_FALSE(WingHandler::isPicked.get()) << "nothing before the ad pays";
    EXPECT_FALSE(wings.currentWing);
    ScriptedAdNetwork::Earned();
    ASSERT_TRUE(wings.currentWing);
    Object& left = wings.leftBabyAngel.checked();
    Object& right = wings.rightBabyAngel.checked();
    // They appear just behind her, not back at the start of the level.
    for (Object* angel : {&left, &right}) {
        EXPECT_LT(angel->position().z, Heroine().position().z);
        EXPECT_GT(angel->position().z, Heroine().position().z - 4);
    }
    EXPECT_TRUE(left.get<BabyAngelFollow>()->bluePants->active_self());
    EXPECT_FALSE(left.get<BabyAngelFollow>()->greenPants->active_self());
    EXPECT_TRUE(right.get<BabyAngelFollow>()->greenPants->active_self());
    // They fly in beside her, a little behind as she runs on, and keep their own height.
    const float height = left.position().y;
    h.advance_game(3);
    for (auto [angel, target] :
         {std::pair{&left, &wings.leftBabyTarget.checked()}, std::pair{&right, &wings.rightBabyTarget.checked()}}) {
        EXPECT_NEAR(angel->position().z, target->position().z, 1.5f);
        EXPECT_FLOAT_EQ(angel->position().y, height);
    }
    EXPECT_LT(left.position().x, right.position().x);

    // A second pick makes a second set; the finish line sends away only the last pair.
    Object& firstWings = wings.currentWing.checked();
    Detection().BabyAngel(N::BabyAngel);
    EXPECT_NE(wings.currentWing.get(), &firstWings);
    EXPECT_NE(wings.leftBabyAngel.get(), &left);
    CrossFinish();
    EXPECT_FALSE(wings.leftBabyAngel->active_self());
    EXPECT_FALSE(wings.rightBabyAngel->active_self());
    EXPECT_TRUE(left.active_self()) << "the first pair stays";
    EXPECT_TRUE(firstWings.active_self());
    EXPECT_TRUE(wings.currentWing->active_self());
}

TEST_F(WingsTest, WithoutAPickTheFinishChangesNothingAndTheNextLevelForgetsAPick) {
    Boot(LevelType::Baby);
    Detection().BabyAngel(N::BabyAngel);
    EXPECT_TRUE(WingHandler::isPicked.get());
    // The scene reloads for the next level: the flag outlives the reload, and the
    // new scene's handler forgets the pick on its first frame.
    WingHandler* before = &Wings(Heroine());
    h.engine().load_scene(0);
    ASSERT_TRUE(h.run_until([&] { return MovementController::Instance() && &Wings(Heroine()) != before; }, 600));
    h.steps(3);
    EXPECT_FALSE(WingHandler::isPicked.get());
    h.log().clear();
    CrossFinish();
    EXPECT_FALSE(Wings(Heroine()).currentWing);
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty()) << h.log().texts(plat::LogLevel::Error).front();
}

TEST_F(WingsTest, SceneAngelsFlyInWhenNoneAreSpawned) {
    Boot(LevelType::Dating);
    auto& wings = Wings(Heroine());
    wings.isSpawnBaby = false;
    for (float z : {-2.0f, -3.0f}) {
        Object& angel = h.engine().create_object("Scene Angel", &Heroine());
        angel.set_local_position({1, 1.4f, z});
        angel.set_active(false);
        wings.babysAngle.push_back(angel.ref());
    }
    Detection().BabyAngel(N::BabyAngel);
    EXPECT_FALSE(wings.leftBabyAngel);
    h.advance_game(0.3);
    for (auto& angel : wings.babysAngle) {
        EXPECT_TRUE(angel->active_self());
        EXPECT_FLOAT_EQ(angel->local_position().z, 0);
    }
    CrossFinish();
    for (auto& angel : wings.babysAngle) EXPECT_FALSE(angel->active_self());
}

}  // namespace
}  // namespace runtest
