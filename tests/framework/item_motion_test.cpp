// The item-motion service: moves queued through the Extensions forwards, stepped
// once a frame by the job system, placed by the main thread; the stack-wobble job;
// and the same results from the inline and the parallel job modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/AddOns/Extensions.h"
#include "framework/Motion/BazzierCurves.h"
#include "framework/Motion/ItemWobbleJob.h"
#include "framework/Motion/MovementHandler.h"
#include "platform/jobs/jobs.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using AddOns::Extensions;
using plat::Object;
using plat::Vec3;

// A tenth of a second per frame makes the arithmetic plain: a one-second move spans ten frames of
// progress.
plat::testing::HarnessOptions TenFramesASecond() {
    plat::testing::HarnessOptions o;
    o.real_dt = 0.1;
    return o;
}

// Sets up one MovementHandler in an otherwise empty scene. Moves are queued through the Extensions
// forwards, advance only when the harness steps, and are checked by the object's position and by
// the service's own list. With zero workers the jobs run inline, which keeps these tests on one
// thread.
class ItemMotion : public ::testing::Test {
protected:
    explicit ItemMotion(int workers = 0)
        : h(testsupport::scene_of([](plat::Engine& e) { e.create_object("Movement").add<MovementHandler>(); }),
            TenFramesASecond()) {
        h.boot();
        h.engine().service<plat::Jobs>().set_worker_count(workers);
    }
    // Goes through checked(), so a test that has lost its service fails with an error instead of
    // using a null reference.
    MovementHandler& Service() { return MovementHandler::Instance().checked(); }
    Object& Item(Vec3 at = {}) {
        Object& o = h.engine().create_object("Item");
        o.set_position(at);
        return o;
    }
    plat::testing::Harness h;
};

TEST(BazzierCurvesTest, PointsFollowTheirPolynomialsAndAreNotClamped) {
    const Vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{2, 0, 0}, p3{3, 2, 0};
    EXPECT_EQ(BazzierCurves::CalculateQuadraticBezierPoint(0, p0, p1, p2), p0);
    EXPECT_EQ(BazzierCurves::CalculateQuadraticBezierPoint(1, p0, p1, p2), p2);
    // At one half the weights are 1/4, 1/2 and 1/4, giving x = 0.5 + 0.5 = 1 and y = 0.5 × 2 = 1.
    // At 1.5 they are 0.25, -1.5 and 2.25, so x = -1.5 + 4.5 = 3 and y = -3.
    EXPECT_TRUE(plat::near(BazzierCurves::CalculateQuadraticBezierPoint(0.5f, p0, p1, p2), {1, 1, 0}));
    // Past the end the arc keeps going down.
    EXPECT_TRUE(plat::near(BazzierCurves::CalculateQuadraticBezierPoint(1.5f, p0, p1, p2), {3, -3, 0}));
    EXPECT_EQ(BazzierCurves::CalculateCubicBezierPoint(1, p0, p1, p2, p3), p3);
    // The weights are 1/8, 3/8, 3/8 and 1/8: x = 0.375 + 0.75 + 0.375 = 1.5 and y = 0.75 + 0.25 =
    // 1.
    EXPECT_TRUE(plat::near(BazzierCurves::CalculateCubicBezierPoint(0.5f, p0, p1, p2, p3), {1.5f, 1, 0}));
}

TEST_F(ItemMotion, AOneSecondArcShowsEveryTenthAndLandsExactlyInTheEleventhFrame) {
    Object& item = Item();
    int done = 0;
    Extensions::BezierMove(
        item, {10, 0, 0}, {}, 1, 0, [&] { ++done; }, false, 2);
    std::vector<float> xs;
    for (int frame = 1; frame <= 10; ++frame) {
        h.steps(1);
        xs.push_back(item.position().x);
        ASSERT_EQ(done, 0) << "frame " << frame;
    }
    // The first frame shows progress 0, so frame k + 1 shows k / 10. That is why ten frames end at
    // 0.9 and the landing needs an eleventh.
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(xs[static_cast<std::size_t>(k)], k, 1e-4f) << "progress " << k / 10.0;
    EXPECT_NEAR(item.position().y, 2 * 0.9f * 0.1f * 2, 1e-4f) << "raised arc: 2t(1-t) times the height";
    h.steps(1);
    EXPECT_EQ(item.position(), (Vec3{10, 0, 0})) << "exactly on the end point";
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Service().MoveCount(), 0u);
    // Further frames show that the finished move has really left the list and its action does not
    // run again.
    h.steps(3);
    EXPECT_EQ(done, 1);
}

