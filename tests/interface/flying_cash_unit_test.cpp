// The stand-alone flying cash object: it swells on its way to its first point,
// shrinks back on its way to the target, and removes itself there.
#include <gtest/gtest.h>

#include <algorithm>

#include "interface/FlyingCashUnit.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

TEST(FlyingCashUnit, SwellsToItsFirstPointThenShrinksToTheTargetAndIsGone) {
    FlyingCashUnit* unit = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](plat::Engine& e) {
        plat::Object& o = e.create_object("Cash");
        o.set_local_scale({2, 2, 2});
        unit = &o.add<FlyingCashUnit>();
        unit->CircledPos = {0, 3, 0};
        unit->TargetPos = {5, 0, 0};
        unit->MoveUpwards = true;
    }));
    h.boot();
    plat::Ref<plat::Object> cash(&unit->object());
    unit->invoke("StartMove");
    EXPECT_FALSE(unit->MoveUpwards);
    float highest = 0, largest = 0;
    double gone = 0;
    while (cash && h.engine().time().game_time() < 3) {
        highest = std::max(highest, cash->position().y);
        largest = std::max(largest, cash->local_scale().x);
        h.steps(1);
        gone = h.engine().time().game_time();
    }
    EXPECT_NEAR(highest, 3, 1e-3f) << "the first point";
    EXPECT_NEAR(largest, 2.6f, 1e-3f) << "1.3 times its scale";
    EXPECT_FALSE(cash) << "it removes itself at the target";
    EXPECT_GT(gone, 0.35 + 0.7);
    EXPECT_LT(gone, 0.35 + 0.9 + 0.1);
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

}  // namespace
