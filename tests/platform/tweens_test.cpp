// The tween service: timing, start values, overlap, kills, dead targets,
// callbacks that change the world, time scale, loops, eases and the kinds.
#include "platform/tween/tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Axis;
using plat::Ease;
using plat::Object;
using plat::Vec3;

// GoogleTest builds a new fixture for each test, so every test starts with its own engine and an
// empty scene that is already booted. Objects made through make() are added afterwards and are not
// part of the scene installer.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() : h(testsupport::scene_of([](plat::Engine&) {})) { h.boot(); }
    plat::Engine& e() { return h.engine(); }
    plat::Tweens& tw() { return e().service<plat::Tweens>(); }
    Object& make(const char* name = "target") { return e().create_object(name); }

    // The step counts in the tests rest on this rate: 0.1 s is 6 steps, 0.25 s is 15 and 0.5 s is
    // 30. Changing it breaks them.
    plat::testing::Harness h;  // 60 frames a second
};

TEST_F(TweenTest, RunsOverItsDurationAndCompletesOnceOnTheLastStep) {
    Object& o = make();
    int completed = 0;
    // From 1 to 3 in 30 steps: 15 steps give 2, step 29 is still short of 3, and step 30 must land
    // on 3 exactly, since the check there has no tolerance.
    tw().scale(o, 3.0f, 0.5).linear().on_complete([&] { ++completed; });
    EXPECT_EQ(o.local_scale(), Vec3::one());  // nothing moves inside the call
    h.steps(15);
    EXPECT_NEAR(o.local_scale().x, 2.0f, 1e-4f);
    h.steps(14);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(o.local_scale().x, 3.0f);
    h.steps(1);
    EXPECT_EQ(o.local_scale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tw().is_tweening(o));
    h.steps(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheNextStepNotInsideTheCall) {
    Object& o = make();
    int completed = 0;
    // A negative duration is handled like zero. Each of the two tweens reports its own completion.
    for (double d : {0.0, -1.0}) tw().local_move(o, {0, 5, 0}, d).on_complete([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    h.steps(1);
    EXPECT_EQ(o.local_position(), (Vec3{0, 5, 0}));
    EXPECT_EQ(completed, 2);
}

// Makes a tween from inside a frame hook, to see in which step it first moves.
class TweensInFrame : public plat::Component {
public:
    std::function<void()> action;
    void on_frame() override {
        // The exchange empties action before the call, so it runs in one frame only, and an action
        // that sets a new one would not have it wiped afterwards.
        if (action) std::exchange(action, nullptr)();
    }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstAdvancesInTheNextFramesStep) {
    Object& o = make();
    auto& maker = o.add<TweensInFrame>();
    h.steps(1);  // the maker's first frame
    maker.action = [&] { tw().move_axis(o, Axis::X, 10.0f, 1.0).linear(); };
    h.steps(1);
    // The frame that creates the tween must not count towards its time. Otherwise x would already
    // be 10/60 here, one step ahead of the check below.
    EXPECT_EQ(o.position().x, 0.0f);
    h.steps(1);
    EXPECT_NEAR(o.position().x, 10.0f / 60, 1e-4f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsAndOnStartFiresThen) {
    Object& o = make();
    std::int64_t started_at = -1;
    // on_start records the frame number, which shows exactly when the delay ended. A start value
    // read at the call would be 1, and the later halfway check would then give 1.5 instead of 3.
    tw().scale(o, 2.0f, 0.5).linear().delay(0.25).on_start([&] { started_at = e().frame_count(); });
    h.steps(5);
    o.set_local_scale({4, 4, 4});  // changed during the delay: this is the start
    h.steps(9);
    EXPECT_EQ(started_at, -1);
    EXPECT_EQ(o.local_scale().x, 4.0f);
    h.steps(1);  // 15 frames = 0.25 s
    EXPECT_EQ(started_at, 15);
    // The delay does not eat into the duration: 15 steps after the start are half of the 0.5 s.
    h.steps(15);
    EXPECT_NEAR(o.local_scale().x, 3.0f, 1e-4f);  // halfway from 4 to 2
}

TEST_F(TweenTest, OverlappingTweensOnOnePropertyApplyInCreationOrder) {
    Object& o = make();
    tw().local_move_axis(o, Axis::Y, 100.0f, 1.0).linear();
    tw().local_move_axis(o, Axis::Y, -100.0f, 1.0).linear();
    tw().local_move_axis(o, Axis::Z, 6.0f, 1.0).linear();  // another axis is untouched by the others
    // In the first step the first tween moves y to 100/60, about 1.67, and the second takes that
    // as its start. Halfway it therefore writes 1.67 - 0.5 * 101.67, about -49.2, over the value
    // the first tween has just set.
    h.steps(30);
    // The first moves y from 0 towards 100, the second then reads that and pulls
    // towards -100: the newest is applied last each step, so y heads down.
    EXPECT_LT(o.local_position().y, 0.0f);
    EXPECT_NEAR(o.local_position().z, 3.0f, 1e-4f);
    EXPECT_EQ(tw().active_count(), 3u);
    h.steps(30);
    // Both y tweens end in this step, and the later one writes last, so y is exactly -100.
    EXPECT_EQ(o.local_position().y, -100.0f);
    EXPECT_EQ(tw().active_count(), 0u);
}

TEST_F(TweenTest, KillWithoutCompletingStopsWhereItIsAndFiresNothing) {
    Object& a = make("a");
    Object& b = make("b");
    int callbacks = 0;
    tw().scale(a, 2.0f, 1.0).linear().on_complete([&] { ++callbacks; });
    // This tween is still in its delay when the kill comes. It counts towards the returned 2, and
    // its on_start must stay silent too.
    tw().scale(a, 5.0f, 1.0).delay(3).on_start([&] { ++callbacks; }).on_complete([&] { ++callbacks; });
    auto other = tw().scale(b, 2.0f, 1.0).linear();
    h.steps(30);
    Vec3 mid = a.local_scale();
    EXPECT_EQ(tw().kill(a), 2);
    // 300 steps are 5 s, longer than the 3 s delay plus the 1 s run, so a surviving tween would
    // have shown itself by now.
    h.steps(300);
    EXPECT_EQ(a.local_scale(), mid);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(b.local_scale(), (Vec3{2, 2, 2}));  // the other target's tween ran on
    // A handle can still be asked about its tween after the tween has finished.
    EXPECT_FALSE(other.active());
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndAndFiresStartAndCompletion) {
    Object& o = make();
    std::vector<std::string> calls;
    auto waiting = tw().local_move(o, {1, 2, 3}, 1.0).delay(10);
    waiting.on_start([&] { calls.push_back("start"); }).on_complete([&] { calls.push_back("done"); });
    h.steps(2);
    // Only 2 steps of the 10 s delay have passed. Completing therefore has to start the tween
    // first, which is why "start" comes before "done", and then write the end value within the
    // call.
    waiting.kill(true);
    EXPECT_EQ(o.local_position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "done"}));
    waiting.kill(true);  // already over: nothing
    EXPECT_EQ(calls.size(), 2u);

    // A completion that chains a new tween on the same target: the new one is not
    // caught by the same kill and runs from the next frame.
    tw().scale(o, 2.0f, 1.0).on_complete([&] {
        tw().scale(o, 0.5f, 0.1).on_complete([&] { calls.push_back("chained"); });
    });
    // The count is 1 because the chained tween is created while the kill is running. If the kill
    // took it as well, the scale would be 0.5 and not 2.
    EXPECT_EQ(tw().kill(o, true), 1);
    EXPECT_EQ(o.local_scale(), (Vec3{2, 2, 2}));
    EXPECT_TRUE(tw().is_tweening(o));
    // The chained tween lasts 0.1 s, so these 6 steps finish it.
    h.steps(6);
    EXPECT_EQ(calls.back(), "chained");
}

TEST_F(TweenTest, ATweenWhoseTargetDiedIsDroppedSilently) {
    Object& o = make();
    // The child is destroyed along with its parent, so its tween loses its target without a
    // destroy call of its own.
    Object& child = e().create_object("child", &o);
    int completed = 0;
    tw().scale(o, 2.0f, 0.5).on_complete([&] { ++completed; });
    tw().scale(child, 2.0f, 0.5).on_complete([&] { ++completed; });
    h.steps(10);
    e().destroy(o);
    h.steps(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tw().active_count(), 0u);
    // A dead target is an ordinary end for a tween, so nothing may reach the error log.
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

TEST_F(TweenTest, ASceneReloadDropsTheOldScenesTweensButKeepsThoseOfKeptObjects) {
    Object& kept = make("kept");
    e().keep_across_reloads(kept);
    Object& scene = make("scene");
    int completed = 0;
    tw().scale(kept, 2.0f, 0.5).on_complete([&] { ++completed; });
    // An endless tween never finishes by itself, so the count of 0 at the end can only come from
    // the reload dropping it.
    tw().scale(scene, 2.0f, 0.5).loops(-1);
    e().load_scene(0);
    h.steps(60);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tw().active_count(), 0u);
}

TEST_F(TweenTest, CallbacksMayChainTweensDestroyTheTargetAndTheirErrorsStayContained) {
    Object& o = make();
    Object& doomed = make("doomed");
    std::vector<std::string> calls;
    // All five tweens made here, counting the chained one, last 6 steps. The first four end in the
    // same step and their completions run in creation order, so each sees what the earlier ones
    // did.
    tw().scale(o, 2.0f, 0.1).on_complete([&] {
        calls.push_back("up");
        tw().scale(o, 1.0f, 0.1).on_complete([&] { calls.push_back("down"); });
    });
    tw().scale(doomed, 2.0f, 0.1).on_complete([&] {
        calls.push_back("destroy");
        e().destroy(doomed);
    });
    // The exception must not leave h.steps() or stop the other tweens. It ends up in the log,
    // where the test looks for its message.
    tw().local_move(o, {1, 1, 1}, 0.1).on_complete([&] { throw std::runtime_error("broken handler"); });
    // This tween is due in the very step in which the previous callback destroys its target. The
    // target must be checked again just before each tween, not once at the start of the step.
    tw().local_move(doomed, {1, 1, 1}, 0.1).on_complete([&] { calls.push_back("never: doomed died first"); });
    h.steps(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "destroy"}));
    EXPECT_TRUE(h.log().contains("broken handler"));
    EXPECT_EQ(o.local_scale(), (Vec3{2, 2, 2}));  // the chained tween moves from the next frame on
    h.steps(6);
    EXPECT_EQ(calls.back(), "down");
    EXPECT_EQ(o.local_scale(), Vec3::one());
}

