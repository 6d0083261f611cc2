// The win panel's multiplier needle on a small canvas: its swing in game time,
// the uneven bands under it, the value on the ad button and its stop.
#include <gtest/gtest.h>

#include "content/ui/widgets.h"
#include "interface/CurrencyCollector.h"
#include "interface/UIManager.h"
#include "interface/UIScalerHandler.h"
#include "platform/testing/harness.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

class Needle : public ::testing::Test {
protected:
    plat::testing::Harness h{testsupport::scene_of([this](plat::Engine& e) {
        plat::Object& canvas = e.create_object("Canvas");
        canvas.add<plat::Canvas>();
        // The base reward. At() divides by the same 50 to get the factor back, so the two numbers
        // must change together.
        testsupport::add_bare_interface(e, "UI", &canvas).perLevelCash = 50;
        plat::UiRect& dial = content::ui::rect(e, canvas, "Dial");
        scaler = &dial.object().add<UIScalerHandler>();
        scaler->scalerPivot = plat::Ref<plat::UiRect>(&content::ui::rect(e, dial.object(), "Pivot"));
        scaler->btnCashValue = plat::Ref<plat::Text>(&content::ui::text(e, dial.object(), "Value", {}));
        auto& collector = content::ui::rect(e, canvas, "Collector").object().add<CurrencyCollector>();
        collector.poolContainer = content::ui::rect(e, collector.object(), "Pool").object().ref();
        collector.spawnCount = 0;  // an empty flight: only its start is seen here
        scaler->currencyCollector = plat::Ref<CurrencyCollector>(&collector);
    })};
    // Assigned by the scene builder above. It is declared after h, so its nullptr initializer runs
    // once h is constructed; the pointer survives because the scene is built later, at boot.
    UIScalerHandler* scaler = nullptr;

    void SetUp() override {
        h.boot();
        h.steps(1);
    }
    // Holds the needle at `angle` with game time stopped, for one frame.
    float At(float angle) {
        // The clock stops first, or the frame below would swing the needle away from the angle
        // just set.
        h.engine().time().set_time_scale(0);
        scaler->_currentRotation = angle;
        h.steps(1);
        // The frame has worked out the reward for this angle: at 16 it is 125, and 125 / 50 gives
        // 2.5.
        return scaler->adCashValue / 50;
    }
};

TEST(NeedleBands, AreNotMirrorImages) {
    struct Case {
        float angle;  // read back in 0..360
        float factor;
    };
    // Up to 15 gives 3, up to 40 gives 2.5, up to 70 gives 2 and up to 90 gives 1.5. On the other
    // side the bands begin at 270, 290, 330 and 345, so 31 gives 2.5 but its mirror, 329, gives 2.
    const Case cases[] = {{0, 3},     {15, 3},    {15.5f, 2.5f}, {40, 2.5f},  {41, 2},     {70, 2},
                          {71, 1.5f}, {90, 1.5f}, {91, 3},       {269, 3},    {270, 1.5f}, {289, 1.5f},
                          {290, 2},   {329, 2},   {330, 2.5f},   {344, 2.5f}, {345, 3},    {359, 3}};
    for (const Case& c : cases) EXPECT_EQ(UIScalerHandler::Multiplier(c.angle), c.factor) << c.angle;
}

TEST_F(Needle, TheStoppedAngleGivesTheFactorOfTheReward) {
    // Negative angles are read back in 0..360: -16 becomes 344 and gives 2.5, -31 becomes 329 and
    // gives 2, -70 becomes 290 and gives 2.
    const std::pair<float, float> cases[] = {{16, 2.5f}, {-16, 2.5f}, {-31, 2}, {31, 2.5f}, {0, 3}, {-70, 2}};
    for (auto [angle, factor] : cases) EXPECT_EQ(At(angle), factor) << angle;
    At(16);
    EXPECT_EQ(scaler->btnCashValue->text(), "125");
}

TEST_F(Needle, ItSwingsAtAThousandDegreesASecondAndRestsOnTheBoundItReaches) {
    h.engine().time().set_time_scale(1);
    scaler->_currentRotation = 0;
    h.step(0.05);
    EXPECT_NEAR(scaler->_currentRotation, 50, 0.01f) << "first towards positive angles";
    h.step(0.05);
    // Another 50 degrees would reach 100, so the needle is held at the bound of 70. The direction
    // is still 1 here; the next step turns it and goes from 70 to 20.
    EXPECT_EQ(scaler->_currentRotation, 70);
    EXPECT_EQ(scaler->_rotationDirection, 1);
    h.step(0.05);
    EXPECT_NEAR(scaler->_currentRotation, 20, 0.01f);
    h.engine().time().set_time_scale(0);
    h.step(0.05);
    h.step(0.05);
    EXPECT_NEAR(scaler->_currentRotation, 20, 0.01f) << "game time stopped, the needle stands";
}

TEST_F(Needle, StoppingFreezesTheNeedleAndItsValue) {
    At(31);
    scaler->StopScale(true);
    EXPECT_TRUE(scaler->isStop);
    // At() left the clock stopped, which alone would hold the needle. Only with time running do
    // these frames show that the stop holds it.
    h.engine().time().set_time_scale(1);
    h.steps(10);
    EXPECT_EQ(scaler->_currentRotation, 31);
    EXPECT_EQ(scaler->adCashValue, 125);
    EXPECT_TRUE(scaler->currencyCollector->_moving) << "the reward's flight started";
}

}  // namespace
