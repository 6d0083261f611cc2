// Trigger contacts, their routing to body roots, layers, and falling bodies.
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::BoxCollider;
using plat::CapsuleCollider;
using plat::CharacterController;
using plat::Engine;
using plat::Object;
using plat::Physics;
using plat::SphereCollider;
using plat::Vec3;

// Writes down every contact it is told of, as "enter:<other>" / "exit:<other>".
class ContactLog : public plat::Component {
public:
    void on_trigger_contact(Object& other) override { seen.push_back("enter:" + other.name()); }
    void on_trigger_exit(Object& other) override { seen.push_back("exit:" + other.name()); }
    std::vector<std::string> take() { return std::exchange(seen, {}); }
    std::vector<std::string> seen;
};

// The heroine: a body root with a controller, a wider capsule on a child, a receiver
// on the root; and a gate: a trigger box on a child of an "Obstacle" parent.
struct Track {
    Object* heroine = nullptr;
    Object* wide = nullptr;
    Object* gate = nullptr;
    Object* gate_trigger = nullptr;
    ContactLog* on_heroine = nullptr;
    ContactLog* on_gate = nullptr;
    CharacterController* controller = nullptr;

    void build(Engine& e) {
        heroine = &e.create_object("heroine");
        controller = &heroine->add<CharacterController>(0.5f, 2.0f);
        on_heroine = &heroine->add<ContactLog>();
        wide = &e.create_object("wide", heroine);
        wide->add<CapsuleCollider>(1.15f, 2.0f);
        gate = &e.create_object("gate");
        gate->set_tag("Obstacle");
        gate->set_position({0, 0, 10});
        gate_trigger = &e.create_object("gate-trigger", gate);
        gate_trigger->add<BoxCollider>(Vec3{4, 2, 0.5f}).set_trigger(true);
        on_gate = &gate_trigger->add<ContactLog>();
    }
};

class ContactsTest : public ::testing::Test {
protected:
    ContactsTest() : h(testsupport::scene_of([this](Engine& e) { t.build(e); })) { h.boot(); }
    // Direct position writes, as the runner does, one per fixed step.
    void run_to_z(float z) {
        while (t.heroine->position().z < z) {
            t.heroine->set_position(t.heroine->position() + Vec3{0, 0, 0.25f});
            h.step(0.02);
        }
    }
    Track t;
    plat::testing::Harness h;
};

TEST_F(ContactsTest, BothCollidersOfTheBodyReportOnceEachAtTheRootAndTheGateHearsBoth) {
    run_to_z(7.0f);
    EXPECT_TRUE(t.on_heroine->take().empty());
    run_to_z(9.5f);  // the wide capsule reaches the gate first, then the controller
    EXPECT_EQ(t.on_heroine->take(), (std::vector<std::string>{"enter:gate-trigger", "enter:gate-trigger"}));
    EXPECT_EQ(t.on_gate->take(), (std::vector<std::string>{"enter:wide", "enter:heroine"}));
    run_to_z(10.0f);  // still inside: no second enter
    EXPECT_TRUE(t.on_heroine->take().empty());
    run_to_z(13.0f);
    EXPECT_EQ(t.on_heroine->take(), (std::vector<std::string>{"exit:gate-trigger", "exit:gate-trigger"}));
    EXPECT_EQ(t.gate_trigger->parent()->tag(), "Obstacle");
}

TEST_F(ContactsTest, ControllerMovesAreDetected) {
    t.wide->set_active(false);
    for (int i = 0; i < 50 && t.on_heroine->seen.empty(); ++i) {
        t.controller->move({0, 0, 0.25f});
        h.step(0.02);
    }
    EXPECT_EQ(t.on_heroine->take(), (std::vector<std::string>{"enter:gate-trigger"}));
    EXPECT_NEAR(t.heroine->position().z, 9.25f, 0.3f);  // controller radius 0.5 meets the box face at 9.75
}

TEST_F(ContactsTest, IgnoredLayersDoNotReport) {
    t.wide->set_layer(8);
    t.gate_trigger->set_layer(9);
    h.engine().service<Physics>().ignore_layer_collision(8, 9);
    run_to_z(10.0f);
    EXPECT_EQ(t.on_heroine->take(), (std::vector<std::string>{"enter:gate-trigger"}));
    EXPECT_EQ(t.on_gate->take(), (std::vector<std::string>{"enter:heroine"}));
    EXPECT_THROW(h.engine().service<Physics>().ignore_layer_collision(8, 32), plat::ArgumentOutOfRange);
}

