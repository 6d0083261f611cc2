// Routines and delayed calls against game time, real time and the time scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using plat::Engine;

// A component the tests drive by method name. Its routines and methods leave their traces in log,
// restarts and ticks, so each test reads progress from those fields.
class Worker : public plat::Component {
public:
    std::vector<std::string> log;

    // Goes through four kinds of wait in a row and logs right after each resume, so log.back()
    // tells which wait the routine is parked at.
    plat::Routine Waits() {
        log.push_back("step1");
        co_await plat::next_frame();
        log.push_back("step2");
        co_await plat::wait_seconds(1.0);
        log.push_back("after 1 game s");
        co_await plat::wait_real_seconds(0.5);
        log.push_back("after 0.5 real s");
        auto released = [this] { return go; };  // named: GCC 12 frees a lambda written inside co_await twice
        co_await plat::wait_until(released);
        log.push_back("done");
    }
    plat::Routine ZeroWait() {
        log.push_back("zero:start");
        co_await plat::wait_seconds(0);
        log.push_back("zero:resumed");
    }
    // Starts a new run under its own name while still running. restarts goes 1, 2, 3, and the
    // third run fails the `< 3` test and starts nothing.
    plat::Routine Restarter() {
        co_await plat::next_frame();
        ++restarts;
        if (restarts < 3) start_routine("Restarter");
    }
    void Ping() { log.push_back("ping@" + std::to_string(engine().frame_count())); }
    void Tick() { ++ticks; }

    // These strings are the names that start_routine, stop_routine, call_later and call_repeating
    // use. A method left out here cannot be reached by name.
    void describe(plat::Methods& m) override {
        m.routine("Waits", &Worker::Waits);
        m.routine("ZeroWait", &Worker::ZeroWait);
        m.routine("Restarter", &Worker::Restarter);
        m.method("Ping", &Worker::Ping);
        m.method("Tick", &Worker::Tick);
    }
    bool go = false;
    int restarts = 0;
    int ticks = 0;
};

struct RoutineTest : ::testing::Test {
    Worker* w = nullptr;
    // The lambda fills w when the scene is built, so w is usable after boot() in SetUp and not
    // before.
    plat::testing::Harness h{testsupport::scene_of([this](Engine& e) { w = &e.create_object("w").add<Worker>(); })};
    void SetUp() override { h.boot(); }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndEveryWaitResumesInALaterFrame) {
    w->start_routine("ZeroWait");
    // The body runs at once up to its first co_await. Even a wait of 0 seconds suspends, so
    // "zero:resumed" is still absent here.
    EXPECT_EQ(w->log, (std::vector<std::string>{"zero:start"}));
    h.steps(1);
    EXPECT_EQ(w->log.back(), "zero:resumed");
}

TEST_F(RoutineTest, GameWaitsStandStillAtTimeScaleZeroRealWaitsDoNot) {
    w->start_routine("Waits");
    h.steps(1);
    EXPECT_EQ(w->log.back(), "step2");
    h.engine().time().set_time_scale(0);
    // Five real seconds add no game time at scale 0, so the wait for one game second is no nearer
    // its end.
    h.advance_real(5.0);
    EXPECT_EQ(w->log.back(), "step2");
    h.engine().time().set_time_scale(1);
    h.advance_game(1.0);
    h.steps(1);
    EXPECT_EQ(w->log.back(), "after 1 game s");
    h.engine().time().set_time_scale(0);  // real-time wait goes on at scale 0
    h.advance_real(0.5);
    h.steps(1);
    EXPECT_EQ(w->log.back(), "after 0.5 real s");
    w->go = true;
    // released reads go through this, so a plain assignment between frames is enough for the next
    // frame to end the wait.
    h.steps(1);
    EXPECT_EQ(w->log.back(), "done");
    EXPECT_EQ(h.engine().routine_count(), 0u);
}

TEST_F(RoutineTest, StopByNameAndDeathOfTheOwnerEndRoutines) {
    w->start_routine("Waits");
    w->stop_routine("Waits");
    h.steps(3);
    // The routine was parked at next_frame when stopped, so "step2" is never logged.
    EXPECT_EQ(w->log, (std::vector<std::string>{"step1"}));
    w->start_routine("Waits");
    h.engine().destroy(w->object());
    h.steps(3);
    // The owner is gone by now, so the check asks the engine and no longer touches w.
    EXPECT_EQ(h.engine().routine_count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStartItsOwnNameAgainAndEnd) {
    w->start_routine("Restarter");
    // Three runs need three frames. The two spare steps would show a fourth restart.
    h.steps(5);
    EXPECT_EQ(w->restarts, 3);
}

TEST_F(RoutineTest, DelayedCallsCountGameTimeAndNeverRunInsideTheSchedulingCall) {
    w->call_later("Ping", 0);
    EXPECT_TRUE(w->log.empty());
    EXPECT_TRUE(w->is_call_pending("Ping"));
    h.steps(1);
    EXPECT_EQ(w->log.size(), 1u);

    w->call_later("Ping", 0.2);
    h.engine().time().set_time_scale(0);
    h.advance_real(3.0);
    EXPECT_EQ(w->log.size(), 1u);  // frozen at scale 0
    h.engine().time().set_time_scale(1);
    h.advance_game(0.2);
    EXPECT_EQ(w->log.size(), 2u);

    w->call_later("Ping", 0.1);
    w->call_later("Ping", 0.1);  // several pending under one name
    // One cancel removes both pending calls of that name, so half a second later the log still has
    // 2 entries.
    w->cancel_call("Ping");
    h.advance_game(0.5);
    EXPECT_EQ(w->log.size(), 2u);

    // First delay 0, then a period of 1 s: one tick in the next frame, then two more over 2 game
    // seconds, making 3.
    w->call_repeating("Tick", 0, 1.0);
    h.steps(1);
    EXPECT_EQ(w->ticks, 1);
    h.advance_game(2.0);
    EXPECT_EQ(w->ticks, 3);
    w->cancel_all_calls();
    h.advance_game(2.0);
    EXPECT_EQ(w->ticks, 3);
}

TEST_F(RoutineTest, UnknownMethodNameIsAnErrorLine) {
    w->call_later("Nope", 0);
    h.steps(1);
    EXPECT_TRUE(h.log().has_error("No method named 'Nope' on w"));
}

TEST(Clock, LargeStepsAreDeliveredWholeAndScaleZeroGivesZeroDelta) {
    plat::testing::Harness h;
    h.boot();
    // A step of 1.5 s is neither clamped nor split: delta() reports all of it.
    h.step(1.5);
    EXPECT_DOUBLE_EQ(h.engine().time().delta(), 1.5);
    h.engine().time().set_time_scale(0);
    h.step(0.1);
    EXPECT_DOUBLE_EQ(h.engine().time().delta(), 0.0);
    EXPECT_DOUBLE_EQ(h.engine().time().real_delta(), 0.1);
}

}  // namespace
