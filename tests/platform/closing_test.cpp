// Closing the window ends the session as leaving a phone app and stopping it
// would: what a pause saves is saved before anything is torn down.
#include "platform/scene/closing.h"

#include <gtest/gtest.h>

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
        seen->push_back(paused ? "pause" : "resume");
        if (paused) engine().prefs().set_int("SavedOnPause", 1);
    }
    void on_disable() override { seen->push_back("disable"); }
    void on_destroy() override { seen->push_back("destroy"); }
};

TEST(Closing, DeliversThePauseThenQuitsOnce) {
    std::vector<std::string> seen;
    plat::testing::Harness h(
        testsupport::scene_of([&](plat::Engine& e) { e.create_object("Saver").add<SavesOnPause>().seen = &seen; }));
    h.boot();
    h.steps(2);
    plat::close_like_a_pause(h.engine());
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "disable", "destroy"}));
    EXPECT_TRUE(h.engine().has_quit());
    EXPECT_EQ(h.engine().prefs().get_int("SavedOnPause", 0), 1);
    plat::close_like_a_pause(h.engine());  // a second close does nothing
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
