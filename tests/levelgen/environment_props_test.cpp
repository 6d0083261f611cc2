// How the environment answers its gates: weather and night sets, fireworks, the
// career choice, the rug roll-out and each prop kind's reveal.
#include "gameplay/Level02Ending.h"
#include "platform/anim/animator.h"
#include "tests/levelgen/level_fixture.h"

namespace lgtest {
namespace {

struct Env : ::testing::Test {
    LevelGame g;
    void gate(ObstacleName n) { ObstacleDetection::Instance()->EnvoirnmentChanges(n); }
    std::vector<Object*> props() { return g.root_named("--- EnviornmentProps ---")->children(); }
    void build(LG::LevelType type, std::vector<LG::EnviornmentData> list) {
        g.record(1, type).enviornment = std::move(list);
        g.start(1);
        g.h->advance_game(0.5);
    }
};

TEST_F(Env, WeatherNightAndWindSetsFollowTheirGates) {
    build(LG::LevelType::Wedding, {});
    struct Step {
        ObstacleName gate;
        bool sunny, rainy, night, windy;
    };
    const Step steps[] = {
        {ObstacleName::RainyWeather, false, true, false, false},
        {ObstacleName::NightDay, false, false, true, false},
        {ObstacleName::WindGate, false, false, true, true},
        {ObstacleName::SunnyWeather, true, false, false, true},
    };
    auto& pm = g.pm();
    for (const auto& s : steps) {
        SCOPED_TRACE(LG::EnumName(s.gate));
        gate(s.gate);
        EXPECT_EQ(pm.sunny->active_self(), s.sunny);
        EXPECT_EQ(pm.rainy->active_self(), s.rainy);
        EXPECT_EQ(pm.night->active_self(), s.night);
        EXPECT_EQ(pm.windy->active_self(), s.windy);
    }
}

TEST_F(Env, ChairsScaleUpInTurnThenDropBackToTheirPlaces) {
    build(LG::LevelType::Wedding, {prop(EnviornmentTypes::GoodChairs, {-5, 0.5f, 180}),
                                   prop(EnviornmentTypes::GoodChairs, {-5, 0.5f, 183}),
                                   prop(EnviornmentTypes::GoodChairs, {-5, 0.5f, 186})});
    gate(ObstacleName::GoodChair);
    auto chairs = props();
    for (Object* c : chairs) EXPECT_FLOAT_EQ(c->position().y, 25.5f);
    g.h->advance_game(0.1);
    EXPECT_GT(chairs[0]->local_scale().x, 0.0f);
    EXPECT_EQ(chairs[2]->local_scale().x, 0.0f) << "the third waits 0.14 s";
    g.h->advance_game(1.2);
    for (Object* c : chairs) {
        EXPECT_EQ(c->local_scale(), Vec3::one());
        EXPECT_NEAR(c->position().y, 0.5f, 1e-4);
    }
}

TEST_F(Env, FireworksRevealTheirPropsEvenWithoutAFireworksSet) {
    build(LG::LevelType::Wedding, {prop(EnviornmentTypes::Fireworks01, {-7, 0.5f, 192})});
    g.pm().fireworks = nullptr;
    gate(ObstacleName::Fireworks);
    g.h->advance_game(0.5);
    EXPECT_EQ(props()[0]->local_scale(), Vec3::one());
    EXPECT_TRUE(g.h->log().texts(plat::LogLevel::Error).empty());
}

TEST_F(Env, FireworksLightTheSetAndTheStageFireworks) {
    Object* stage = nullptr;
    g.extraScene = [&](Engine& e) {
        Object& o = e.create_object("Level02Final");
        auto& ending = o.add<Level02Ending>();
        stage = &e.create_object("Firworks", &o);
        stage->set_active(false);
        ending.Firworks = stage->ref();
        Object& fw = e.create_object("fireworks");
        fw.set_active(false);
    };
    build(LG::LevelType::Wedding, {});
    g.pm().fireworks = g.root_named("fireworks");
    gate(ObstacleName::Fireworks);
    EXPECT_TRUE(g.pm().fireworks->active_self());
    EXPECT_TRUE(stage->active_self());
}

TEST_F(Env, CareerGateReSignsTheCareerObstaclesInListOrder) {
    g.record(1, LG::LevelType::Adult).obstacles = {obstacle(ObstacleName::Microscope, 40, 10),
                                                   obstacle(ObstacleName::Iphone, 50, 10)};
    g.extraInstall = [](plat::Assets& a) {
        for (auto [n, career] : {std::pair{ObstacleName::Microscope, LG::ObstacleCategory::ScientistCareer},
                                 std::pair{ObstacleName::Iphone, LG::ObstacleCategory::InfluencerCareer}})
            a.register_template(obstacle_address(n), {std::string(LG::EnumName(n)), [career](Engine& e) -> Object& {
                                                          Object& o = e.create_object("career item");
                                                          auto& h = o.add<ObstacleHandler>();
                                                          h.isCareerBased = true;
                                                          h.suitableCareerCategory = career;
                                                          h.Idle = e.create_object("Idle", &o).ref();
                                                          h.Positive = e.create_object("Positive", &o).ref();
                                                          h.Negative = e.create_object("Negative", &o).ref();
                                                          h.Positive->set_active(false);
                                                          h.Negative->set_active(false);
                                                          return o;
                                                      }});
    };
    g.start(1);
    g.h->advance_game(0.5);
    gate(ObstacleName::ScientistCareer);
    EXPECT_EQ(g.pm().careerSelected, LG::ObstacleCategory::ScientistCareer);
    auto& list = g.pm().careerObstacles;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->fillValue, 10);
    EXPECT_TRUE(list[0]->Positive->active_self());
    EXPECT_EQ(list[1]->fillValue, -10);
    EXPECT_TRUE(list[1]->Negative->active_self());
    EXPECT_FALSE(list[1]->Idle->active_self());
}

TEST_F(Env, RugRollOutRunsAlongTheGatesSegmentsAndHidesTheRugAtTheEnd) {
    build(LG::LevelType::Wedding, {prop(EnviornmentTypes::GoodRug01, {0, 0.5f, 60}), prop(EnviornmentTypes::GoodRug02, {0, 0.5f, 100})});
    auto& pm = g.pm();
    gate(ObstacleName::GoodRug);
    EXPECT_TRUE(pm.rugHidder->active_self());
    EXPECT_EQ(pm.rugHidder->position(), (Vec3{0, 0.5f, 57}));
    EXPECT_EQ(pm.rugHidder->local_scale(), (Vec3{12, 0, 100}));
    EXPECT_TRUE(pm.goodRug->object().active_self());
    EXPECT_EQ(props()[0]->local_scale(), Vec3::one()) << "segments are revealed at once";
    g.h->advance_game(0.75);
    EXPECT_NEAR(pm.goodRug->blend_shape_weight(0), 50, 3);
    EXPECT_NEAR(pm.goodRug->object().position().y, 0.6f, 1e-4);
    g.h->advance_game(1.0);
    EXPECT_FALSE(pm.isRugMove);
    EXPECT_FALSE(pm.goodRug->object().active_self());
    EXPECT_NEAR(pm.rugHidder->position().z, 101, 1e-3);
}

TEST_F(Env, RugGateWithoutSegmentsDoesNothing) {
    build(LG::LevelType::Wedding, {});
    gate(ObstacleName::BadRug);
    EXPECT_FALSE(g.pm().isRugMove);
    EXPECT_FALSE(g.pm().badRug->object().active_self());
}

TEST_F(Env, LastFlowerDecorSetsTheWeddingStageLookOnlyOnWeddingLevels) {
    for (auto type : {LG::LevelType::Wedding, LG::LevelType::Dating}) {
        SCOPED_TRACE(LG::EnumName(type));
        LevelGame local;
        plat::Animator* stage = nullptr;
        local.extraScene = [&](Engine& e) {
            Object& o = e.create_object("Level02Final");
            auto& ending = o.add<Level02Ending>();
            stage = &e.create_object("stage", &o).add<plat::Animator>();
            ending.stageAnimation = plat::Ref<plat::Animator>(stage);
        };
        local.extraInstall = [](plat::Assets& a) {
            a.register_template(prop_address(EnviornmentTypes::GoodFlowerDecor), {"decor", [](Engine& e) -> Object& {
                                                                                      Object& o = e.create_object("decor");
                                                                                      auto& h = o.add<LG::EnvoirnmentHandler>();
                                                                                      h.name = EnviornmentTypes::GoodFlowerDecor;
                                                                                      h.ObstacleName = ObstacleName::GoodWeddingDecor;
                                                                                      Object& c = e.create_object("Stand", &o);
                                                                                      e.create_object("Blossoms", &c);
                                                                                      return o;
                                                                                  }});
        };
        local.record(1, type).enviornment = {prop(EnviornmentTypes::GoodFlowerDecor, {2, 0.5f, 190}),
                                             prop(EnviornmentTypes::GoodFlowerDecor, {-2, 0.5f, 190})};
        local.start(1);
        local.h->advance_game(0.5);
        ObstacleDetection::Instance()->EnvoirnmentChanges(ObstacleName::GoodWeddingDecor);
        auto decor = local.root_named("--- EnviornmentProps ---")->children();
        EXPECT_EQ(decor[1]->local_scale(), Vec3::one());
        EXPECT_EQ(decor[1]->child(0)->local_scale(), Vec3::zero());
        local.h->advance_game(1.0);
        EXPECT_EQ(decor[1]->child(0)->child(0)->local_scale(), Vec3::one());
        const bool wedding = type == LG::LevelType::Wedding;
        EXPECT_EQ(stage->get_integer("Status"), wedding ? 1 : 0);
        EXPECT_EQ(local.h->log().count(plat::LogLevel::Info, "LastWedding"), wedding ? 1 : 0);
    }
}

TEST_F(Env, SceneLocalPropRegistersItselfOnItsFirstFrame) {
    g.extraScene = [](Engine& e) {
        auto& h = e.create_object("aisle flowers").add<LG::EnvoirnmentHandler>();
        h.name = EnviornmentTypes::GoodStageFlowerDecor;
        h.ObstacleName = ObstacleName::GoodWeddingDecor;
        h.doAdd = true;
    };
    build(LG::LevelType::Wedding, {});
    ASSERT_EQ(g.pm().envoirnments.size(), 1u);
    EXPECT_EQ(g.pm().envoirnments[0].name, ObstacleName::GoodWeddingDecor);
}

TEST_F(Env, LevelGroundStaysOffForALevelOfNoStage) {
    build(LG::LevelType::None, {});
    g.h->advance_game(2.5);
    EXPECT_TRUE(g.lm().sceneLoaded);
    EXPECT_FALSE(g.pm().water->active_self());
}

}  // namespace
}  // namespace lgtest