TEST_F(ContactsTest, DisablingEndsTheContactAndReenablingStartsANewOne) {
    t.wide->set_active(false);
    run_to_z(10.0f);
    auto* box = t.gate_trigger->get<BoxCollider>();
    ASSERT_EQ(t.on_heroine->take().size(), 1u);
    box->set_enabled(false);
    h.step(0.02);
    EXPECT_EQ(t.on_heroine->take(), (std::vector<std::string>{"exit:gate-trigger"}));
    box->set_enabled(true);
    h.step(0.02);
    EXPECT_EQ(t.on_heroine->take(), (std::vector<std::string>{"enter:gate-trigger"}));
}

// A receiver that removes what it touched, as a pickup does.
class Collector : public plat::Component {
public:
    void on_trigger_contact(Object& other) override {
        ++count;
        engine().destroy(*other.parent());
    }
    int count = 0;
};

TEST_F(ContactsTest, AReceiverMayDestroyWhatItTouched) {
    auto& collector = t.heroine->add<Collector>();
    plat::Ref<Object> gate = t.gate->ref();
    run_to_z(13.0f);
    // The first contact removed the gate, so the second collider never met it.
    EXPECT_EQ(collector.count, 1);
    EXPECT_FALSE(gate);
    EXPECT_EQ(h.engine().service<Physics>().contact_count(), 0u);
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

TEST_F(ContactsTest, NoFixedStepsNoContactsAtTimeScaleZero) {
    h.engine().time().set_time_scale(0);
    t.heroine->set_position({0, 0, 10});
    h.steps(10);
    EXPECT_TRUE(t.on_heroine->seen.empty());
    h.engine().time().set_time_scale(1);
    h.step(0.02);
    EXPECT_EQ(t.on_heroine->take().size(), 2u);
}

// The physics service keeps each collider's world shape until a write reaches it;
// every kind of write that moves a standing trigger must be seen.
TEST(ColliderCache, WritesThatReachAStandingTriggerAreSeenAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Track&, Engine&)> bring_it_to_the_heroine;
    };
    const Case cases[] = {
        {"its parent moves",
         [](Track& t, Engine&) {
             t.gate->set_position({0, 0, 0.5f});
         }},
        {"it moves under its parent",
         [](Track& t, Engine&) {
             t.gate_trigger->set_local_position({0, 0, -9.5f});
         }},
        {"its parent grows",
         [](Track& t, Engine&) {
             t.gate->set_local_scale({1, 1, 40});
         }},
        {"its parent turns",
         [](Track& t, Engine&) {
             t.gate_trigger->set_local_position({0, 0, 10});
             t.gate->set_euler({0, 180, 0});
         }},
        {"its parent spins",
         [](Track& t, Engine&) {
             t.gate_trigger->set_local_position({0, 0, 10});
             t.gate->rotate(Vec3::up(), 180);
         }},
        {"its centre is set",
         [](Track& t, Engine&) {
             t.gate_trigger->get<BoxCollider>()->set_center({0, 0, -10});
         }},
        {"its size is set",
         [](Track& t, Engine&) {
             t.gate_trigger->get<BoxCollider>()->set_size({4, 2, 21});
         }},
        {"it is moved to another parent",
         [](Track& t, Engine& e) { t.gate_trigger->set_parent(&e.create_object("near"), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Track t;
        plat::testing::Harness h(testsupport::scene_of([&t](Engine& e) { t.build(e); }));
        h.boot();
        h.step(0.02);
        ASSERT_TRUE(t.on_heroine->take().empty());
        // Its box reads where it stands: from the step's reading while that holds, afresh once a write reached it.
        const BoxCollider& box = *t.gate_trigger->get<BoxCollider>();
        auto reads_where_it_stands = [&] {
            const plat::Aabb now = box.bounds(), fresh = box.world_shape().bounds();
            return now.min == fresh.min && now.max == fresh.max;
        };
        EXPECT_TRUE(reads_where_it_stands());
        c.bring_it_to_the_heroine(t, h.engine());
        EXPECT_TRUE(reads_where_it_stands()) << "before the next step";
        h.step(0.02);
        EXPECT_TRUE(reads_where_it_stands());
        EXPECT_EQ(t.on_heroine->take(), (std::vector<std::string>{"enter:gate-trigger", "enter:gate-trigger"}));
        t.gate_trigger->set_position({0, 0, 50});  // and away again
        h.step(0.02);
        EXPECT_EQ(t.on_heroine->take(), (std::vector<std::string>{"exit:gate-trigger", "exit:gate-trigger"}));
    }
}

TEST(ColliderCache, ABodyAddedOrDestroyedAboveAColliderDecidesWhetherItReports) {
    ContactLog* lid_log = nullptr;
    Object* crate = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        e.create_object("zone").add<BoxCollider>(Vec3{2, 2, 2}).set_trigger(true);
        crate = &e.create_object("crate");
        Object& lid = e.create_object("lid", crate);
        lid.add<BoxCollider>(Vec3{1, 1, 1});
        lid_log = &lid.add<ContactLog>();
    }));
    h.boot();
    h.step(0.02);
    EXPECT_TRUE(lid_log->take().empty());  // two standing colliders never meet
    auto& body = crate->add<plat::RigidBody>(true);
    h.step(0.02);
    EXPECT_EQ(lid_log->take(), (std::vector<std::string>{"enter:zone"}));
    h.engine().destroy(body);
    h.step(0.02);
    EXPECT_EQ(lid_log->take(), (std::vector<std::string>{"exit:zone"}));
}

