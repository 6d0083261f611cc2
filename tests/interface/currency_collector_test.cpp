// The cash icons' flights on a small canvas: the reward pool trimmed or filled to
// its count, the reward flight that lands every icon once, and the pickups'
// flights that each add the level's cash.
#include <gtest/gtest.h>

#include "content/ui/counter_animation.h"
#include "content/ui/widgets.h"
#include "interface/CurrencyCollector.h"
#include "interface/UIManager.h"
#include "platform/core/build_flavour.h"
#include "platform/testing/harness.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

// The factory runs for each instantiate call, so every icon is an object of its own. They all
// start out named "Icon", which lets a test see the collector rename them.
plat::Template Icon() {
    return plat::Template{"Icon", [](plat::Engine& e) -> plat::Object& {
                              plat::Object& o = e.create_object("Icon");
                              o.add<plat::UiRect>();
                              o.add<plat::Image>("CashIcon");
                              return o;
                          }};
}

// `collector` and `ui` point into the scene of the current harness. A second Boot replaces that
// harness and the scene builder sets both again, so anything else kept from the earlier scene is
// dangling.
class Flights : public ::testing::Test {
protected:
    std::unique_ptr<plat::testing::Harness> h;
    CurrencyCollector* collector = nullptr;
    UIManager* ui = nullptr;

    // A collector whose pool starts with `pooled` icons.
    void Boot(int pooled) {
        h = std::make_unique<plat::testing::Harness>(testsupport::scene_of([this, pooled](plat::Engine& e) {
            plat::Object& canvas = e.create_object("Canvas");
            canvas.add<plat::Canvas>();
            ui = &testsupport::add_bare_interface(e, "UI", &canvas);
            // Each landed pickup is worth this much, so three of them make 15.
            ui->cashWithInLevel = 5;
            plat::Object& o = content::ui::rect(e, canvas, "Collector").object();
            collector = &o.add<CurrencyCollector>();
            collector->startingPoint = plat::Ref<plat::UiRect>(&content::ui::rect(e, o, "Start", {0, -300}));
            collector->endingPoint = plat::Ref<plat::UiRect>(&content::ui::rect(e, o, "End", {400, 880}));
            plat::Object& pool = content::ui::rect(e, o, "Pool").object();
            for (int i = 0; i < pooled; ++i) e.instantiate(Icon(), &pool);
            collector->poolContainer = pool.ref();
            collector->currencyPfb = Icon();
            collector->cash = plat::Ref<plat::Animator>(
                &ui->levelCash->object().add<plat::Animator>(content::ui::cash_counter_controller()));
        }));
        h->boot();
        // The pool is brought to its count on the first frame, so tests start from a finished
        // pool.
        h->steps(1);
    }
    // The flavour is global to the process; without this reset a test that chose Authoring would
    // change the tests after it. TearDown also runs after a failed ASSERT.
    void TearDown() override { plat::set_build_flavour(plat::BuildFlavour::Device); }
};

TEST_F(Flights, APoolIsTrimmedOrFilledToItsCountOnTheFirstFrame) {
    plat::set_build_flavour(plat::BuildFlavour::Authoring);  // the status line is a developer's
    Boot(25);
    // 20 is the collector's own count, which Boot leaves as it is: 25 pooled icons lose 5, and the
    // 12 of the second Boot gain 8.
    EXPECT_EQ(collector->poolContainer->child_count(), 20u);
    EXPECT_EQ(collector->_currencyUnits.size(), 20u);
    EXPECT_TRUE(h->log().contains("Deleting 5 extra pre spawned prefabs"));
    EXPECT_EQ(collector->poolContainer->child(0)->name(), "CurrencyUnit-0");
    for (auto& unit : collector->_currencyUnits) {
        EXPECT_FALSE(unit.rt->object().active_self());
        // Just the bounds are checked, not exact points: x within 530 either side, y from -280 to
        // 450.
        EXPECT_GE(unit.point1.x, -530);
        EXPECT_LE(unit.point1.x, 530);
        EXPECT_GE(unit.point1.y, -280);
        EXPECT_LE(unit.point1.y, 450);
    }
    Boot(12);
    EXPECT_EQ(collector->poolContainer->child_count(), 20u);
}

TEST_F(Flights, TheRewardFlightLandsEveryIconOnceAndASecondRequestIsIgnored) {
    Boot(12);
    // The listener receives how many icons had landed before this one, so 20 icons must give 0, 1,
    // 2 up to 19. A repeated or skipped landing breaks the sequence.
    std::vector<int> landedBefore;
    int completed = 0;
    collector->onOneCurrencyMoved.add_listener([&](int n) { landedBefore.push_back(n); });
    collector->onMovementComplete.add_listener([&] { ++completed; });
    collector->Collect();
    h->steps(1);
    EXPECT_TRUE(collector->_currencyUnits[0].rt->object().active_self());
    collector->Collect();  // ignored while it flies
    h->advance_game(3.0);  // the longest flight is 0.7 + 0.5 + 1 s
    // ASSERT, because the loop below indexes 20 entries. A second flight let through by the
    // repeated Collect() would show up here or in `completed`.
    ASSERT_EQ(landedBefore.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(landedBefore[i], i);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(collector->_moving);
    for (auto& unit : collector->_currencyUnits) EXPECT_FALSE(unit.rt->object().active_self());
}

TEST_F(Flights, AnEmptyPoolLeavesTheFlightWithoutIcons) {
    plat::set_build_flavour(plat::BuildFlavour::Authoring);
    // Boot is not used because its collector would fill the pool to 20. The count is set to 0
    // while the scene is built, before the first frame can spawn anything.
    h = std::make_unique<plat::testing::Harness>(testsupport::scene_of([this](plat::Engine& e) {
        testsupport::add_bare_interface(e);
        plat::Object& o = e.create_object("Collector");
        collector = &o.add<CurrencyCollector>();
        collector->spawnCount = 0;
        collector->poolContainer = e.create_object("Pool", &o).ref();
    }));
    h->boot();
    h->steps(1);
    EXPECT_TRUE(collector->_currencyUnits.empty());
    EXPECT_TRUE(h->log().contains("Pool Container doesn't have any prefabs to get!"));
}

TEST_F(Flights, EachPickupFliesOneNewIconThatAddsTheLevelsCashWhenItLands) {
    Boot(20);
    for (int i = 0; i < 3; ++i) collector->Collect(1);
    // Collect(1) overwrites the count used for the reward pool, yet the 20 pooled icons stay and
    // each call adds one: 20 + 3 = 23.
    EXPECT_EQ(collector->spawnCount, 1);
    EXPECT_EQ(collector->poolContainer->child_count(), 23u);
    EXPECT_EQ(ui->UserInLevelCash, 0) << "nothing before the icons land";
    h->advance_game(2.5);
    EXPECT_EQ(ui->UserInLevelCash, 15);
    EXPECT_EQ(ui->levelCash->text(), "15");
    EXPECT_EQ(collector->poolContainer->child_count(), 23u) << "landed pickup icons stay, hidden";
    // Index 22 is the last of the 23 children, the icon of the third pickup.
    EXPECT_FALSE(collector->poolContainer->child(22)->active_self());
}

}  // namespace
