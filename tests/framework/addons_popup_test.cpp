// The pop-up helpers of AddOns::Extensions over the tween service.
#include <gtest/gtest.h>

#include "framework/AddOns/Extensions.h"
#include "monetisation/SplashScreenManager.h"
#include "platform/core/build_flavour.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "platform/tween/tweens.h"
#include "tests/support/scene_fixture.h"

namespace {

using AddOns::Extensions;
using plat::Object;
using plat::Vec3;

// Runs each test on a scene with nothing in it, so the only tweens at work are those the test
// starts, and time passes only through h.steps. A test calls one of the static pop-up helpers,
// steps a counted number of frames and compares the object's scale and a completion counter. The
// build flavour is set through a free function rather than on the harness, so the destructor puts
// it back to Device for whichever test runs next.
class PopUpTest : public ::testing::Test {
protected:
    PopUpTest() : h(testsupport::scene_of([](plat::Engine&) {})) { h.boot(); }
    ~PopUpTest() override { plat::set_build_flavour(plat::BuildFlavour::Device); }
    Object& make(const char* name = "panel") { return h.engine().create_object(name); }
    plat::Tweens& tw() { return h.engine().service<plat::Tweens>(); }
    plat::testing::Harness h;  // 60 frames a second
};

TEST_F(PopUpTest, PopUpGrowsFromZeroToTheFactorThenSettlesInAFifthOfTheTime) {
    Object& o = make();
    int completed = 0;
    // The numbers are the factor, the time and the delay. The first flag keeps the object's
    // present scale as the resting scale instead of one, and the second starts the growth from
    // zero instead of from where the object stands.
    Extensions::PopUp(&o, 1.2f, 0.5f, 0.0f, false, true, [&] { ++completed; });
    EXPECT_EQ(o.local_scale(), Vec3::zero());
    h.steps(15);
    EXPECT_GT(o.local_scale().x, 0.6f);  // the default ease-out is past half way at half time
    EXPECT_LT(o.local_scale().x, 1.2f);
    h.steps(15);  // 0.5 s
    EXPECT_FLOAT_EQ(o.local_scale().x, 1.2f);
    // Settling takes 0.2 × 0.5 s = 0.1 s, which is six frames. After five the scale is still above
    // one and the completion has not run; the sixth brings both.
    h.steps(5);
    EXPECT_EQ(completed, 0);
    EXPECT_GT(o.local_scale().x, 1.0f);
    h.steps(1);  // 0.1 s more
    EXPECT_EQ(o.local_scale(), Vec3::one());
    EXPECT_EQ(completed, 1);
}

TEST_F(PopUpTest, PopUpWaitsForItsDelayAndActivatesAnInactiveObjectAtOnce) {
    Object& o = make();
    o.set_active(false);
    // A delay of 0.25 s is 15 frames. The object is switched on and set to zero scale during the
    // call, so it stays invisible while it waits; the 30 frames after that are the whole 0.5 s
    // rise.
    Extensions::PopUp(&o, 1.2f, 0.5f, 0.25f, false, true);
    EXPECT_TRUE(o.active_self());
    h.steps(15);
    EXPECT_EQ(o.local_scale(), Vec3::zero());
    h.steps(30);
    EXPECT_FLOAT_EQ(o.local_scale().y, 1.2f);
}

TEST_F(PopUpTest, WhileTheSplashLoadsPopUpSnapsAndCompletesBeforeReturning) {
    SplashScreenManager::isLoading = true;
    Object& o = make();
    o.set_local_scale({3, 3, 3});
    bool done_in_call = false;
    // The keep-the-scale flag is set and the object stands at three, yet the snap goes to one:
    // while the splash loads the flag has no say.
    Extensions::PopUp(&o, 1.2f, 0.5f, 0.0f, true, true, [&] { done_in_call = true; });
    EXPECT_TRUE(done_in_call);
    EXPECT_EQ(o.local_scale(), Vec3::one());
    EXPECT_FALSE(tw().is_tweening(o));

    Object& y = make("y");
    y.set_local_scale({2, 3, 4});
    y.set_active(false);
    int completions = 0;
    Extensions::PopUpY(&y, 1.2f, 0.5f, 0.0f, false, true, [&] { ++completions; });
    // The completion already ran inside the call. A second of frames shows that no tween was left
    // behind to run it again.
    h.steps(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(y.local_scale(), (Vec3{2, 1, 4}));
    EXPECT_TRUE(y.active_self());
}

TEST_F(PopUpTest, PopUpAgainStopsTheEarlierTweensWithoutTheirCompletions) {
    Object& o = make();
    int first = 0, second = 0;
    Extensions::PopUp(&o, 1.2f, 0.5f, 0.0f, false, true, [&] { ++first; });
    h.steps(10);
    Vec3 mid = o.local_scale();
    // With the last flag false the new pop-up starts from the present scale, which is what lets
    // the next check compare against `mid` rather than zero.
    Extensions::PopUp(&o, 1.5f, 0.5f, 0.0f, false, false, [&] { ++second; });
    EXPECT_EQ(o.local_scale(), mid);  // stopped where it was
    // Two seconds are far more than the 0.6 s that either pop-up needs, so a zero in `first` means
    // its completion was dropped, not that it is late.
    h.steps(120);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(o.local_scale(), Vec3::one());
}

TEST_F(PopUpTest, PopUpKeepingTheScaleLetsTheEarlierOneRunAndRestsAtTheScaleOfThatMoment) {
    Object& o = make();
    int first = 0, second = 0;
    Extensions::PopUp(&o, 1.2f, 0.5f, 0.0f, false, true, [&] { ++first; });
    h.steps(10);
    Vec3 mid = o.local_scale();
    // The earlier pop-up needs 36 frames in all and has used 10, so it ends within the next 36.
    // This one takes 1 s plus a fifth, 72 frames, so both tweens write the scale for a while.
    Extensions::PopUp(&o, 1.0f, 1.0f, 0.0f, true, false, [&] { ++second; });
    h.steps(36);
    EXPECT_EQ(first, 1);  // the earlier pop-up ran to its end
    h.steps(60);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(plat::near(o.local_scale(), mid));  // the later one, created last, rests at `mid`
}

TEST_F(PopUpTest, AMissingObjectWarnsOnlyWhereItShouldAndNeverCompletes) {
    int completed = 0;
    Object& gone = make("gone");
    // The reference is taken while the object lives and outlasts it, so this call covers a
    // destroyed object, while the calls below pass a plain null.
    plat::Ref<Object> ref(&gone);
    h.engine().destroy(gone);

    Extensions::PopUp(ref, 1.2f, 0.5f, 0, false, true, [&] { ++completed; });
    EXPECT_TRUE(h.log().lines().empty());  // the device build prints nothing
    Extensions::PopUpY(nullptr, 1.2f, 0.5f, 0, false, true, [&] { ++completed; });
    EXPECT_TRUE(h.log().has_warning("Popup Object is null"));  // visible on the device

    // PopUp's own message depends on the build flavour: nothing under Device, an information line
    // under Authoring. PopUpY's warning above came out under Device.
    plat::set_build_flavour(plat::BuildFlavour::Authoring);
    Extensions::PopUp(nullptr, 1.2f, 0.5f, 0, false, true, [&] { ++completed; });
    EXPECT_TRUE(h.log().has_info("<color=#E9A755>WARNING: Popup Object is null</color>"));
    h.steps(60);
    EXPECT_EQ(completed, 0);
}

TEST_F(PopUpTest, PopUpYWorksOnTheHeightActivatingWhenItsDelayEnds) {
    Object& parent = make("parent");
    Object& o = h.engine().create_object("bar", &parent);
    o.set_local_scale({2, 1, 3});
    // The bar's own active flag stays true, but the inactive parent makes it inactive in the
    // hierarchy, which is the state PopUpY looks at when the delay ends.
    parent.set_active(false);
    int completed = 0;
    Extensions::PopUpY(&o, 2.0f, 0.5f, 0.25f, false, true, [&] { ++completed; });
    EXPECT_EQ(o.local_scale(), (Vec3{2, 0, 3}));
    // The delay is 15 frames, so this stops one short of its end, leaving room to change the
    // active flags before PopUpY looks at them.
    h.steps(14);
    EXPECT_FALSE(o.active_in_hierarchy());
    parent.set_active(true);
    o.set_active(false);
    h.steps(1);  // the delay ends: activated, since it is not active in the hierarchy
    EXPECT_TRUE(o.active_self());
    h.steps(30);
    EXPECT_EQ(o.local_scale(), (Vec3{2, 2, 3}));
    h.steps(29);
    EXPECT_EQ(completed, 0);  // the way back takes the full time, not a fifth
    // The return needs 30 frames after the 30 of the rise. Stopping at 29 and then taking two
    // leaves one frame of slack around the end.
    h.steps(2);
    EXPECT_EQ(o.local_scale(), (Vec3{2, 1, 3}));
    EXPECT_EQ(completed, 1);
}

TEST_F(PopUpTest, PopDownSwellsShrinksAndHonoursItsFlags) {
    struct Case {
        bool destroyOnDown, disableOnDown, active_after;
    };
    // In each row the object ends active exactly when disableOnDown is false, whatever
    // destroyOnDown says.
    const Case cases[] = {{false, true, false}, {true, true, true}, {false, false, true}, {true, false, true}};
    for (const auto& c : cases) {
        Object& o = make("down");
        o.set_local_scale({2, 2, 2});
        o.set_active(false);
        int earlier = 0, completed = 0;
        // A rival tween towards nine that would outlast the pop-down. If it were not stopped, it
        // would fight over the scale and raise `earlier`.
        tw().scale(o, 9.0f, 1.0).on_complete([&] { ++earlier; });
        Extensions::PopDown(&o, 1.5f, 0.5f, 0.0f, c.destroyOnDown, c.disableOnDown, [&] { ++completed; });
        EXPECT_TRUE(o.active_self());
        h.steps(6);  // 0.2 × time
        // The factor multiplies the scale the object had, 2 × 1.5 = 3, so the swell is relative
        // and not a fixed target.
        EXPECT_EQ(o.local_scale(), (Vec3{3, 3, 3}));
        h.steps(31);
        EXPECT_EQ(o.local_scale(), Vec3::zero());
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(earlier, 0);
        EXPECT_TRUE(o.alive());  // destroyOnDown destroys nothing
        EXPECT_EQ(o.active_self(), c.active_after) << c.destroyOnDown << c.disableOnDown;
    }
}

TEST_F(PopUpTest, SimplePopUpGoesUpForThreeQuartersAndBackForTheLastQuarter) {
    Object& o = make();
    // The 0.1 s delay is six frames. Of the 0.8 s, three quarters make 0.6 s or 36 frames up, and
    // the last quarter makes 0.2 s or 12 frames back.
    Extensions::SimplePopUp(&o, 2.0f, 0.8f, 0.1f);
    h.steps(6);
    EXPECT_EQ(o.local_scale(), Vec3::one());
    h.steps(36);  // 0.6 s
    EXPECT_EQ(o.local_scale(), (Vec3{2, 2, 2}));
    h.steps(13);  // 0.2 s, the chained tween starting a frame later
    EXPECT_EQ(o.local_scale(), Vec3::one());
}

}  // namespace