TEST_F(ItemMotion, ANewMoveOfTheSameObjectCompletesTheOldOneAndStartsWhereItStands) {
    Object& item = Item();
    std::vector<std::string> done;
    Extensions::BezierMove(
        item, {10, 0, 0}, {}, 1, 0, [&] { done.push_back("first"); }, false, 0);
    // Four frames show progress 0, 0.1, 0.2 and 0.3, so the object stands at x = 3 when the second
    // move is queued.
    h.steps(4);
    const Vec3 midway = item.position();
    ASSERT_NEAR(midway.x, 3, 1e-4f);
    Extensions::LinearMove(
        item, {3, 0, 10}, {}, 1, 0, [&] { done.push_back("second"); }, false, 0);
    EXPECT_EQ(done, std::vector<std::string>{"first"}) << "at once, not at the next frame";
    EXPECT_EQ(Service().MoveCount(), 1u);
    EXPECT_EQ(Service().itemObjs()[0].startingPosition, midway);
    // The replacement also spends its first frame at progress 0, so the object must not jump; ten
    // more frames then carry it to the end.
    h.steps(1);
    EXPECT_EQ(item.position(), midway);
    h.steps(10);
    EXPECT_EQ(item.position(), (Vec3{3, 0, 10}));
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ItemMotion, ADelayHoldsTheObjectAtItsStart) {
    Object& item = Item({1, 1, 1});
    Extensions::BezierMove(item, {1, 1, 11}, {}, 1, 0.5f, {}, false, 0);
    item.set_position({5, 5, 5});  // the start was read when the move was queued
    // The delay of 0.5 s takes five frames and the sixth shows progress 0. Each of them places the
    // object at the queued start, overriding the position set by hand. The seventh is the first to
    // move, a tenth of the way from z = 1 to 11.
    for (int frame = 1; frame <= 6; ++frame) {
        h.steps(1);
        ASSERT_EQ(item.position(), (Vec3{1, 1, 1})) << "frame " << frame;
    }
    h.steps(1);
    EXPECT_NEAR(item.position().z, 2, 1e-4f);
}

TEST_F(ItemMotion, AStraightMoveNeverPassesItsEndWhateverTheCurve) {
    // This curve climbs to 1.6 at half time before it returns to 1. Used as it is, it would carry
    // the object to z = 8; the straight move has to hold at 5 instead.
    Service().moveTimeCurve = plat::Curve{{0, 0, 4, 4}, {0.5f, 1.6f, 0, 0}, {1, 1, 0, 0}};
    Object& item = Item();
    Extensions::LinearMove(item, {0, 0, 5}, {}, 1, 0, {}, false, 3);
    float furthest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        h.steps(1);
        furthest = std::max(furthest, item.position().z);
        EXPECT_EQ(item.position().y, 0) << "the height is for arcs only";
    }
    EXPECT_EQ(furthest, 5);
    EXPECT_EQ(item.position(), (Vec3{0, 0, 5}));
}

