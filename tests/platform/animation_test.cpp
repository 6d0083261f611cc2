// Animators (parameters, state machine, events, IK passes), look-at constraints,
// particle systems and blend shapes, all stepped in game time.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/look_at_constraint.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/renderer.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Animator;
using plat::AnimatorController;
using plat::ConditionMode;
using plat::Engine;
using plat::Object;
using plat::ParamKind;

// Builds small scenes in a harness, steps them by frames or by game time, and checks the state
// that animation components reach. The animator tests share a fixture whose model carries an
// animator and a recording component; the animator calls that component back by event name and for
// its IK passes. This function sets the frame length, so a number of steps can be turned into
// seconds and compared with clip lengths and event times. Parameters written between steps take
// effect on transitions when the next frame is evaluated.
plat::testing::HarnessOptions frames_of(double real_dt) {
    plat::testing::HarnessOptions o;
    o.real_dt = real_dt;
    return o;
}

// Counts the animation events it receives and the IK passes it is given.
class Rig : public plat::Component {
public:
    void Step() { ++steps; }
    void Land() { landed = true; }
    // Binds the names used in the controller's events to member functions. An event whose name is
    // not bound on any component of the object is reported as an error.
    void describe(plat::Methods& m) override {
        m.method("Step", &Rig::Step);
        m.method("Land", &Rig::Land);
    }
    // Writes the hand goal from inside the pass, as game code would, and notes the layer so that
    // tests can check the order. It needs an Animator on the same object, since the lookup is
    // dereferenced unchecked.
    void on_ik_pass(int layer) override {
        ik_layers.push_back(layer);
        auto& a = *object().get<Animator>();
        a.set_ik_position_weight(plat::IkGoal::RightHand, 1);
        a.set_ik_position(plat::IkGoal::RightHand, {1, 2, 3});
    }
    int steps = 0;
    bool landed = false;
    std::vector<int> ik_layers;
};

// Idle (looping, a step event at 0.5 s) → Spin on the "Spin" trigger; Spin (0.4 s,
// lands at its end) → back to Idle when it ends. A second layer carries the IK pass.
std::shared_ptr<AnimatorController> runner_controller() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Movement", ParamKind::Float, 1}, {"Spin", ParamKind::Trigger}};
    plat::AnimLayer base;
    base.entry = "Idle";
    // Idle is 1 s long and loops, so its event comes at 0.5, 1.5, 2.5 s and so on. Spin does not
    // loop, and its event sits exactly on its end at 0.4 s, so it must be delivered before the
    // state is left.
    base.states = {{"Idle", 1.0f, true, 1, {{0.5f, "Step", {}}}}, {"Spin", 0.4f, false, 1, {{0.4f, "Land", {}}}}};
    // The first transition waits for the trigger. The second has no condition and is taken when
    // Spin runs out.
    base.transitions = {{"Idle", "Spin", {{"Spin", ConditionMode::If, 0}}, {}}, {"Spin", "Idle", {}, {}}};
    plat::AnimLayer overlay;  // no states, no IK
    plat::AnimLayer hands;
    hands.ik_pass = true;
    base.ik_pass = true;
    // The layers are copied here, so every change to them has to come before this line. Their
    // positions are the layer numbers passed to the IK callback: 0 and 2 have a pass, 1 has none.
    c->layers = {base, overlay, hands};
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest()
        : h(testsupport::scene_of([this](Engine& e) {
                Object& model = e.create_object("model");
                anim = &model.add<Animator>(runner_controller());
                rig = &model.add<Rig>();
            }),
            frames_of(0.05)) {
        // Booting runs the scene builder, which fills the two pointers. It must stay in the
        // constructor body: the pointers are declared after the harness, so their null
        // initialisers would wipe values stored while the harness was being constructed.
        h.boot();
    }
    plat::testing::Harness h;
    Animator* anim = nullptr;
    Rig* rig = nullptr;
};

TEST_F(AnimatorTest, NameAndHashAddressTheSameParameter) {
    EXPECT_FLOAT_EQ(anim->get_float(Animator::string_to_hash("Movement")), 1.0f);  // declared default
    anim->set_float(Animator::string_to_hash("Movement"), 0.25f);
    EXPECT_FLOAT_EQ(anim->get_float("Movement"), 0.25f);
    anim->set_integer("SpinIndex", 2);  // undeclared: comes into being as an int
    EXPECT_EQ(anim->get_integer(Animator::string_to_hash("SpinIndex")), 2);
    anim->set_float("SpinIndex", 5.0f);  // another kind is refused
    // The refused write leaves the old value of 2 in place and logs a warning instead of throwing.
    EXPECT_EQ(anim->get_integer("SpinIndex"), 2);
    EXPECT_TRUE(h.log().has_warning("Animator on model: parameter 'SpinIndex' is a int, not a float"));
    EXPECT_FALSE(anim->get_bool("Seagway"));  // never written: false, nothing created
    EXPECT_FALSE(anim->has_parameter("Seagway"));
}

