// Minimising, restoring and closing the window are leaving, coming back to and
// stopping a phone app: pauses are delivered, the time away passes with the app
// paused, and what a pause saves is saved before anything is torn down.
#include "platform/scene/app_presence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

class SavesOnPause : public plat::Component {
public:
    std::vector<std::string>* seen = nullptr;
    void on_app_pause(bool paused) override {
        seen->push_back((paused ? "pause at " : "resume at ") +
                        std::to_string(std::lround(engine().time().real_time())));
        if (paused) engine().prefs().set_int("SavedOnPause", 1);
    }
    void on_disable() override { seen->push_back("disable"); }
    void on_destroy() override { seen->push_back("destroy"); }
};

// A booted scene with one component that notes its pauses and saves on them.
struct SaverScene {
    std::vector<std::string> seen;
    plat::testing::Harness h{
        testsupport::scene_of([this](plat::Engine& e) { e.create_object("Saver").add<SavesOnPause>().seen = &seen; })};
    SaverScene() { h.boot(); }
};

TEST(Closing, DeliversThePauseThenQuitsOnce) {
    SaverScene scene;
    auto& [seen, h] = scene;
    h.steps(2);
    plat::close_like_a_pause(h.engine());
    EXPECT_EQ(seen, (std::vector<std::string>{"pause at 0", "disable", "destroy"}));
    EXPECT_TRUE(h.engine().has_quit());
    EXPECT_EQ(h.engine().prefs().get_int("SavedOnPause", 0), 1);
    plat::close_like_a_pause(h.engine());  // a second close does nothing
    EXPECT_EQ(seen.size(), 3u);
}

TEST(AppPresence, AwayPausesAtOnceAndTheTimeAwayPassesPaused) {
    SaverScene scene;
    auto& [seen, h] = scene;
    h.advance_real(3);
    plat::AppPresence presence(h.engine());
    presence.set_away(true, 100.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause at 3"}));  // delivered without waiting for a frame
    const double game = h.engine().time().game_time();
    presence.set_away(true, 150.0);  // no change: nothing happens
    presence.set_away(false, 160.0);
    h.steps(1);
    // Sixty seconds away: real time moved on by them, game time did not.
    EXPECT_EQ(seen, (std::vector<std::string>{"pause at 3", "resume at 63"}));
    EXPECT_NEAR(h.engine().time().game_time() - game, 1.0 / 60, 1e-6);
    EXPECT_EQ(h.engine().prefs().get_int("SavedOnPause", 0), 1);
}

}  // namespace