TEST_F(ItemMotion, TheEndFollowsAStackHolderOnTheGroundAndKeepsItsLastPlaceWhenItGoes) {
    Object& holder = Item({0, 7, 0});
    Object& a = Item();
    Object& b = Item();
    // The holder stands at height 7 and later 9, but the end keeps the queued height of 2. Only x
    // and z are taken from the holder.
    Extensions::BezierMove(a, {0, 2, 10}, holder, 1, 0, {}, false, 0);
    Extensions::BezierMove(b, {0, 2, 10}, holder, 1, 0, {}, false, 0);
    h.steps(3);
    // Moved while both items are under way, so the end point must be read again during the move
    // and not just when it was queued.
    holder.set_position({4, 9, 6});
    h.steps(4);
    // Two items share the holder, so each must keep the last place it saw. The frames add up to
    // 13, past the 11 that a one-second move needs.
    h.engine().destroy(holder);
    h.steps(6);
    EXPECT_EQ(a.position(), (Vec3{4, 2, 6})) << "x and z from the holder, the queued height";
    EXPECT_EQ(b.position(), (Vec3{4, 2, 6}));
}

TEST_F(ItemMotion, AVerticalCurveRisesThroughItsScaledMidpointAndEndsOnTheServiceObject) {
    Object& straight = Item();
    Object& bulging = Item();
    Extensions::VerticalCurveMovement(straight, {0, 4, 0}, 0.5f, 1, 0, false, 0, {});
    Extensions::VerticalCurveMovement(bulging, {0, 4, 0}, 0.5f, 1, 0, false, 1, {});
    // The factor 0.5 puts the middle point halfway along, at height 2. The second move's curve
    // amount of 1 then shifts that point sideways to x = 1, which makes its path bulge.
    EXPECT_EQ(Service().itemObjs()[0].midPoint, (Vec3{0, 2, 0}));
    EXPECT_EQ(Service().itemObjs()[1].midPoint, (Vec3{1, 2, 0}));
    for (int frame = 0; frame < 10; ++frame) {
        h.steps(1);
        EXPECT_EQ(straight.position().x, 0);
        EXPECT_GE(bulging.position().x, 0);
    }
    EXPECT_GT(bulging.position().x, 0.1f);
    h.steps(1);
    EXPECT_EQ(straight.position(), (Vec3{0, 4, 0}));

    // Its end follows the service's own object, like a stack holder.
    Object& late = Item();
    // The end asked for has x and z of 3, but the service's object stands at the origin, so the
    // item lands at x = 0 and z = 0 and keeps only the height.
    Extensions::VerticalCurveMovement(late, {3, 4, 3}, 0.5f, 0.5f, 0, false, 0, {});
    h.steps(6);
    EXPECT_EQ(late.position(), (Vec3{0, 4, 0}));
}

TEST_F(ItemMotion, MovesOfNoLengthAndLocalMovesLandOnTheirEndPoints) {
    Object& parent = Item({10, 0, 0});
    Object& child = h.engine().create_object("Child", &parent);
    child.set_local_position({1, 0, 0});
    Object& instant = Item({2, 2, 2});
    int done = 0;
    // With a time of zero, dividing elapsed time by length would be 0 / 0. The move has to finish
    // in its first frame and still run its action.
    Extensions::BezierMove(
        instant, {3, 3, 3}, {}, 0, 0, [&] { ++done; }, false, 1);
    // The local flag makes the end relative to the parent: (0, 0, 5) under a parent at x = 10 is
    // (10, 0, 5) in the world.
    Extensions::LinearMove(child, {0, 0, 5}, {}, 0.5f, 0, {}, true, 0);
    h.steps(1);
    EXPECT_EQ(instant.position(), (Vec3{3, 3, 3})) << "no NaN on the way";
    EXPECT_EQ(done, 1);
    h.steps(5);
    EXPECT_EQ(child.local_position(), (Vec3{0, 0, 5}));
    EXPECT_EQ(child.position(), (Vec3{10, 0, 5}));
}

