// The level props: cash piles swaying on their markers and the reward objects a
// rewarded gate switches on; on fixtures, then in the game scene the way a player
// meets them (the crown needs an earned ad).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/run/heroine_look.h"
#include "gameplay/LevelCashMovment.h"
#include "gameplay/ObstacleDetection.h"
#include "gameplay/RewardedHandler.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Object;
using runtest::LevelType;
using runtest::ObstacleName;

// ---- cash piles ----

// Three piles at x 0 between markers at -2 and 2, in frames of 0.1 s.
struct CashRow : ::testing::Test {
    // With ten frames to the second, the frame counts in the tests below read as tenths of a
    // second.
    static plat::testing::HarnessOptions TenthSeconds() {
        plat::testing::HarnessOptions o;
        o.real_dt = 0.1;
        return o;
    }
    // The scene builder reads this through its captured this pointer, so a test that wants another
    // start must set it before h.boot().
    float startX = 0;
    plat::testing::Harness h{testsupport::scene_of([this](plat::Engine& e) {
                                 Object& row = e.create_object("MovingCash");
                                 auto& sway = row.add<LevelCashMovment>();
                                 sway.leftPoint = e.create_object("leftPoint", &row).ref();
                                 sway.leftPoint->set_position({-2, 0, 0});
                                 sway.rightPoint = e.create_object("rightPoint", &row).ref();
                                 sway.rightPoint->set_position({2, 0, 0});
                                 for (int i = 0; i < 3; ++i) {
                                     Object& pile = e.create_object("Pile", &row);
                                     // The piles differ only in z (0, 2 and 4), so all three share
                                     // the same way between the markers.
                                     pile.set_position({startX, 0, 2.0f * i});
                                     sway.cashPiles.push_back(pile.ref());
                                 }
                                 // The movement speed acts as a duration: 1 makes a leg from
                                 // marker to marker last 1 s, so a sway there and back lasts 2 s.
                                 // The rotation speed of 0.5 gives a full turn each second, and
                                 // the delay of 0.5 s is five frames between the starts of two
                                 // piles.
                                 sway.movementSpeed = 1;
                                 sway.rotationSpeed = 0.5f;
                                 sway.delayTime = 0.5f;
                             }),
                             TenthSeconds()};
    // Looked up by name at each call, so it works only once h.boot() has built the scene.
    LevelCashMovment& Sway() { return *h.engine().find_by_name("MovingCash")->get<LevelCashMovment>(); }
    Object& Pile(int i) { return *Sway().cashPiles[static_cast<std::size_t>(i)]; }
    // The frame (counted from the first) in which each pile first leaves its start.
    std::vector<int> FirstMoves(int frames) {
        // -1 stands for a pile that has not moved yet; it also keeps a later frame from
        // overwriting the first one found. A pile that never moves within the given frames stays
        // at -1.
        std::vector<int> first(3, -1);
        for (int f = 1; f <= frames; ++f) {
            h.steps(1);
            for (int i = 0; i < 3; ++i)
                if (first[i] < 0 && std::fabs(Pile(i).position().x - startX) > 1e-4f) first[i] = f;
        }
        return first;
    }
};

// The piles start from the back of the list: pile 2 in frame 2, pile 1 in frame 7 and pile 0 in
// frame 12, five frames of 0.1 s apart. Twenty frames are enough to see all three leave.
TEST_F(CashRow, TheLastPileStartsFirstAndEachNextOneAStaggerLater) {
    h.boot();
    auto first = FirstMoves(20);
    EXPECT_EQ(Sway().delayTime, 0) << "spent by the start";
    EXPECT_EQ(first[2], 2) << "at once: the frame after the first one";
    EXPECT_EQ(first[1] - first[2], 5);
    EXPECT_EQ(first[0] - first[2], 10);
}