TEST(AnimatorHash, TheGamesParameterNamesGetDistinctIds) {
    const char* names[] = {"Movement",
                           "Spin",
                           "SpinIndex",
                           "Play",
                           "FinalEnding",
                           "BoyfriendFinaEndingIndex",
                           "GroomLevelEnding",
                           "GroomStatus",
                           "Stumble",
                           "Ending",
                           "EndingStatus",
                           "CareerEnding",
                           "StumbleIndex",
                           "Seagway",
                           "BabyCart",
                           "RacingCar",
                           "Scooty",
                           "RollerSkates",
                           "Skateboard",
                           "IdleIndex",
                           "Open",
                           "FinalAction",
                           "CloseBook",
                           "Pass",
                           "Status"};
    std::set<int> ids;
    for (const char* n : names) ids.insert(Animator::string_to_hash(n));
    // A set drops duplicates, so two names with the same hash would make it smaller than the list.
    EXPECT_EQ(ids.size(), std::size(names));
    // The second string is built at run time, which shows that the hash depends on the characters
    // and not on the address of a literal.
    EXPECT_EQ(Animator::string_to_hash("Spin"), Animator::string_to_hash(std::string("Sp") + "in"));
}

TEST_F(AnimatorTest, ATriggerIsTakenByTheTransitionThatTestsIt) {
    h.steps(1);
    EXPECT_TRUE(anim->is_in_state("Idle"));
    anim->set_trigger("Spin");
    // A trigger that is set but not yet taken reads as true through get_bool; the transition that
    // uses it turns it back to false.
    EXPECT_TRUE(anim->get_bool("Spin"));
    h.steps(1);
    EXPECT_TRUE(anim->is_in_state("Spin"));
    EXPECT_FALSE(anim->get_bool("Spin"));
    anim->set_trigger("Spin");  // nothing tests it from Spin: it waits
    h.steps(3);
    EXPECT_TRUE(anim->is_in_state("Spin"));
    EXPECT_TRUE(anim->get_bool("Spin"));
    EXPECT_FALSE(rig->landed);
    // With the three steps before, nine frames of 0.05 s have passed since Spin began. That is
    // 0.45 s, enough to pass its 0.4 s end, go through Idle and enter Spin a second time.
    h.steps(6);  // Spin ends (0.4 s), lands, returns to Idle, and the waiting trigger spins again
    EXPECT_TRUE(rig->landed);
    EXPECT_TRUE(anim->is_in_state("Spin"));
    EXPECT_FALSE(anim->get_bool("Spin"));
    anim->set_trigger("Spin");
    // No frame runs between the set and the reset, so the trigger is withdrawn before any
    // transition can take it.
    anim->reset_trigger("Spin");
    EXPECT_FALSE(anim->get_bool("Spin"));
}

// Transitions are tested in the controller's order, the first that holds is
// taken; one from any state never leads back into the state it leaves; one from
// or to a state the layer does not have is never taken, and takes no trigger.
TEST(AnimatorTransitions, FromAnyStateInOrderAndNeverThroughStatesTheLayerLacks) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {
        {"ToC", ParamKind::Bool}, {"Go", ParamKind::Bool}, {"Reset", ParamKind::Trigger}, {"Lost", ParamKind::Trigger}};
    plat::AnimLayer layer;
    layer.entry = "A";
    layer.states = {{"A", 1.0f, true, 1, {}}, {"B", 1.0f, true, 1, {}}, {"C", 1.0f, true, 1, {}}};
    layer.transitions = {{"", "C", {{"ToC", ConditionMode::If, 0}}, {}},
                         {"A", "B", {{"Go", ConditionMode::If, 0}}, {}},
                         {"Nowhere", "B", {{"Go", ConditionMode::If, 0}}, {}},
                         {"", "Missing", {{"Lost", ConditionMode::If, 0}}, {}},
                         {"", "A", {{"Reset", ConditionMode::If, 0}}, {}}};
    c->layers = {layer};
    Animator* anim = nullptr;
    plat::testing::Harness h(
        testsupport::scene_of([&](Engine& e) { anim = &e.create_object("model").add<Animator>(c); }));
    h.boot();
    h.steps(1);
    ASSERT_TRUE(anim->is_in_state("A"));
    anim->set_bool("ToC", true);
    anim->set_bool("Go", true);
    h.steps(1);
    EXPECT_TRUE(anim->is_in_state("C"));  // listed before A -> B
    h.steps(2);
    EXPECT_TRUE(anim->is_in_state("C"));  // from any state, but not into itself
    anim->set_bool("ToC", false);
    anim->set_trigger("Lost");
    h.steps(2);
    EXPECT_TRUE(anim->is_in_state("C"));  // neither from Nowhere nor into Missing
    EXPECT_TRUE(anim->get_bool("Lost"));
    anim->set_trigger("Reset");
    h.steps(1);
    EXPECT_TRUE(anim->is_in_state("A"));
    EXPECT_FALSE(anim->get_bool("Reset"));
    h.steps(1);
    EXPECT_TRUE(anim->is_in_state("B"));  // Go still holds in A
}

