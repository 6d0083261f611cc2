// Lifecycle order, destruction and scene reloads of the object world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Engine;
using plat::Object;

// Log shared by the component hooks below. They append through `note`, which drops the event while
// this is null. The fixture points it at its own vector for the length of one test, and a test
// reads the log with `take`, or directly when it counts events over many frames.
std::vector<std::string>* g_events = nullptr;
void note(const std::string& e) {
    if (g_events) g_events->push_back(e);
}

class Probe : public plat::Component {
public:
    explicit Probe(std::string id, int order = 0) : id_(std::move(id)), order_(order) {}
    void on_create() override { note(id_ + ":create"); }
    void on_enable() override { note(id_ + ":enable"); }
    void on_first_frame() override { note(id_ + ":first"); }
    void on_frame() override { note(id_ + ":frame"); }
    void on_disable() override { note(id_ + ":disable"); }
    void on_destroy() override { note(id_ + ":destroy"); }
    int execution_order() const override { return order_; }

private:
    std::string id_;
    int order_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
    // Hands over the log and leaves it empty, so each expectation sees only what happened since
    // the previous call.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

// `boot` goes as far as the loaded signal, and the first-frame hooks wait for the first step. Both
// probes finish one pass before either starts the next.
TEST_F(LifecycleTest, SceneRunsAllCreationsThenAllEnablesThenLoadedThenFirstFrames) {
    plat::testing::Harness h(testsupport::scene_of([](Engine& e) {
        e.create_object("a").add<Probe>("a");
        e.create_object("b").add<Probe>("b", -10);  // runs first in every pass
        e.scene_loaded.add([](int) { note("loaded"); });
    }));
    h.boot();
    EXPECT_EQ(take(), (std::vector<std::string>{"b:create", "a:create", "b:enable", "a:enable", "loaded"}));
    h.steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"b:first", "a:first", "b:frame", "a:frame"}));
}

TEST_F(LifecycleTest, InactiveObjectsAreCreatedOnFirstActivation) {
    Object* hidden = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        hidden = &e.create_object("hidden");
        hidden->add<Probe>("h");
        // Switched off while the scene is still being built, before the creation pass, so booting
        // and stepping leave the probe without even its create hook.
        hidden->set_active(false);
    }));
    h.boot();
    h.steps(2);
    EXPECT_TRUE(take().empty());
    hidden->set_active(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"h:create", "h:enable"}));
    hidden->set_active(true);  // already active: nothing
    EXPECT_TRUE(take().empty());
    h.steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"h:first", "h:frame"}));
    // The hooks run inside `set_active` itself, with no step in between. A second activation
    // repeats neither the create nor the first-frame hook.
    hidden->set_active(false);
    hidden->set_active(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"h:disable", "h:enable"}));
}

TEST_F(LifecycleTest, DestroyIsImmediateAndLeavesTheParent) {
    plat::testing::Harness h(testsupport::scene_of([](Engine&) {}));
    h.boot();
    Engine& e = h.engine();
    Object& parent = e.create_object("pool");
    // Held as `Ref`s because the test asks about these children after their destruction, when a
    // plain reference could no longer be used.
    std::vector<plat::Ref<Object>> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(e.create_object("c", &parent).ref());
    kids[0]->add<Probe>("c0");
    // Discards what adding the probe noted, so the check below sees only the teardown.
    take();
    // A destroyed child leaves its parent's list at once, so index 0 names the next one each time:
    // the loop destroys `kids[0]`, `kids[1]` and `kids[2]`, and leaves 3 and 4.
    for (int i = 0; i < 3; ++i) e.destroy(*parent.child(0));
    EXPECT_EQ(parent.child_count(), 2u);
    EXPECT_FALSE(kids[0]);
    EXPECT_TRUE(kids[3]);
    EXPECT_EQ(take(), (std::vector<std::string>{"c0:disable", "c0:destroy"}));
    EXPECT_THROW(kids[0]->name(), plat::MissingReference);
    h.steps(1);  // storage freed at end of frame; the reference still reads as none
    EXPECT_FALSE(kids[0]);
}