// A trigger that moved is tested on its own while it drifts, and stands in the
// sorted list again once it has kept still; the runner meets it either way.
TEST(ColliderCache, ATriggerThatMovedIsMetWhileItDriftsAndAfterItSettles) {
    Track t;
    plat::testing::Harness h(testsupport::scene_of([&t](Engine& e) { t.build(e); }));
    h.boot();
    h.step(0.02);
    t.gate->set_position({0, 0, 5});
    const std::vector<std::string> enters{"enter:gate-trigger", "enter:gate-trigger"};
    const std::vector<std::string> exits{"exit:gate-trigger", "exit:gate-trigger"};
    for (int settle : {0, 100}) {
        SCOPED_TRACE(settle ? "settled" : "drifting");
        for (int i = 0; i < settle; ++i) h.step(0.02);
        t.heroine->set_position({0, 0, 5});
        h.step(0.02);
        EXPECT_EQ(t.on_heroine->take(), enters);
        t.heroine->set_position({0, 0, 0});
        h.step(0.02);
        EXPECT_EQ(t.on_heroine->take(), exits);
    }
}

// A frame with no fixed step moves a trigger and destroys it; its memory is gone
// by the next step, which must neither read it nor report it.
TEST(ColliderCache, AColliderMovedAndDestroyedBetweenStepsIsForgotten) {
    Track t;
    plat::testing::HarnessOptions slow_steps;
    slow_steps.fixed_dt = 0.1;
    plat::testing::Harness h(testsupport::scene_of([&t](Engine& e) { t.build(e); }), slow_steps);
    h.boot();
    h.step(0.1);
    t.gate_trigger->set_position({0, 0, 0});  // onto the heroine, then gone in the same frame
    h.engine().destroy(*t.gate);
    h.step(0.02);  // no fixed step: the trigger is freed at the end of this frame
    h.step(0.1);
    EXPECT_TRUE(t.on_heroine->take().empty());
    EXPECT_EQ(h.engine().service<Physics>().collider_count(), 2u);  // the heroine's two
}