TEST_F(AnimatorTest, EventsFollowGameTimeAndStopAtTimeScaleZero) {
    // Stops at 0.45 s, just short of the event at 0.5 s; the next 0.1 s crosses it.
    h.advance_game(0.45);
    EXPECT_EQ(rig->steps, 0);
    h.advance_game(0.1);
    EXPECT_EQ(rig->steps, 1);
    h.engine().time().set_time_scale(0);
    // Forty frames are 2 s of real time, enough to pass two more events if the animator followed
    // the real clock.
    h.steps(40);
    EXPECT_EQ(rig->steps, 1);
    h.engine().time().set_time_scale(1);
    h.advance_game(2.0);  // a looping state passes its event once per cycle
    // Game time goes from 0.55 s to 2.55 s and crosses the events at 1.5 s and 2.5 s, which makes
    // 1 + 2 = 3.
    EXPECT_EQ(rig->steps, 3);
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsParametersAndRestartsAtItsEntry) {
    h.steps(1);
    anim->set_trigger("Spin");
    h.steps(1);
    ASSERT_TRUE(anim->is_in_state("Spin"));
    anim->set_enabled(false);
    anim->set_float("Movement", 2.0f);
    anim->set_trigger("Spin");
    // Two seconds is far more than the 0.4 s Spin needs, so a running animator would have landed
    // by now.
    h.advance_game(2.0);
    EXPECT_FALSE(rig->landed);             // nothing is evaluated while disabled
    EXPECT_EQ(rig->ik_layers.size(), 4u);  // only the two frames before: two IK layers each
    EXPECT_FLOAT_EQ(anim->get_float("Movement"), 2.0f);
    anim->set_enabled(true);
    h.steps(1);
    // Entry first, then the trigger written while disabled takes it straight to Spin.
    EXPECT_TRUE(anim->is_in_state("Spin"));
    EXPECT_FLOAT_EQ(anim->get_float("Movement"), 2.0f);
}

TEST_F(AnimatorTest, EveryIkLayerPassesInLayerOrderEachFrame) {
    h.steps(2);
    // Each of the two frames passes layer 0 and then layer 2. Layer 1 has no IK pass and is
    // skipped, but it still takes up its number.
    EXPECT_EQ(rig->ik_layers, (std::vector<int>{0, 2, 0, 2}));
    // Goals written during a pass can still be read after the frame. The left hand's rotation
    // weight, which the component does not write, reads 0.
    EXPECT_EQ(anim->ik_position(plat::IkGoal::RightHand), (plat::Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(anim->ik_position_weight(plat::IkGoal::RightHand), 1.0f);
    EXPECT_FLOAT_EQ(anim->ik_rotation_weight(plat::IkGoal::LeftHand), 0.0f);
}

TEST_F(AnimatorTest, EventsByHandReachEveryReceiverAndUnknownOnesAreReported) {
    auto& second = anim->object().add<Rig>();
    // Delivery is immediate: both components on the object have counted the event although no
    // frame was stepped.
    anim->fire_event("Step");
    EXPECT_EQ(rig->steps, 1);
    EXPECT_EQ(second.steps, 1);
    anim->fire_event("StartMoving");
    EXPECT_TRUE(h.log().has_error("Animation event 'StartMoving' on model has no receiver"));
}

// An event that ends its own object, as an ending clip may.
class SelfRemover : public plat::Component {
public:
    void Vanish() { engine().destroy(object()); }
    void describe(plat::Methods& m) override { m.method("Vanish", &SelfRemover::Vanish); }
};

TEST(AnimatorEvents, AnEventMayDestroyTheAnimatedObject) {
    auto c = std::make_shared<AnimatorController>();
    plat::AnimLayer l;
    l.entry = "Bow";
    // Both events are due at time 0, so the first destroys the object while the second is still
    // waiting to be delivered.
    l.states = {{"Bow", 1.0f, false, 1, {{0.0f, "Vanish", {}}, {0.0f, "Vanish", {}}}}};
    c->layers = {l};
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle. It is
    // declared before the harness because the scene builder captures it by reference.
    plat::Ref<Object> model;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        Object& o = e.create_object("m");
        o.add<Animator>(c);
        o.add<SelfRemover>();
        model = o.ref();
    }));
    h.boot();
    h.steps(3);
    EXPECT_FALSE(model);
    // The second event must not be reported as having no receiver either.
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