TEST_F(ItemMotion, AMoveDiesWithItsObjectAndActionsMayQueueMoreMoves) {
    Object& doomed = Item();
    Object& hopper = Item();
    int doomedDone = 0, hops = 0;
    Extensions::BezierMove(
        doomed, {5, 0, 0}, {}, 1, 0, [&] { ++doomedDone; }, false, 0);
    // The action captures itself by reference, so `hop` has to outlive every move that carries it.
    // It queues the next move from inside a completion, which means the service's list changes
    // while finished moves are being dealt with.
    std::function<void()> hop = [&] {
        if (++hops < 3) Extensions::BezierMove(hopper, hopper.position() + Vec3{0, 0, 1}, {}, 0.2f, 0, hop, false, 0);
    };
    Extensions::BezierMove(hopper, {0, 0, 1}, {}, 0.2f, 0, hop, false, 0);
    h.steps(2);
    h.engine().destroy(doomed);
    // Each 0.2 s hop needs three frames, so three hops fit well within the 14 frames stepped in
    // all. The destroyed object's entry must be gone by then too, without its action having run.
    h.steps(12);
    EXPECT_EQ(doomedDone, 0);
    EXPECT_EQ(hops, 3);
    EXPECT_EQ(hopper.position(), (Vec3{0, 0, 3}));
    EXPECT_EQ(Service().MoveCount(), 0u);
}

TEST_F(ItemMotion, WithoutAServiceTheForwardsRaiseTheMissingReference) {
    // Only the component is destroyed, not the object that carries it; that is already enough to
    // leave the forwards without a service.
    h.engine().destroy(*Service().object().get<MovementHandler>());
    Object& item = Item();
    EXPECT_THROW(Extensions::BezierMove(item, {}, {}, 1, 0, {}, false, 0), plat::MissingReference);
}

// ---- the stack wobble ----

struct Wobble : ::testing::Test {
    plat::Curve decay = plat::Curve::linear(0, 1, 1, 0);
    std::vector<WobbleObject> items = std::vector<WobbleObject>(3);
    // The job works on the elements of `items` and not on a copy, so the tests can set fields and
    // read results there between steps.
    ItemWobbleJob job{items, false, false, false, true, &decay};
    // Calls Execute directly for each index, one step of the whole stack, so that these tests
    // depend on the arithmetic alone and not on scheduling.
    void Step() {
        for (int i = 0; i < static_cast<int>(items.size()); ++i) job.Execute(i);
    }
};

TEST_F(Wobble, HeightsSettleInSixSinglePrecisionSteps) {
    items[1].initialY = 0;
    items[1].Y = 1;
    std::vector<float> heights;
    for (int k = 0; k < 7; ++k) {
        Step();
        heights.push_back(items[1].localPos.y);
    }
    // Each step covers a fifth of the distance from initialY to Y, here 0.2 of 1.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(heights[static_cast<std::size_t>(k)], 0.2f * (k + 1), 1e-6f);
    // Five additions of 0.2f in single precision stop a hair below one, so it takes a sixth step
    // to reach the height exactly, and it stays there afterwards.
    EXPECT_EQ(heights[4], 0.99999994f);
    EXPECT_EQ(heights[5], 1.0f);
    EXPECT_EQ(heights[6], 1.0f);

    // The flag tells the job to start settling from initialY again, and the job clears it itself.
    // Going from 3 to 1, the first step covers 0.2 × 2 and gives 2.6.
    items[1].isRemoved = true;  // taken off and put back: the settling starts again
    items[1].initialY = 3;
    Step();
    EXPECT_NEAR(items[1].localPos.y, 3 - 2 * 0.2f, 1e-6f);
    EXPECT_FALSE(items[1].isRemoved);

    // A stack that does not wobble still lets its items settle, and leans no further.
    job.isWobbling = false;
    items[2].isRemoved = true;
    items[2].Y = 2;
    const Vec3 rot = items[2].localRot;
    Step();
    EXPECT_NEAR(items[2].localPos.y, 2 * 0.2f, 1e-6f);
    EXPECT_EQ(items[2].localRot, rot);
}