TEST_F(CashRow, PilesSwayBetweenTheMarkersForEverAndTurnTwicePerSway) {
    h.boot();
    // Pile 0, the last to start, leaves in frame 12.
    h.steps(12);  // every pile under way
    float lo = 0, hi = 0;
    int leftArrivals = 0, turnArrivals = 0;
    bool atLeft = false, turned = false;
    for (int f = 0; f < 200; ++f) {  // 20 s
        h.steps(1);
        const Object& p = Pile(2);
        lo = std::min(lo, p.position().x);
        hi = std::max(hi, p.position().x);
        ASSERT_EQ(p.position().y, 0);
        ASSERT_EQ(p.position().z, 4) << "only x moves";
        const bool nowLeft = p.position().x < -1.99f;
        // Half a turn is the mark to count by: it is passed once per turn, and lies far from the
        // jump between 360 and 0 degrees.
        const bool nowTurned = std::fabs(p.euler().y - 180) < 1;
        // Counts an arrival only in the frame where the condition becomes true, so a pile that
        // stays near the marker for several frames counts once.
        leftArrivals += nowLeft && !atLeft;
        turnArrivals += nowTurned && !turned;
        atLeft = nowLeft;
        turned = nowTurned;
    }
    EXPECT_NEAR(lo, -2, 1e-4f);
    EXPECT_NEAR(hi, 2, 1e-4f);
    // 20 s hold ten sways of 2 s and twenty turns of 1 s. The count begins in mid-sway, so one
    // more or less is allowed.
    EXPECT_NEAR(leftArrivals, 10, 1) << "a sway of 2 s";
    EXPECT_NEAR(turnArrivals, 20, 1) << "a turn of 1 s: twice per sway";
}

// The first leg goes to the left marker and keeps its full 1 s even with no distance to cover. The
// pile would otherwise be seen moving in frame 2; ten frames later makes 12.
TEST_F(CashRow, APileAlreadyAtTheLeftMarkerStillSpendsAFullLegThere) {
    startX = -2;
    h.boot();
    auto first = FirstMoves(30);
    EXPECT_EQ(first[2], 12) << "a second standing still, then to the right";
    EXPECT_GT(Pile(2).position().x, -2);
}

// ---- reward objects ----

struct Rewards : ::testing::Test {
    plat::testing::Harness h{testsupport::scene_of([](plat::Engine&) {})};
    Object* crownA = nullptr;
    Object* crownB = nullptr;
    Object* halo = nullptr;
    RewardedHandler* handler = nullptr;

    Rewards() { h.boot(); }
    // Creates the dispatcher on the first call and returns the same one afterwards. Where a test
    // first calls this decides whether the handler finds a dispatcher when it is enabled.
    ObstacleDetection& Dispatch() {
        if (!ObstacleDetection::Instance()) h.engine().create_object("Heroine").add<ObstacleDetection>();
        return ObstacleDetection::Instance().checked();
    }
    // Starts hidden, so an object found active later was switched on by a raise.
    Object& Hidden(const char* name) {
        Object& o = h.engine().create_object(name);
        o.set_active(false);
        return o;
    }
    // The handler is added to an inactive object so that its list is filled before it is enabled.
    // Enabling is the moment it looks for the dispatcher, so call Dispatch() first if it should
    // subscribe.
    void MakeHandler() {
        crownA = &Hidden("CrownA");
        crownB = &Hidden("CrownB");
        halo = &Hidden("Halo");
        Object& o = h.engine().create_object("Rewards");
        o.set_active(false);
        handler = &o.add<RewardedHandler>();
        // The crown's two rows have another name between them, so a search that stops at the first
        // match, or at the first row that differs, would miss crownB.
        handler->Rewardeds = {{ObstacleName::PrincessCrown, crownA->ref()},
                              {ObstacleName::BabyAngel, halo->ref()},
                              {ObstacleName::PrincessCrown, crownB->ref()}};
        o.set_active(true);  // enabled now
    }
};