TEST(LookAt, AimsAtItsSourcesOnlyWhileActive) {
    plat::testing::Harness h(testsupport::scene_of([](Engine&) {}));
    h.boot();
    Engine& e = h.engine();
    Object& head = e.create_object("head");
    Object& cam = e.create_object("cam");
    // Seen from the head, the camera lies along positive x, so aiming at it turns the forward
    // direction from (0, 0, 1) to (1, 0, 0).
    cam.set_position({10, 0, 0});
    auto& look = head.add<plat::LookAtConstraint>();
    look.set_sources({{cam.ref(), 1}});
    h.steps(1);
    EXPECT_TRUE(plat::near(head.forward(), {0, 0, 1}));  // not active yet
    look.set_constraint_active(true);
    h.steps(1);
    EXPECT_TRUE(plat::near(head.forward(), {1, 0, 0}));
    e.destroy(cam);
    h.steps(1);  // a destroyed source is skipped, the facing stays
    EXPECT_TRUE(plat::near(head.forward(), {1, 0, 0}));
}

TEST(Particles, PlayStopAndDurationInGameTime) {
    plat::testing::Harness h(testsupport::scene_of([](Engine&) {}), frames_of(0.1));
    h.boot();
    Engine& e = h.engine();
    Object& fx = e.create_object("fx");
    auto& burst = fx.add<plat::ParticleSystem>(plat::ParticleSettings{.duration = 1.0f});
    // The sparks object is a child of fx, so playing or stopping the parent's system carries over
    // to this one.
    Object& sparks = e.create_object("sparks", &fx);
    auto& child = sparks.add<plat::ParticleSystem>();
    burst.play();
    EXPECT_TRUE(burst.is_playing());
    EXPECT_TRUE(child.is_playing());
    h.engine().time().set_time_scale(0);
    // Twenty frames of 0.1 s are 2 s of real time, twice the duration, yet at time scale 0 none of
    // it is used up.
    h.steps(20);
    EXPECT_TRUE(burst.is_playing());
    h.engine().time().set_time_scale(1);
    h.advance_game(1.0);
    EXPECT_FALSE(burst.is_playing());  // its duration ran out
    EXPECT_TRUE(child.is_playing());   // no duration: plays until stopped
    // The parent has already finished by itself, but stopping it still reaches the child that is
    // playing.
    burst.stop();
    EXPECT_FALSE(child.is_playing());
    fx.set_active(false);
    burst.play();
    EXPECT_FALSE(burst.is_playing());  // an inactive effect cannot play
    plat::ParticleSettings on_awake;
    on_awake.play_on_awake = true;
    auto& awake = e.create_object("awake").add<plat::ParticleSystem>(on_awake);
    // Adding the component to an active object starts it at once, before any frame is stepped, and
    // counts as one play.
    EXPECT_TRUE(awake.is_playing());
    EXPECT_EQ(awake.play_count(), 1);
}

TEST(Renderers, BlendShapesClampAndShadowsSwitch) {
    plat::testing::Harness h(testsupport::scene_of([](Engine&) {}));
    h.boot();
    Object& face = h.engine().create_object("face");
    // One blend shape is created, so index 0 is valid and index 1 is out of range. A weight
    // outside 0 to 100 is clamped without complaint, while a bad index throws.
    auto& mesh = face.add<plat::SkinnedMesh>(1);
    mesh.set_blend_shape_weight(0, 140);
    EXPECT_FLOAT_EQ(mesh.blend_shape_weight(0), 100);
    mesh.set_blend_shape_weight(0, -3);
    EXPECT_FLOAT_EQ(mesh.blend_shape_weight(0), 0);
    EXPECT_THROW(mesh.set_blend_shape_weight(1, 50), plat::ArgumentOutOfRange);
    EXPECT_EQ(mesh.kind(), plat::RendererKind::Skinned);
    mesh.set_shadow_casting(plat::ShadowCasting::Off);
    // Looking up the base type finds the skinned mesh, so code that knows only Renderer sees the
    // shadow setting made through the derived type.
    EXPECT_EQ(face.get<plat::Renderer>()->shadow_casting(), plat::ShadowCasting::Off);
}

}  // namespace