// Triggers laid along the track in the reverse of their creation order, some
// switched off and one added on the way: the runner meets exactly the enabled
// ones, in the order of the track; triggers met in one step arrive in creation order.
TEST(StandingTriggers, TheRunnerMeetsTheEnabledOnesAlongTheTrackAndOneStepsInCreationOrder) {
    std::vector<Object*> gates;
    Object* runner = nullptr;
    ContactLog* log = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        runner = &e.create_object("runner");
        runner->add<plat::RigidBody>(true);
        runner->add<BoxCollider>(Vec3{0.8f, 1.8f, 0.8f});
        log = &runner->add<ContactLog>();
        for (int i = 0; i < 10; ++i) {
            Object& g = e.create_object("g" + std::to_string(i));
            g.set_position({0, 0, 4.0f * static_cast<float>(10 - i)});
            g.add<BoxCollider>(Vec3{2, 2, 0.5f}).set_trigger(true);
            gates.push_back(&g);
        }
    }));
    h.boot();
    for (int i = 1; i < 10; i += 2) gates[i]->get<BoxCollider>()->set_enabled(false);
    std::vector<std::string> met;
    for (float z = 2; z < 44; z += 0.25f) {
        runner->set_position({0, 0, z});
        if (z == 20.0f) {  // a new trigger ahead of the runner
            Object& late = h.engine().create_object("late");
            late.set_position({0, 0, 30});
            late.add<BoxCollider>(Vec3{2, 2, 0.5f}).set_trigger(true);
        }
        h.step(0.02);
        for (auto& s : log->take())
            if (s.rfind("enter:", 0) == 0) met.push_back(s.substr(6));
    }
    EXPECT_EQ(met, (std::vector<std::string>{"g8", "g6", "g4", "late", "g2", "g0"}));
    for (Object* g : gates) g->set_position({0, 0, 60});
    runner->set_position({0, 0, 60});
    h.step(0.02);
    std::vector<std::string> enters;
    for (auto& s : log->take())
        if (s.rfind("enter:", 0) == 0) enters.push_back(s);
    EXPECT_EQ(enters, (std::vector<std::string>{"enter:g0", "enter:g2", "enter:g4", "enter:g6", "enter:g8"}));
}

// Which overlapping pairs report at all.
TEST(ContactRules, TriggerAndBodyAreBothNeeded) {
    struct Case {
        const char* name;
        bool a_trigger, b_trigger, a_body, b_body, same_body;
        bool reports;
    };
    const Case cases[] = {
        {"trigger meets body", true, false, false, true, false, true},
        {"body meets body, one a trigger", true, false, true, true, false, true},
        {"two solids", false, false, true, true, false, false},
        {"two static triggers", true, true, false, false, false, false},
        {"colliders of one body", true, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContactLog* log_a = nullptr;
        plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
            Object& a = e.create_object("a");
            Object& b = c.same_body ? e.create_object("b", &a) : e.create_object("b");
            if (c.a_body) a.add<plat::RigidBody>(true);
            if (c.b_body && !c.same_body) b.add<plat::RigidBody>(true);
            a.add<SphereCollider>(1.0f).set_trigger(c.a_trigger);
            b.add<SphereCollider>(1.0f).set_trigger(c.b_trigger);
            b.set_position({0.5f, 0, 0});
            log_a = &a.add<ContactLog>();
        }));
        h.boot();
        h.steps(3);
        EXPECT_EQ(!log_a->seen.empty(), c.reports);
    }
}

TEST(RigidBodies, AKinematicBodyStaysAndFallsOnceLetGo) {
    plat::RigidBody* part = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        Object& bin = e.create_object("bin");
        bin.set_position({0, 1, 0});
        part = &bin.add<plat::RigidBody>(/*kinematic=*/true);
    }));
    h.boot();
    h.advance_game(0.5);
    EXPECT_EQ(part->object().position(), (Vec3{0, 1, 0}));
    part->set_kinematic(false);
    double t0 = h.engine().time().game_time();
    h.advance_game(1.0);
    double fallen = 1.0 - part->object().position().y;
    double t = h.engine().time().game_time() - t0;
    EXPECT_NEAR(fallen, 0.5 * 9.81 * t * t, 0.15);  // integration error of 0.02 s steps
    EXPECT_LT(part->velocity().y, -9.0f);
}