TEST_F(Wobble, ASwingOutScalesTheStartPoseDownOverFiftyOneSteps) {
    job.isStopTilting = true;
    items[2].point1 = {1, 0, 2};
    // Angles are stored in the range from 0 to 360, so 350 has to be read as -10. Scaling the raw
    // 350 down would swing the item almost a full turn.
    items[2].point2 = {350, 0, 20};  // -10 and 20 degrees
    std::vector<float> seenT;
    for (int k = 0; k < 60; ++k) {
        // Recorded before the step, because this is the value of t at which the step reads the
        // curve.
        seenT.push_back(items[2].t);
        Step();
    }
    EXPECT_EQ(items[2].t, 1.0f);
    // The curve was read at every t below 1: 51 of them, the last just short of 1.
    const auto applied = std::count_if(seenT.begin(), seenT.end(), [](float t) { return t < 1; });
    // Fifty additions fall just short of one in single precision, so one more step than the round
    // figure still applies the curve.
    EXPECT_EQ(applied, 51);
    EXPECT_NEAR(seenT[50], 0.9999996f, 1e-7f);
    // The decay curve is 1 - t, so the last pose applied is a tiny remainder of the start pose and
    // not exactly zero.
    EXPECT_NEAR(items[2].localRot.x, -10 * (1 - seenT[50]), 1e-4f);
    EXPECT_NEAR(items[2].localRot.z, 20 * (1 - seenT[50]), 1e-4f);
}

TEST_F(Wobble, HigherItemsLeanFurtherAndTheLeanFollowsTheTurn) {
    items.resize(41);
    // Growing the vector can move its storage, and the job would still point at the old elements.
    // It must be given the new range before the next step.
    job.wobbleObjectsJobArray = items;
    job.isClockWise = true;
    // The lean approaches its limit gradually. Four hundred steps bring it within the tolerance of
    // 0.001 used below.
    for (int k = 0; k < 400; ++k) Step();
    // Item 40: twice its height over twenty, of 5% of 40.
    EXPECT_NEAR(items[40].localPos.x, -(40 / 20.0f) * 0.05f * 40, 1e-3f);
    // Lean grows with the index: 0.7 × 40 = 28 degrees about z and -0.6 × 40 = -24 about x. Item 0
    // therefore does not lean at all.
    EXPECT_NEAR(items[40].localRot.z, 0.7f * 40, 1e-3f);
    EXPECT_NEAR(items[40].localRot.x, -0.6f * 40, 1e-3f);
    EXPECT_EQ(items[0].localPos, (Vec3{0, 0, 0}));
    // Tilting back brings the sideways shift to zero and takes the x angle on to -0.7 × 40 = -28.
    job.isBackTilting = true;
    for (int k = 0; k < 400; ++k) Step();
    EXPECT_NEAR(items[40].localPos.x, 0, 1e-3f);
    EXPECT_NEAR(items[40].localRot.x, -0.7f * 40, 1e-3f);
    job.isWobbling = false;
    const auto before = items[40].localRot.x;
    Step();
    EXPECT_EQ(items[40].localRot.x, before) << "a stack at rest is left alone";
}

// ---- inline and parallel give the same results ----