// Code still holding a destroyed object (a routine of a kept manager touching the
// unloaded scene) may parent it or add to it in the same frame; neither brings it back.
TEST_F(LifecycleTest, ADestroyedObjectCannotBeParentedOrGrowComponents) {
    plat::testing::Harness h(testsupport::scene_of([](Engine&) {}));
    h.boot();
    Engine& e = h.engine();
    Object& live = e.create_object("live");
    Object& gone = e.create_object("gone");
    e.destroy(gone);
    // Using the plain reference `gone` still works here because storage is freed only at the end
    // of the frame. Nothing may touch it after the steps below, which is why the later checks go
    // through `live` and the log.
    gone.set_parent(&live);
    auto& late = gone.add<Probe>("late");
    plat::Ref<Probe> late_ref(late);
    EXPECT_EQ(live.child_count(), 0u);
    EXPECT_FALSE(late_ref);
    h.steps(2);  // the dead object's storage is freed meanwhile
    EXPECT_EQ(live.child_count(), 0u);
    // The late probe was attached to a dead object, so not even its create hook ran.
    EXPECT_TRUE(take().empty());
}

// Destroys its own object from inside the creation hook, before any enable. `on_destroy` is noted
// only so that the test can show it does not run in this case.
class SelfDestroyer : public plat::Component {
public:
    void on_create() override {
        note("dup:create");
        engine().destroy(object());
    }
    void on_destroy() override { note("dup:destroy"); }
};

TEST_F(LifecycleTest, ObjectDestroyedInItsCreationHookRunsNoFurtherHooks) {
    plat::testing::Harness h(testsupport::scene_of([](Engine& e) {
        Object& o = e.create_object("dup");
        o.add<SelfDestroyer>();
        // Added after the destroyer, so its turn in the creation pass comes when the object is
        // already dead, and it must stay silent.
        o.add<Probe>("sibling");
    }));
    h.boot();
    h.steps(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"dup:create"}));
}

TEST_F(LifecycleTest, ReloadDisablesEverythingFirstKeepsKeptObjectsAndRebuilds) {
    int builds = 0;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        ++builds;
        // The build number goes into the id, so events of the first scene (`x1`) can be told from
        // those of the rebuilt one (`x2`).
        e.create_object("x").add<Probe>("x" + std::to_string(builds));
        e.create_object("y").add<Probe>("y" + std::to_string(builds));
    }));
    h.boot();
    Object& kept = h.engine().create_object("kept");
    kept.add<Probe>("k");
    // This object was made after booting and not by the scene's builder, so the rebuild does not
    // make a second one.
    h.engine().keep_across_reloads(kept);
    h.steps(1);
    take();
    h.engine().load_scene(0);
    h.engine().load_scene(0);     // a second request in the same frame is the same reload
    EXPECT_TRUE(take().empty());  // nothing until the end of the frame
    h.steps(1);
    auto ev = take();
    // The old scene still runs its frame before the reload at the end of the step. Removing frame
    // and first-frame events leaves the teardown at the front of the list.
    std::erase_if(ev, [](const std::string& s) { return s.ends_with(":frame") || s.ends_with(":first"); });
    // Two probes with two hooks each make four events. Both disables must come before either
    // destroy, so no object is destroyed while another is still enabled.
    std::vector<std::string> teardown(ev.begin(), ev.begin() + 4);
    EXPECT_EQ(teardown, (std::vector<std::string>{"x1:disable", "y1:disable", "x1:destroy", "y1:destroy"}));
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(kept.alive());
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "k:disable"), 0);
}

TEST_F(LifecycleTest, ParentingToADeadParentLandsAtTheSceneRoot) {
    plat::testing::Harness h(testsupport::scene_of([](Engine&) {}));
    h.boot();
    Engine& e = h.engine();
    plat::Ref<Object> parent = e.create_object("old scene root").ref();
    e.destroy(*parent);
    Object& o = e.create_object("generated", parent.get());
    EXPECT_EQ(o.parent(), nullptr);
    // Having no parent is not enough: the object must also be listed among the roots.
    auto roots = e.roots();
    EXPECT_NE(std::find(roots.begin(), roots.end(), &o), roots.end());
}

class Thrower : public plat::Component {
public:
    void on_frame() override { throw plat::MissingReference("a test reference"); }
};

TEST_F(LifecycleTest, AnErrorEndsOnlyThatCallbackAndIsLogged) {
    plat::testing::Harness h(testsupport::scene_of([](Engine& e) {
        // The failing component is added before the probe at the same order, so each frame throws
        // before the probe's turn. The probe's 200 frames show that the rest of the pass still
        // runs.
        e.create_object("bad").add<Thrower>();
        e.create_object("good").add<Probe>("g");
    }));
    h.boot();
    h.steps(200);
    EXPECT_EQ(std::count(events.begin(), events.end(), "g:frame"), 200);
    // What fails at every frame is said the first time, not 200 times.
    EXPECT_EQ(h.log().texts(plat::LogLevel::Error),
              std::vector<std::string>{"on_frame: Missing reference: a test reference is unset or has been destroyed"});
}