// Fireworks has no row: such a raise shows nothing and logs no error.
TEST_F(Rewards, OneRaiseShowsEveryObjectListedUnderItsNameAndNothingElse) {
    Dispatch();
    MakeHandler();
    Dispatch().Rewarded(ObstacleName::Fireworks);
    EXPECT_FALSE(crownA->active_self() || crownB->active_self() || halo->active_self());
    Dispatch().Rewarded(ObstacleName::PrincessCrown);
    EXPECT_TRUE(crownA->active_self());
    EXPECT_TRUE(crownB->active_self());
    EXPECT_FALSE(halo->active_self());
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

// A raise that comes while the handler is disabled is lost, not kept for later: after enabling,
// the halo shows but the crown stays hidden.
TEST_F(Rewards, ADisabledHandlerLeavesItsObjectsAsTheyWere) {
    Dispatch();
    MakeHandler();
    handler->set_enabled(false);
    Dispatch().Rewarded(ObstacleName::PrincessCrown);
    EXPECT_FALSE(crownA->active_self());
    handler->set_enabled(true);
    Dispatch().Rewarded(ObstacleName::BabyAngel);
    EXPECT_TRUE(halo->active_self());
    EXPECT_FALSE(crownA->active_self());
}

// A dispatcher created later is not picked up by itself. The handler looks for one only when it is
// enabled, so it takes a switch off and on to subscribe.
TEST_F(Rewards, AHandlerEnabledBeforeTheDispatchSaysSoAndListensOnceEnabledAgain) {
    MakeHandler();  // no ObstacleDetection yet
    EXPECT_TRUE(h.log().contains("RewardedHandler on Rewards: no ObstacleDetection to listen to"));
    Dispatch().Rewarded(ObstacleName::PrincessCrown);
    EXPECT_FALSE(crownA->active_self()) << "it never subscribed";
    handler->set_enabled(false);
    handler->set_enabled(true);
    Dispatch().Rewarded(ObstacleName::PrincessCrown);
    EXPECT_TRUE(crownA->active_self());
}

// ---- in the game scene ----

class PropsInTheRun : public runtest::RunGame {
protected:
    // Found anew at each call, because a new Boot replaces the scene and an object kept from the
    // previous one must not be used.
    Object& Crown() { return *Anim().datingWomen->object().find("Princess Crown"); }
    // Runs the Dating heroine from just before the princess crown gate until its ad shows.
    testsupport::ScriptedAdNetwork& RunIntoTheCrownGate() {
        Boot(LevelType::Dating);
        auto& net = AttachAdNetwork();
        Object* gate = h.engine().find_by_name("PrincessCrown");
        EXPECT_NE(gate, nullptr);
        Start();
        // Puts her 4 units short of the gate on its own x and keeps her height, so she runs into
        // it by herself.
        Heroine().set_position({gate->position().x, Heroine().position().y, gate->position().z - 4});
        EXPECT_TRUE(h.run_until([&] { return net.rewardedShows == 1; }, 300));
        return net;
    }
};

TEST_F(PropsInTheRun, TheCrownGateCrownsTheHeroineOnlyForAnEarnedAd) {
    RunIntoTheCrownGate();
    EXPECT_FALSE(Crown().active_self());
    testsupport::ScriptedAdNetwork::Earned();
    // Being active in the hierarchy also needs every parent to be active, so a crown on a hidden
    // model would fail here.
    EXPECT_TRUE(Crown().active_in_hierarchy()) << "on the Dating model she wears";
    EXPECT_EQ(content::run::look_of(Heroine()).of("reward"), std::vector<std::string>{"Princess Crown"})
        << "her look tells it";

    RunIntoTheCrownGate();  // a new launch, the same level
    EXPECT_FALSE(Crown().active_self());
    h.advance_real(5);
    testsupport::ScriptedAdNetwork::Closed();  // closed early: no reward
    h.steps(10);
    EXPECT_FALSE(Crown().active_self());
}

TEST_F(PropsInTheRun, TheLevelsCashPilesSwayAcrossTheTrack) {
    Boot(LevelType::Dating);
    Object* row = h.engine().find_by_name("MovingCash");
    ASSERT_NE(row, nullptr);
    const Object& pile = *row->find("Pile 1");
    float lo = pile.position().x, hi = lo;
    // Both extremes begin at the pile's own start and only widen, so the run has to be long enough
    // to reach both markers.
    for (int f = 0; f < 400; ++f) {
        h.steps(1);
        lo = std::min(lo, pile.position().x);
        hi = std::max(hi, pile.position().x);
    }
    EXPECT_NEAR(lo, row->find("leftPoint")->position().x, 1e-3f);
    EXPECT_NEAR(hi, row->find("rightPoint")->position().x, 1e-3f);
}

}  // namespace