TEST_F(TweenTest, ACompletionMayReloadTheScene) {
    Object& o = make();
    // The callback replaces the scene while the service is still stepping its tweens, so the
    // stepping has to cope with its targets and entries vanishing under it.
    tw().scale(o, 2.0f, 0.1).on_complete([&] { e().load_scene(0); });
    tw().scale(o, 3.0f, 0.5).on_complete([] { FAIL() << "the old scene's tween must not complete"; });
    h.steps(10);
    // The installer builds an empty scene, so the reload does not bring "target" back.
    EXPECT_EQ(e().find_by_name("target"), nullptr);
    EXPECT_EQ(tw().active_count(), 0u);
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroAndRealTimeOnesDoNot) {
    Object& game = make("game");
    Object& real = make("real");
    tw().move_axis(game, Axis::X, 1.0f, 1.0).linear();
    tw().move_axis(real, Axis::X, 1.0f, 1.0).linear().real_time();
    e().time().set_time_scale(0);
    h.steps(30);
    EXPECT_EQ(game.position().x, 0.0f);
    EXPECT_NEAR(real.position().x, 0.5f, 1e-4f);
    // At double speed 15 frames are 0.5 s of game time, which is half of the 1 s move. The 30
    // frames at scale 0 have added nothing.
    e().time().set_time_scale(2);
    h.steps(15);
    EXPECT_NEAR(game.position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartFromTheStartValue) {
    Object& o = make();
    int completed = 0;
    // Three loops of 30 steps make 90. Completion belongs to the whole run and not to each pass,
    // so it is still 0 after step 89 and 1 after step 90.
    tw().local_move_axis(o, Axis::X, 1.0f, 0.5).linear().loops(3).on_complete([&] { ++completed; });
    Object& spinner = make("spinner");
    tw().local_move_axis(spinner, Axis::X, 1.0f, 0.5).linear().loops(-1).on_complete([&] { ++completed; });
    h.steps(45);  // 1.5 loops
    // Step 45 is halfway through the second pass. Had the pass started from the reached value 1
    // instead of the original 0, x would not be 0.5.
    EXPECT_NEAR(o.local_position().x, 0.5f, 1e-4f);
    h.steps(44);
    EXPECT_EQ(completed, 0);
    h.steps(1);
    EXPECT_EQ(o.local_position().x, 1.0f);
    EXPECT_EQ(completed, 1);
    // With the 90 steps before, the spinner has run 705 steps, or 23.5 passes of 30, so x is again
    // halfway.
    h.steps(615);  // 15.25 loops: the endless one has restarted again
    EXPECT_NEAR(spinner.local_position().x, 0.5f, 1e-3f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tw().is_tweening(spinner));
}

TEST_F(TweenTest, EasesShapeTheProgress) {
    struct Case {
        const char* name;
        Ease ease;
        float at_quarter;
    };
    // y runs from 0 to 1, so it shows the eased progress directly. At a quarter, the default ease
    // gives 1 - 0.75 * 0.75 = 0.4375. The curve has flat ends and rises from 0 to 8, which gives 8
    // * (3 * 0.0625 - 2 * 0.015625) = 1.25.
    const Case cases[] = {
        {"linear", Ease::linear(), 0.25f},
        {"default ease-out", Ease(), 0.4375f},
        {"custom curve", Ease(plat::Curve{{0, 0, 0, 0}, {2, 8, 0, 0}}), 1.25f},  // key span maps onto 0..1
    };
    for (const auto& c : cases) {
        Object& o = make(c.name);
        tw().move_axis(o, Axis::Y, 1.0f, 1.0).ease(c.ease);
        h.steps(15);
        EXPECT_NEAR(o.position().y, c.at_quarter, 1e-3f) << c.name;
        h.steps(45);
        // The curve's last value is used as it is and not clamped to 1, so that tween ends at 8.
        // The name is compared as std::string because == on C strings compares addresses.
        EXPECT_NEAR(o.position().y, c.name == std::string("custom curve") ? 8.0f : 1.0f, 1e-5f) << c.name;
    }
}

TEST_F(TweenTest, RotationsTakeTheShortArcOrTurnThroughEulerAngles) {
    Object& shortest = make("shortest");
    // From 350 to 10 the short arc is 20 degrees, so halfway is 0.
    shortest.set_local_euler({0, 350, 0});
    tw().local_rotate(shortest, {0, 10, 0}, 1.0).linear();
    Object& spin = make("spin");
    // 0 and 360 are the same orientation, so a short-arc tween would not move at all. Euler mode
    // interpolates the angles and passes 180 halfway.
    tw().local_rotate(spin, {0, 360, 0}, 1.0, plat::RotateMode::Euler).linear();
    Object& world = make("world");
    Object& parent = make("parent");
    parent.set_euler({0, 90, 0});
    world.set_parent(&parent);  // keeps its world rotation: local -90
    Object& goal = make("goal");
    goal.set_euler({0, 90, 0});
    // The goal is in world space: world y goes from 0 to 90 and is 45 halfway, although the parent
    // is turned by 90 throughout.
    tw().rotate(world, goal.rotation(), 1.0).linear();
    h.steps(30);
    EXPECT_NEAR(shortest.local_euler().y, 0.0f, 0.05f);  // through 0, not back through 180
    EXPECT_NEAR(spin.local_euler().y, 180.0f, 0.05f);
    EXPECT_NEAR(world.euler().y, 45.0f, 0.05f);
    h.steps(30);
    EXPECT_NEAR(shortest.local_euler().y, 10.0f, 0.05f);
    EXPECT_NEAR(plat::angle_between(world.rotation(), goal.rotation()), 0.0f, 0.05f);
}

TEST_F(TweenTest, AxisAndWorldMovesTouchOnlyWhatTheySay) {
    Object& parent = make("parent");
    parent.set_position({10, 0, 0});
    Object& o = e().create_object("child", &parent);
    o.set_local_position({1, 2, 3});
    o.set_local_scale({1, 4, 1});
    // With the parent at x = 10, the world origin is (-10, 0, 0) in the child's local space. A
    // local move would have ended at (0, 0, 0) there.
    tw().move(o, {0, 0, 0}, 0.1);
    tw().scale_axis(o, Axis::Y, 0.0f, 0.1);
    h.steps(6);
    EXPECT_TRUE(plat::near(o.position(), Vec3{0, 0, 0}));
    EXPECT_TRUE(plat::near(o.local_position(), Vec3{-10, 0, 0}));
    EXPECT_EQ(o.local_scale(), (Vec3{1, 0, 1}));
}

// A widget-like component, to tween a field through a getter and setter.
class Fader : public plat::Component {
public:
    float alpha = 1;
    plat::Color tint = plat::Color::white();
};

TEST_F(TweenTest, ValueTweensFollowTheirComponentsLifeAndCanBeKilledByComponent) {
    Object& o = make();
    auto& f = o.add<Fader>();
    int completed = 0;
    // The getter and setter hold a reference to f, so this tween must not run once the component
    // is gone. Passing f as the owner ties the two lifetimes together.
    tw().value(
            f, [&] { return f.alpha; }, [&](float a) { f.alpha = a; }, 0.0f, 0.5)
        .linear();
    tw().value(
            f, [&] { return f.tint; }, [&](plat::Color c) { f.tint = c; }, plat::Color::clear(), 0.5)
        .on_complete([&] { ++completed; });
    h.steps(15);
    EXPECT_NEAR(f.alpha, 0.5f, 1e-4f);
    EXPECT_TRUE(tw().is_tweening(f));
    EXPECT_FALSE(tw().is_tweening(o));  // bound to the component, not its object
    // Only the component goes and its object lives on. The tweens must still end, without
    // completing.
    e().destroy(f);
    h.steps(30);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tw().active_count(), 0u);
}

TEST_F(TweenTest, ABrokenSetterEndsOnlyItsOwnTween) {
    Object& o = make();
    // The setter throws each time it is called. The single error expected after 30 steps shows
    // that the tween is dropped at its first failure and not retried every frame.
    tw().value(
            o, [] { return 0.0f; }, [](float) { throw plat::MissingReference("fill image"); }, 1.0f, 0.5)
        .on_complete([] { FAIL(); });
    // It shares its target with the broken tween, so a failure must end that one tween and not
    // everything on the object.
    tw().scale(o, 2.0f, 0.5);
    h.steps(30);
    EXPECT_EQ(o.local_scale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(h.log().texts(plat::LogLevel::Error).size(), 1u);
}

}  // namespace