// Components that each have a few of the pass hooks, some through a base class
// or a private override, so the passes that visit only the components with a
// hook are seen to reach every one of them, in execution order.
class FrameOnly : public plat::Component {
public:
    FrameOnly(std::string id, int order) : id_(std::move(id)), order_(order) {}
    void on_frame() override { note(id_ + ":frame"); }
    int execution_order() const override { return order_; }

private:
    std::string id_;
    int order_;
};

// Its order of -1 ranks it only within a pass. `s:after` still follows `late:frame`, whose
// component has order 5, because the whole frame pass ends before the after-frame pass starts.
class StepAndAfter : public plat::Component {
public:
    void on_first_frame() override { note("s:first"); }
    void on_physics_step() override { note("s:step"); }
    void on_after_frame() override { note("s:after"); }
    int execution_order() const override { return -1; }
};

class SpinBase : public plat::Component {
public:
    void on_frame() override { note("base:frame"); }
};
class SpinDerived : public SpinBase {};  // inherits its hook

// A virtual call through the base class reaches a private override, since access is checked on the
// type named in the call. Finding hooks by naming the member on the derived type would run into
// the access rule instead.
class PrivateHook : public plat::Component {
    void on_frame() override { note("private:frame"); }
};

// Switches its target on in the middle of a frame pass. The check on `enabled` makes it act only
// while the target is off.
class Enabler : public plat::Component {
public:
    plat::Component* target = nullptr;
    void on_frame() override {
        if (target && !target->enabled()) target->set_enabled(true);
    }
};

TEST_F(LifecycleTest, PassesReachEveryComponentWithTheHookInExecutionOrder) {
    plat::testing::HarnessOptions one_step_a_frame;
    // With equal time steps each frame holds exactly one physics step, so `s:step` appears once
    // per frame and the expected list is fixed.
    one_step_a_frame.fixed_dt = one_step_a_frame.real_dt;
    plat::testing::Harness h(testsupport::scene_of([](Engine& e) {
                                 Object& o = e.create_object("o");
                                 o.add<FrameOnly>("late", 5);
                                 o.add<StepAndAfter>();
                                 o.add<SpinDerived>();
                                 o.add<PrivateHook>();
                                 o.add<plat::Component>();  // no hooks at all
                             }),
                             one_step_a_frame);
    h.boot();
    h.steps(2);
    const std::vector<std::string> frame{"s:step", "base:frame", "private:frame", "late:frame", "s:after"};
    // The first-frame hook comes once, ahead of even the first physics step. The other five events
    // then repeat for each of the two frames.
    std::vector<std::string> want{"s:first"};
    want.insert(want.end(), frame.begin(), frame.end());
    want.insert(want.end(), frame.begin(), frame.end());
    EXPECT_EQ(take(), want);
}

// Adds components around itself in the pass order while the frame pass runs:
// one that runs before it and one after; then destroys one that comes later.
class Spawner : public plat::Component {
public:
    plat::Component* doomed = nullptr;
    void on_frame() override {
        note("spawner:frame");
        // The hook runs every frame but must do its work once: by the second frame `doomed` points
        // at a component that has been destroyed.
        if (done_) return;
        done_ = true;
        object().add<FrameOnly>("early", -5);
        object().add<FrameOnly>("later", 5);
        engine().destroy(*doomed);
    }

private:
    bool done_ = false;
};

TEST_F(LifecycleTest, APassGoesOnInOrderWhenItsHooksAddAndDestroyComponents) {
    plat::testing::Harness h(testsupport::scene_of([](Engine& e) {
        Object& o = e.create_object("o");
        o.add<FrameOnly>("a", -1);
        Spawner& spawner = o.add<Spawner>();
        o.add<FrameOnly>("b", 0);
        // Order 1 puts this after the spawner, so it is destroyed in the first frame before its
        // turn and never runs. "d" at order 2 shows that the pass continues beyond the gap.
        spawner.doomed = &o.add<FrameOnly>("c", 1);
        o.add<FrameOnly>("d", 2);
    }));
    h.boot();
    h.steps(1);
    // The new ones wait for their first frame; every other one runs once.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:frame", "spawner:frame", "b:frame", "d:frame"}));
    h.steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"early:frame", "a:frame", "spawner:frame", "b:frame", "d:frame",
                                                "later:frame"}));
}

