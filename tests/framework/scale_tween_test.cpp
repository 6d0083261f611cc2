// The hand-made scale tween: linear runs in game time, the initial scale,
// pause and resume, and runs without a positive duration.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/Tween/Tween.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Vec3;

class ScaleTweenTest : public ::testing::Test {
protected:
    ScaleTweenTest() : h(testsupport::scene_of([](plat::Engine&) {})) {
        h.boot();
        tween = &h.engine().create_object("badge").add<Tween>();
        h.steps(1);  // its first frame: from now on it steps every frame
    }
    plat::Object& obj() { return tween->object(); }
    Vec3 scale() { return obj().local_scale(); }
    plat::testing::Harness h;  // 60 frames a second
    Tween* tween = nullptr;
};

TEST_F(ScaleTweenTest, RunsLinearlyAndEndsOneFrameAfterItsTime) {
    tween->DoScale({2, 2, 2}, 1.0f);
    h.steps(30);
    EXPECT_NEAR(scale().x, 1.5f, 1e-4f);
    h.steps(30);
    EXPECT_NEAR(scale().x, 2.0f, 1e-4f);
    // Single-precision progress lands on 1 at the 60th or 61st frame; the step
    // that reaches it shows the end scale exactly and the next one ends the run.
    h.steps(1);
    EXPECT_EQ(scale(), (Vec3{2, 2, 2}));
    EXPECT_TRUE(h.run_until([&] { return !tween->_scaleTween->Scaled(); }, 1));
    obj().set_local_scale({5, 5, 5});
    h.steps(10);
    EXPECT_EQ(scale(), (Vec3{5, 5, 5}));  // no steps once the run is over
}

TEST_F(ScaleTweenTest, ADurationOnlyRunReturnsToTheScaleRecordedAtTheFirstStart) {
    obj().set_local_scale({1.5f, 1.5f, 1.5f});
    tween->DoScale(0.5f);  // first start: the initial scale is the current one
    h.steps(30);
    EXPECT_TRUE(tween->_scaleTween->Scaled());  // still running, nothing visible
    EXPECT_EQ(scale(), (Vec3{1.5f, 1.5f, 1.5f}));
    h.steps(1);
    EXPECT_FALSE(tween->_scaleTween->Scaled());

    tween->DoScale({3, 3, 3}, 0.25f);
    h.steps(16);
    EXPECT_EQ(scale(), (Vec3{3, 3, 3}));
    tween->DoScale(0.25f);
    h.steps(16);
    EXPECT_EQ(scale(), (Vec3{1.5f, 1.5f, 1.5f}));
}

TEST_F(ScaleTweenTest, ScaleFalsePausesAndTrueResumesFromTheSameProgress) {
    tween->DoScale({2, 2, 2}, 1.0f);
    h.steps(30);
    tween->_scaleTween->Scale(false);
    h.steps(30);
    EXPECT_NEAR(scale().x, 1.5f, 1e-4f);
    tween->_scaleTween->Scale(true);
    h.steps(15);
    EXPECT_NEAR(scale().x, 1.75f, 1e-4f);
}

TEST_F(ScaleTweenTest, StandsStillAtTimeScaleZero) {
    tween->DoScale({2, 2, 2}, 1.0f);
    h.engine().time().set_time_scale(0);
    h.steps(120);
    EXPECT_EQ(scale(), Vec3::one());
    EXPECT_TRUE(tween->_scaleTween->Scaled());
}

TEST_F(ScaleTweenTest, ARunWithoutAPositiveDurationSnapsToItsEndScale) {
    for (float duration : {0.0f, -1.0f}) {
        for (double time_scale : {1.0, 0.0}) {
            obj().set_local_scale(Vec3::one());
            h.engine().time().set_time_scale(time_scale);
            tween->DoScale({2, 3, 4}, duration);
            h.steps(1);
            EXPECT_EQ(scale(), (Vec3{2, 3, 4})) << duration << " at scale " << time_scale;
            EXPECT_FALSE(tween->_scaleTween->Scaled());
        }
    }
}

// Only a duration that is not positive snaps; an endless one is a run that never moves.
TEST_F(ScaleTweenTest, AnEndlessDurationHoldsTheStartScaleAndKeepsRunning) {
    tween->DoScale({2, 2, 2}, std::numeric_limits<float>::infinity());
    h.steps(120);
    EXPECT_EQ(scale(), Vec3::one());
    EXPECT_TRUE(tween->_scaleTween->Scaled());
}

TEST_F(ScaleTweenTest, TheDurationOnlyStartCanBeBoundByName) {
    tween->DoScale({2, 2, 2}, 0.1f);
    h.steps(7);
    tween->invoke("DoScale", 0.5f);
    h.steps(15);
    EXPECT_NEAR(scale().x, 1.5f, 1e-4f);
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

}  // namespace
