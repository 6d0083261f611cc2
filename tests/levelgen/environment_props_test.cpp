// How the environment answers its gates: weather and night sets, fireworks, the
// career choice, the rug roll-out and each prop kind's reveal.
#include "gameplay/Level02Ending.h"
#include "platform/anim/animator.h"
#include "tests/levelgen/level_fixture.h"

namespace lgtest {
namespace {

// Each test describes level 1, starts it, fires gates by hand and then looks at the props and at
// the sets the pm() object holds.
struct Env : ::testing::Test {
    LevelGame g;
    // Applies the gate's effect directly, without running the player into a gate.
    // ObstacleDetection has to exist by then, so a level must have been started.
    void gate(ObstacleName n) { ObstacleDetection::Instance()->EnvoirnmentChanges(n); }
    // The tests index this list by the order in which they listed the props, so it relies on the
    // props being placed in that order.
    std::vector<Object*> props() { return g.root_named("--- EnviornmentProps ---")->children(); }
    void build(LG::LevelType type, std::vector<LG::EnviornmentData> list) {
        // The record must be filled before start(), because the level is built from it.
        g.record(1, type).enviornment = std::move(list);
        g.start(1);
        // Half a second for the level to place its props before a gate is fired.
        g.h->advance_game(0.5);
    }
};

TEST_F(Env, WeatherNightAndWindSetsFollowTheirGates) {
    build(LG::LevelType::Wedding, {});
    struct Step {
        ObstacleName gate;
        bool sunny, rainy, night, windy;
    };
    // The steps build on each other, with no reset between them. Sunny, rainy and night replace
    // one another, while wind is separate: once switched on it stays on, even through the change
    // to sunny.
    const Step steps[] = {
        {ObstacleName::RainyWeather, false, true, false, false},
        {ObstacleName::NightDay, false, false, true, false},
        {ObstacleName::WindGate, false, false, true, true},
        {ObstacleName::SunnyWeather, true, false, false, true},
    };
    auto& pm = g.pm();
    for (const auto& s : steps) {
        SCOPED_TRACE(plat::name_of(s.gate));
        gate(s.gate);
        EXPECT_EQ(pm.sunny->active_self(), s.sunny);
        EXPECT_EQ(pm.rainy->active_self(), s.rainy);
        EXPECT_EQ(pm.night->active_self(), s.night);
        EXPECT_EQ(pm.windy->active_self(), s.windy);
    }
}

TEST_F(Env, ChairsScaleUpInTurnThenDropBackToTheirPlaces) {
    build(LG::LevelType::Wedding,
          {prop(EnviornmentTypes::GoodChairs, {-5, 0.5f, 180}), prop(EnviornmentTypes::GoodChairs, {-5, 0.5f, 183}),
           prop(EnviornmentTypes::GoodChairs, {-5, 0.5f, 186})});
    gate(ObstacleName::GoodChair);
    auto chairs = props();
    // Right after the gate, before any time passes, each chair is 25 above its place: 0.5 + 25 =
    // 25.5.
    for (Object* c : chairs) EXPECT_FLOAT_EQ(c->position().y, 25.5f);
    // Late enough for the first chair to be growing, but before the third one's start at 0.14 s.
    g.h->advance_game(0.1);
    EXPECT_GT(chairs[0]->local_scale().x, 0.0f);
    EXPECT_EQ(chairs[2]->local_scale().x, 0.0f) << "the third waits 0.14 s";
    // Brings the total to 1.3 s. The last chair needs about 0.14 s of waiting, 0.2 s of growing
    // and 0.7 s of dropping, 1.04 s in all.
    g.h->advance_game(1.2);
    for (Object* c : chairs) {
        EXPECT_EQ(c->local_scale(), Vec3::one());
        EXPECT_NEAR(c->position().y, 0.5f, 1e-4);
    }
}

TEST_F(Env, ChairsStayRaisedWhileTheyGrowThenDropLinearly) {
    build(LG::LevelType::Wedding, {prop(EnviornmentTypes::BadChairs, {5, 0.5f, 180})});
    gate(ObstacleName::BadChair);
    Object* chair = props()[0];
    // Inside the 0.2 s of growing, so the chair must be below full size and still at its raised
    // height.
    g.h->advance_game(0.15);
    EXPECT_LT(chair->local_scale().x, 1.0f);
    EXPECT_FLOAT_EQ(chair->position().y, 25.5f) << "the drop waits for the 0.2 s scale-up";
    g.h->advance_game(0.4);  // about a third of a second into the 0.7 s drop
    // A third of a second of the 0.7 s drop covers about 11.9 of the 25 units, from 25.5 down to
    // about 13.6. A quadratic ease-in would still be above 19, well outside the tolerance.
    EXPECT_NEAR(chair->position().y, 14.0f, 1.5f) << "a linear drop is about halfway down";
}

// Each kind's own reveal, called for a late place in its gate's list: rugs and
// curtains at once, fireworks and stage flowers grow over their own time with no
// stagger, finales and the ramp have none.
TEST_F(Env, EachPropKindRevealsOverItsOwnTimeWithoutTheStagger) {
    struct Case {
        EnviornmentTypes kind;
        double seconds;  // 0: at once; below 0: no reveal
    };
    const Case cases[] = {
        {EnviornmentTypes::GoodRug02, 0},
        {EnviornmentTypes::BadRug01, 0},
        {EnviornmentTypes::GoodStageCurtain, 0},
        {EnviornmentTypes::BadStageCurtain, 0},
        {EnviornmentTypes::Fireworks03, 0.3},
        {EnviornmentTypes::GoodStageFlowerDecor, 0.2},
        {EnviornmentTypes::BadStageFlowerDecor, 0.2},
        {EnviornmentTypes::Level03Final, -1},
        {EnviornmentTypes::Level02Ramp, -1},
        {EnviornmentTypes::Level08Final, -1},
    };
    std::vector<LG::EnviornmentData> list;
    // All kinds can share one spot, since only their scale is looked at.
    for (const auto& c : cases) list.push_back(prop(c.kind, {0, 0.5f, 100}));
    build(LG::LevelType::Wedding, list);
    auto placed = props();
    // The loops below pair placed props and cases by index, so the counts must agree before
    // anything is indexed.
    ASSERT_EQ(placed.size(), std::size(cases));
    // Calls each handler directly with place 3 in the list, where a kind that waits its turn would
    // start noticeably late.
    for (Object* p : placed) p->get<LG::EnvoirnmentHandler>()->OnEnvoirnmentSuccess(3, false);

    // Keeps the checks clear of the frames in which a reveal starts or ends. For 0.3 s the prop
    // must be partly grown at 0.033, 0.15 and 0.25 and full at 0.35; for 0.2 s it must be partly
    // grown at 0.033 and 0.15 and full from 0.25 on.
    const double margin = 2.0 / 60;  // two frames
    double now = 0;
    for (double at : {0.0, margin, 0.15, 0.25, 0.35}) {
        // The listed times count from the reveal, so only the difference to the previous one is
        // advanced.
        g.h->advance_game(at - now);
        now = at;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(plat::name_of(c.kind) + " at " + std::to_string(at) + " s");
            const float x = placed[i]->local_scale().x;
            if (c.seconds < 0) {
                // Kinds without a reveal must stay at zero scale at every sampled time, not just
                // at the end.
                EXPECT_EQ(x, 0.0f);
            } else if (c.seconds == 0 || at >= c.seconds + margin) {
                EXPECT_FLOAT_EQ(x, 1.0f);
            } else if (at >= margin && at <= c.seconds - margin) {
                EXPECT_GT(x, 0.0f);
                EXPECT_LT(x, 1.0f);
            }
        }
    }
}

TEST_F(Env, FireworksRevealTheirPropsEvenWithoutAFireworksSet) {
    build(LG::LevelType::Wedding, {prop(EnviornmentTypes::Fireworks01, {-7, 0.5f, 192})});
    // Removed after the level has started and before the gate fires, so the gate meets a missing
    // set. It must pass over that and still reveal its props.
    g.pm().fireworks = nullptr;
    gate(ObstacleName::Fireworks);
    g.h->advance_game(0.5);
    EXPECT_EQ(props()[0]->local_scale(), Vec3::one());
    EXPECT_TRUE(g.h->log().texts(plat::LogLevel::Error).empty());
}

TEST_F(Env, FireworksLightTheSetAndTheStageFireworks) {
    // Filled in when the scene is built, so it may be used only after build(). The builder holds
    // it by reference, which is why it has to outlive that call.
    Object* stage = nullptr;
    g.extraScene = [&](Engine& e) {
        Object& o = e.create_object("Level02Final");
        auto& ending = o.add<Level02Ending>();
        stage = &e.create_object("Firworks", &o);
        // Starts switched off, so finding it active at the end can only be the gate's doing.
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
    // Both obstacles are authored with the same fill of 10, so any difference after the gate comes
    // from the career chosen.
    g.record(1, LG::LevelType::Adult).obstacles = {obstacle(ObstacleName::Microscope, 40, 10),
                                                   obstacle(ObstacleName::Iphone, 50, 10)};
    // Replaces the two obstacle templates with small ones that carry a career and the three looks
    // Idle, Positive and Negative. The career is captured by value because the template is built
    // after the loop variable is gone.
    g.extraInstall = [](plat::Assets& a) {
        for (auto [n, career] : {std::pair{ObstacleName::Microscope, LG::ObstacleCategory::ScientistCareer},
                                 std::pair{ObstacleName::Iphone, LG::ObstacleCategory::InfluencerCareer}})
            a.register_template(obstacle_address(n), {std::string(plat::name_of(n)), [career](Engine& e) -> Object& {
                                                          Object& o = e.create_object("career item");
                                                          auto& h = o.add<ObstacleHandler>();
                                                          h.isCareerBased = true;
                                                          h.suitableCareerCategory = career;
                                                          h.Idle = e.create_object("Idle", &o).ref();
                                                          h.Positive = e.create_object("Positive", &o).ref();
                                                          h.Negative = e.create_object("Negative", &o).ref();
                                                          // Only Idle shows at first, so the look found after
                                                          // the gate tells which way the obstacle was signed.
                                                          h.Positive->set_active(false);
                                                          h.Negative->set_active(false);
                                                          return o;
                                                      }});
    };
    g.start(1);
    g.h->advance_game(0.5);
    gate(ObstacleName::ScientistCareer);
    EXPECT_EQ(g.pm().careerSelected, LG::ObstacleCategory::ScientistCareer);
    ASSERT_EQ(g.pm().careerObstacles.size(), 2u);
    auto list = [&](int i) { return g.pm().careerObstacles[i].as<ObstacleHandler>(); };
    // The scientist's gate leaves the microscope at +10 and turns the phone, which belongs to the
    // influencer, from +10 to -10.
    EXPECT_EQ(list(0)->fillValue, 10);
    EXPECT_TRUE(list(0)->Positive->active_self());
    EXPECT_EQ(list(1)->fillValue, -10);
    EXPECT_TRUE(list(1)->Negative->active_self());
    EXPECT_FALSE(list(1)->Idle->active_self());
}

TEST_F(Env, RugRollOutRunsAlongTheGatesSegmentsAndHidesTheRugAtTheEnd) {
    build(LG::LevelType::Wedding,
          {prop(EnviornmentTypes::GoodRug01, {0, 0.5f, 60}), prop(EnviornmentTypes::GoodRug02, {0, 0.5f, 100})});
    auto& pm = g.pm();
    gate(ObstacleName::GoodRug);
    EXPECT_TRUE(pm.rugHidder->active_self());
    // The hider starts 3 before the first segment, 60 - 3 = 57, and ends 1 past the last, 100 + 1
    // = 101, so its way covers both segments.
    EXPECT_EQ(pm.rugHidder->position(), (Vec3{0, 0.5f, 57}));
    EXPECT_EQ(pm.rugHidder->local_scale(), (Vec3{12, 0, 100}));
    EXPECT_TRUE(pm.goodRug->object().active_self());
    EXPECT_EQ(props()[0]->local_scale(), Vec3::one()) << "segments are revealed at once";
    g.h->advance_game(0.75);
    // A weight of 50 after 0.75 s means 1.5 s for the full 100 at a steady rate. A frame of 1/60 s
    // then adds about 1.1, so the tolerance of 3 allows for two frames.
    EXPECT_NEAR(pm.goodRug->blend_shape_weight(0), 50, 3);
    EXPECT_NEAR(pm.goodRug->object().position().y, 0.6f, 1e-4);
    // Brings the total to 1.75 s, past the end of the roll-out, where the rug is switched off
    // again.
    g.h->advance_game(1.0);
    EXPECT_FALSE(pm.isRugMove);
    EXPECT_FALSE(pm.goodRug->object().active_self());
    EXPECT_NEAR(pm.rugHidder->position().z, 101, 1e-3);
}

TEST_F(Env, RugGateWithoutSegmentsDoesNothing) {
    build(LG::LevelType::Wedding, {});
    gate(ObstacleName::BadRug);
    // With no segments placed there is no start or end to roll between, so the roll-out must not
    // begin and the rug must stay hidden.
    EXPECT_FALSE(g.pm().isRugMove);
    EXPECT_FALSE(g.pm().badRug->object().active_self());
}

TEST_F(Env, RugGateWhoseAuthoredEntryListsNoRugIsReported) {
    build(LG::LevelType::Wedding, {});
    // Added by hand after the start: the gate now finds an entry, but one with an empty list.
    // Unlike a gate with no entry, this case has to leave a line in the log.
    g.pm().envoirnments.push_back({ObstacleName::GoodRug, {}});
    gate(ObstacleName::GoodRug);
    EXPECT_TRUE(g.h->log().contains("the GoodRug entry lists no rug to roll out"));
    EXPECT_FALSE(g.pm().isRugMove);
    EXPECT_FALSE(g.pm().goodRug->object().active_self());
    // Runs a few frames after the report, since a half-started roll-out would only show itself in
    // a later update.
    g.h->steps(3);
}

TEST_F(Env, LastFlowerDecorSetsTheWeddingStageLookOnlyOnWeddingLevels) {
    struct Case {
        LG::LevelType type;
        EnviornmentTypes kind;
        ObstacleName gate;
        int status;        // the stage's "Status" afterwards
        int weddingLines;  // "LastWedding" lines logged
    };
    // A good decor gate sets the stage's Status to 1 and logs the line, a bad one sets 2 without
    // the line, and on a Dating level the stage stays at 0.
    const Case cases[] = {
        {LG::LevelType::Wedding, EnviornmentTypes::GoodFlowerDecor, ObstacleName::GoodWeddingDecor, 1, 1},
        {LG::LevelType::Dating, EnviornmentTypes::GoodFlowerDecor, ObstacleName::GoodWeddingDecor, 0, 0},
        {LG::LevelType::Wedding, EnviornmentTypes::BadFlowerDecor, ObstacleName::BadWeddingDecor, 2, 0},
    };
    for (const Case& c : cases) {
        const auto type = c.type;
        SCOPED_TRACE(plat::name_of(type) + " " + plat::name_of(c.kind));
        // A new game for each case, so the log count and the stage's Status start fresh.
        LevelGame local;
        plat::Animator* stage = nullptr;
        local.extraScene = [&](Engine& e) {
            Object& o = e.create_object("Level02Final");
            auto& ending = o.add<Level02Ending>();
            stage = &e.create_object("stage", &o).add<plat::Animator>();
            ending.stageAnimation = plat::Ref<plat::Animator>(stage);
        };
        local.extraInstall = [c](plat::Assets& a) {
            a.register_template(prop_address(c.kind), {"decor", [c](Engine& e) -> Object& {
                                                           Object& o = e.create_object("decor");
                                                           auto& h = o.add<LG::EnvoirnmentHandler>();
                                                           h.name = c.kind;
                                                           h.ObstacleName = c.gate;
                                                           // Three levels deep, prop, stand and blossoms,
                                                           // because the reveal treats the levels differently
                                                           // and the checks below follow each one.
                                                           Object& stand = e.create_object("Stand", &o);
                                                           e.create_object("Blossoms", &stand);
                                                           return o;
                                                       }});
        };
        // Two props of the kind, yet at most one "LastWedding" line is expected: the stage look
        // belongs to the last of them, not to each.
        local.record(1, type).enviornment = {prop(c.kind, {2, 0.5f, 190}), prop(c.kind, {-2, 0.5f, 190})};
        local.start(1);
        local.h->advance_game(0.5);
        ObstacleDetection::Instance()->EnvoirnmentChanges(c.gate);
        auto decor = local.root_named("--- EnviornmentProps ---")->children();
        // Right after the gate the prop itself is at full size while its stand is still at zero.
        // The parts grow afterwards, and the blossoms are full within the next second.
        EXPECT_EQ(decor[1]->local_scale(), Vec3::one());
        EXPECT_EQ(decor[1]->child(0)->local_scale(), Vec3::zero());
        local.h->advance_game(1.0);
        EXPECT_EQ(decor[1]->child(0)->child(0)->local_scale(), Vec3::one());
        EXPECT_EQ(stage->get_integer("Status"), c.status);
        EXPECT_EQ(local.h->log().count(plat::LogLevel::Info, "LastWedding"), c.weddingLines);
    }
}

TEST_F(Env, SceneLocalPropRegistersItselfOnItsFirstFrame) {
    g.extraScene = [](Engine& e) {
        auto& h = e.create_object("aisle flowers").add<LG::EnvoirnmentHandler>();
        h.name = EnviornmentTypes::GoodStageFlowerDecor;
        h.ObstacleName = ObstacleName::GoodWeddingDecor;
        // This flag asks the handler to add itself to the environment list.
        h.doAdd = true;
    };
    build(LG::LevelType::Wedding, {});
    // The level's own list is empty, so the single entry can only have come from the handler in
    // the scene.
    ASSERT_EQ(g.pm().envoirnments.size(), 1u);
    EXPECT_EQ(g.pm().envoirnments[0].name, ObstacleName::GoodWeddingDecor);
}

TEST_F(Env, LevelGroundStaysOffForALevelOfNoStage) {
    build(LG::LevelType::None, {});
    // Makes 3 s with the half second in build(), enough for the level to finish loading.
    g.h->advance_game(2.5);
    // Checked first, so that the water being off is not just a sign of a level still loading.
    EXPECT_TRUE(g.lm().sceneLoaded);
    EXPECT_FALSE(g.pm().water->active_self());
}

}  // namespace
}  // namespace lgtest