TEST(PhaseHooks, RunByOrderThenAsAddedAndOneAddedWhileItsPhaseRunsWaitsForTheNextRun) {
    plat::testing::Harness h;
    Engine& e = h.engine();
    std::vector<std::string> ran;
    e.add_phase_hook(plat::Phase::Tweens, [&] { ran.push_back("second"); });
    e.add_phase_hook(
        plat::Phase::Tweens, [&] { ran.push_back("first"); }, -1);
    e.add_phase_hook(plat::Phase::Tweens, [&] {
        ran.push_back("third");
        // In the first run the list holds first, second and third here, and 3 > 3 is false, so the
        // hooks are added. In the second run "new" came first, the size is 4, and nothing is added
        // again.
        if (ran.size() > 3) return;
        e.add_phase_hook(
            plat::Phase::Tweens, [&] { ran.push_back("new"); }, -2);
        // The animation phase comes after the tweens in the same frame, so this hook already runs
        // in the first step, unlike "new", whose own phase is under way.
        e.add_phase_hook(plat::Phase::Animation, [&] { ran.push_back("animation"); });
    });
    h.steps(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third", "animation"}));
    ran.clear();
    h.steps(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"new", "first", "second", "third", "animation"}));
}

TEST_F(LifecycleTest, FirstFrameComesOnceInTheFrameAfterTheFirstEnable) {
    Probe* late = nullptr;
    Probe* shy = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](Engine& e) {
        late = &e.create_object("late").add<Probe>("late");
        // Disabled before the creation pass, so booting creates it without enabling it, and its
        // first frame stays pending.
        late->set_enabled(false);
        e.create_object("enabler").add<Enabler>().target = late;
        shy = &e.create_object("shy").add<Probe>("shy");
    }));
    h.boot();
    shy->set_enabled(false);  // before its first frame
    take();
    h.steps(1);  // the enabler turns `late` on during this frame's updates
    // This frame's first-frame pass is already over when the enabler acts, so neither `late:first`
    // nor `late:frame` may appear yet.
    EXPECT_EQ(take(), (std::vector<std::string>{"late:enable"}));
    shy->set_enabled(true);
    h.steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"shy:enable", "late:first", "shy:first", "late:frame", "shy:frame"}));
    // Off and on again between frames repeats disable and enable, but the first-frame hook has
    // been used up.
    shy->set_enabled(false);
    shy->set_enabled(true);
    h.steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"shy:disable", "shy:enable", "late:frame", "shy:frame"}));
}

TEST(Transform, EulerRoundTripAndHierarchy) {
    plat::testing::Harness h;
    Engine& e = h.engine();
    Object& root = e.create_object("root");
    root.set_position({0, 0, 10});
    root.set_euler({0, 90, 0});
    Object& kid = e.create_object("kid", &root);
    kid.set_local_position({0, 0, 1});
    // The root's quarter turn about y carries +z onto +x, so the local offset (0, 0, 1) becomes
    // (1, 0, 0), added to the root's (0, 0, 10).
    EXPECT_TRUE(plat::near(kid.position(), {1, 0, 10}));
    EXPECT_TRUE(plat::near(kid.forward(), {1, 0, 0}));
    kid.set_local_euler({0, 0, -20});
    // Angles are read back in the range from 0 to 360, so -20 returns as 340.
    EXPECT_NEAR(kid.local_euler().z, 340.0f, 1e-3f);
    kid.set_parent(nullptr);  // world pose kept
    EXPECT_TRUE(plat::near(kid.position(), {1, 0, 10}));
    plat::Vec3 e3 = plat::Quat::euler({30, 45, 60}).to_euler();
    EXPECT_TRUE(plat::near(e3, {30, 45, 60}, 1e-3f));
}

TEST(Transform, RotateTurnsAboutTheObjectsOwnAxisAndAddsUp) {
    plat::testing::Harness h;
    Object& o = h.engine().create_object("spinner");
    o.set_local_euler({20, 0, 0});  // tilted forward
    const plat::Quat tilt = o.local_rotation();
    // The turn applies in the object's own frame, before the tilt: it takes forward to right, and
    // the tilt then carries that to `tilt * right`. A turn about the world's up would have moved
    // the tilted up axis.
    o.rotate(plat::Vec3::up(), 90);
    EXPECT_TRUE(plat::near(o.up(), tilt * plat::Vec3::up()));  // about its own up, which stays
    EXPECT_TRUE(plat::near(o.forward(), tilt * plat::Vec3::right()));
    // A thousand small turns come to one whole turn, with no drift in length.
    Object& s = h.engine().create_object("steps");
    for (int i = 0; i < 1000; ++i) s.rotate(plat::Vec3::up(), 0.36f);
    // 1000 times 0.36 degrees is 360. A quaternion and its negative are the same rotation, and a
    // whole turn may end on either, so the angle is compared and not the components.
    EXPECT_LT(plat::angle_between(s.local_rotation(), plat::Quat::identity()), 0.05f);
    const plat::Quat q = s.local_rotation();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-6f);
}

}  // namespace