// Shape tests: the cases that geometry code gets wrong.
TEST(Shapes, OverlapTable) {
    using S = plat::WorldShape;
    const plat::Quat yaw45 = plat::Quat::euler(0, 45, 0);
    struct Case {
        const char* name;
        S s, t;
        bool overlap;
    };
    const Case cases[] = {
        {"spheres touching", S::sphere({0, 0, 0}, 1), S::sphere({2, 0, 0}, 1), true},
        {"spheres apart", S::sphere({0, 0, 0}, 1), S::sphere({2.01f, 0, 0}, 1), false},
        {"parallel capsules side by side", S::capsule({0, 0, 0}, {0, 4, 0}, 0.5f),
         S::capsule({0.9f, 1, 0}, {0.9f, 3, 0}, 0.5f), true},
        {"crossed capsules just apart", S::capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
         S::capsule({0, 1.05f, -2}, {0, 1.05f, 2}, 0.5f), false},
        {"capsule end cap reaches a box", S::capsule({0, 2.4f, 0}, {0, 5, 0}, 0.5f), S::box({0, 0, 0}, {}, {1, 2, 1}),
         true},
        {"sphere off a box corner", S::sphere({1.8f, 1.8f, 1.8f}, 1.3f), S::box({0, 0, 0}, {}, {1, 1, 1}), false},
        {"sphere at a box corner", S::sphere({1.5f, 1.5f, 1.5f}, 1.0f), S::box({0, 0, 0}, {}, {1, 1, 1}), true},
        {"segment through a box", S::capsule({-5, 0, 0}, {5, 0, 0}, 0.01f), S::box({0, 0, 0}, {}, {1, 1, 1}), true},
        {"turned box corner reaches", S::box({0, 0, 0}, yaw45, {1, 1, 1}), S::box({2.3f, 0, 0}, {}, {1, 1, 1}), true},
        {"turned box corner short", S::box({0, 0, 0}, yaw45, {1, 1, 1}), S::box({2.5f, 0, 0}, {}, {1, 1, 1}), false},
        {"capsule near a turned box", S::capsule({1.3f, -3, 0}, {1.3f, 3, 0}, 0.1f),
         S::box({0, 0, 0}, yaw45, {1, 1, 1}), true},
        {"edge against edge apart", S::box({0, 0, 0}, plat::Quat::euler(45, 0, 0), {1, 1, 1}),
         S::box({0, 2.2f, 2.2f}, plat::Quat::euler(0, 45, 0), {1, 1, 1}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plat::overlaps(c.s, c.t), c.overlap);
        EXPECT_EQ(plat::overlaps(c.t, c.s), c.overlap);
        if (c.overlap) {
            EXPECT_TRUE(c.s.bounds().overlaps(c.t.bounds()));
        }
    }
}

// Boxes that are not turned take a short way against each other and against
// spheres. Over random shapes, many of them exactly touching (sizes and places
// on a grid of quarters), and some with far or infinite numbers, it must answer
// as the general tests do.
TEST(Shapes, ShortWaysAnswerAsTheGeneralTestsOverRandomShapes) {
    using S = plat::WorldShape;
    std::mt19937 rng(11);
    auto quarter = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng) * 0.25f; };
    auto fine = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto number = [&](bool size) {
        const int pick = std::uniform_int_distribution<int>(0, 99)(rng);
        if (pick == 0) return std::numeric_limits<float>::infinity();
        if (pick == 1) return 3e38f;
        return pick < 60 ? quarter(size ? 0 : -8, 8) : fine(size ? 0.0f : -2.0f, 2.0f);
    };
    auto point = [&] { return Vec3{number(false), number(false), number(false)}; };
    auto shape = [&]() {
        if (std::uniform_int_distribution<int>(0, 1)(rng) == 0) return S::sphere(point(), number(true));
        return S::box(point(), {}, {number(true), number(true), number(true)});
    };
    int touching = 0, apart = 0;
    for (int i = 0; i < 200000; ++i) {
        const S s = shape(), t = shape();
        const bool general = plat::overlaps_in_general(s, t);
        ASSERT_EQ(plat::overlaps(s, t), general) << "case " << i;
        ++(general ? touching : apart);
    }
    EXPECT_GT(touching, 20000);
    EXPECT_GT(apart, 20000);
}

TEST(Shapes, CollidersFollowTheirObjectsScaleAndRotation) {
    plat::testing::Harness h(testsupport::scene_of([](Engine&) {}));
    h.boot();
    Object& o = h.engine().create_object("o");
    o.set_local_scale({2, 3, 2});
    o.set_position({1, 0, 0});
    o.set_euler({0, 0, 90});  // the capsule's up axis now points along -x
    auto& cap = o.add<CapsuleCollider>(0.5f, 2.0f);
    cap.set_center({0, 1, 0});
    plat::WorldShape s = cap.world_shape();
    EXPECT_NEAR(s.radius, 1.0f, 1e-5f);  // radius scales with the wider cross axis
    EXPECT_TRUE(plat::near(s.center, {-2, 0, 0}));
    EXPECT_NEAR(plat::distance(s.a, s.b), 4.0f, 1e-4f);  // height 6 minus both caps
}

}  // namespace