// A mixed crowd of moves (arcs, straight lines, delays, stack holders, local
// moves, replacements) stepped for a few seconds; every position of every frame
// and the order of the completions, as text that must match bit for bit.
std::string RunCrowd(int workers) {
    plat::testing::Harness h(
        testsupport::scene_of([](plat::Engine& e) { e.create_object("Movement").add<MovementHandler>(); }),
        TenFramesASecond());
    h.boot();
    h.engine().service<plat::Jobs>().set_worker_count(workers);
    // Small batches split the 600 moves into many pieces, so that with several workers the work
    // really is shared out.
    MovementHandler::Instance()->stepBatchSize = 7;
    MovementHandler::Instance()->moveTimeCurve = plat::Curve::ease_in_out();
    Object& holder = h.engine().create_object("Holder");
    Object& parent = h.engine().create_object("Parent");
    parent.set_position({0, 1, 2});
    std::vector<Object*> items;
    std::string trace;
    for (int i = 0; i < 600; ++i) {
        Object& o = h.engine().create_object("Item", i % 5 == 0 ? &parent : nullptr);
        o.set_position({0.1f * i, 0, 0});
        items.push_back(&o);
        // Times run from 0.3 to 1.26 s and delays up to 0.3 s, so moves end in different frames.
        // The longest takes about 1.56 s, well inside the 4 s simulated.
        const float time = 0.3f + 0.01f * static_cast<float>(i % 97);
        const float delay = 0.05f * static_cast<float>(i % 7);
        // The actions append to the same plain string as the positions, with no lock. They must
        // therefore run on the stepping thread, and their order becomes part of the result.
        auto done = [&trace, i] { trace += "done " + std::to_string(i) + "\n"; };
        const Vec3 to{static_cast<float>(i % 13), 1, static_cast<float>(i % 17)};
        if (i % 3 == 0)
            Extensions::LinearMove(o, to, i % 2 ? plat::Ref<Object>(holder) : plat::Ref<Object>(), time, delay, done,
                                   i % 5 == 0, 1);
        else if (i % 3 == 1)
            Extensions::BezierMove(o, to, {}, time, delay, done, false, 0.5f * (i % 4));
        else
            Extensions::VerticalCurveMovement(o, to, 0.6f, time, delay, false, 0.2f, done);
    }
    char line[160];
    for (int frame = 0; frame < 40; ++frame) {
        // The holder moves before each step, so the moves that follow it must read its new place
        // in both modes.
        holder.set_position({std::sin(0.3f * frame), 0, 0.5f * frame});
        // Twelve items get a new move in mid-run, which puts replacement, and the immediate
        // completion it causes, into the compared text.
        if (frame == 5)
            for (int i = 1; i < 600; i += 50) Extensions::BezierMove(*items[i], {9, 9, 9}, {}, 1, 0, {}, false, 1);
        h.steps(1);
        for (Object* o : items) {
            const Vec3 p = o->position();
            // The %a format writes a float exactly in hexadecimal, so equal text means equal
            // values; rounded decimals could hide a difference in the last bits.
            std::snprintf(line, sizeof line, "%a %a %a\n", p.x, p.y, p.z);
            trace += line;
        }
    }
    return trace;
}

TEST(ItemMotionModes, InlineAndParallelStepsGiveIdenticalResults) {
    const std::string inlineRun = RunCrowd(0);
    // Makes sure that the run reached the last item's completion, since two runs that did nothing
    // would also match.
    EXPECT_NE(inlineRun.find("done 599"), std::string::npos);
    EXPECT_EQ(inlineRun, RunCrowd(4));
}

TEST(ItemMotionModes, TheWobbleJobGivesIdenticalResultsInlineAndParallel) {
    auto run = [](int workers) {
        plat::testing::Harness h(testsupport::scene_of([](plat::Engine&) {}));
        h.boot();
        auto& jobs = h.engine().service<plat::Jobs>();
        jobs.set_worker_count(workers);
        plat::Curve decay = plat::Curve::ease_in_out(0, 1, 1, 0);
        std::vector<WobbleObject> stack(300);
        for (std::size_t i = 0; i < stack.size(); ++i) {
            // Heights and start poses differ from item to item, so results written to the wrong
            // index would show up in the comparison.
            stack[i].Y = 0.3f * static_cast<float>(i);
            stack[i].point1 = {0.01f * static_cast<float>(i), 0, 0.02f};
            stack[i].point2 = {350, 0, 15};
        }
        ItemWobbleJob job{stack, true, false, false, true, &decay};
        // Ninety steps in three parts of thirty: leaning with the turn, then tilting back, then
        // the swing out as well.
        for (int k = 0; k < 90; ++k) {
            job.isBackTilting = k >= 30;
            job.isStopTilting = k >= 60;
            // Each step is completed before the flags change and the next one is scheduled, since
            // every step builds on the values the last one left.
            job.Schedule(jobs, 16).complete();
        }
        std::vector<float> out;
        for (const auto& w : stack) out.insert(out.end(), {w.localPos.x, w.localPos.y, w.localPos.z, w.localRot.x});
        return out;
    };
    // The floats are compared without tolerance: each item's result has to be independent of how
    // the work was divided.
    EXPECT_EQ(run(0), run(3));
}

}  // namespace
