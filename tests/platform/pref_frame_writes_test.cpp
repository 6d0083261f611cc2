// The engine's preference store writes once at the end of a frame that changed
// something, at once when the app is paused, on quit, and at once for writes made
// outside any frame; what a frame saved survives a kill after it, and reaches the
// disk itself within half a minute and on quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;

// What the saved file holds now, read as the next launch would read it.
int on_disk(const fs::path& file, const char* key) { return plat::PrefStore(file).get_int(key, -1); }

class Saver : public plat::Component {
public:
    std::vector<std::string>* seen = nullptr;
    fs::path file;
    bool save_next_frame = false;

    void on_frame() override {
        if (save_next_frame) {
            for (int i = 0; i < 12; ++i) engine().prefs().set_int("k" + std::to_string(i), i);
            save_next_frame = false;
        }
        note("frame");
    }
    void on_after_frame() override { note("after"); }
    void on_app_pause(bool paused) override { engine().prefs().set_int("paused", paused ? 1 : 0); }
    void on_destroy() override { engine().prefs().set_int("quit", 1); }

private:
    void note(const char* when) {
        seen->push_back(std::string(when) + " k11=" + std::to_string(on_disk(file, "k11")) +
                        " paused=" + std::to_string(on_disk(file, "paused")));
    }
};

TEST(PrefFrameWrites, AFrameWritesOnceAtItsEndPausesAndQuitsAtOnce) {
    std::vector<std::string> seen;
    Saver* saver = nullptr;
    plat::testing::Harness h(testsupport::scene_of([&](plat::Engine& e) {
        saver = &e.create_object("saver").add<Saver>();
        saver->seen = &seen;
    }));
    h.boot();
    const fs::path file = h.engine().prefs().file();
    saver->file = file;

    h.engine().prefs().set_int("outside", 7);  // no frame runs: written at once
    EXPECT_EQ(on_disk(file, "outside"), 7);

    saver->save_next_frame = true;
    h.steps(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"frame k11=-1 paused=-1", "after k11=-1 paused=-1"}));
    EXPECT_EQ(on_disk(file, "k11"), 11);

    const auto before = h.engine().prefs().saves();
    h.steps(3);  // frames that change nothing write nothing
    EXPECT_EQ(h.engine().prefs().saves(), before);

    seen.clear();
    h.engine().post_app_pause(true);
    h.steps(1);  // the pause is saved before the frame goes on: a paused app may be killed
    EXPECT_EQ(seen, (std::vector<std::string>{"frame k11=11 paused=1", "after k11=11 paused=1"}));

    h.relaunch(plat::testing::Exit::CleanQuit);
    EXPECT_EQ(h.engine().prefs().get_int("quit"), 1);
}

TEST(PrefFrameWrites, AKillLosesNothingOfTheFramesBeforeIt) {
    plat::testing::Harness h(testsupport::scene_of([](plat::Engine& e) {
        struct Counter : plat::Component {
            void on_frame() override {
                auto& p = engine().prefs();
                p.set_int("frames", p.get_int("frames") + 1);
                p.set_int("cash", p.get_int("cash") + 5);
            }
        };
        e.create_object("counter").add<Counter>();
    }));
    h.boot();
    h.steps(30);
    h.relaunch(plat::testing::Exit::Kill);
    EXPECT_EQ(h.engine().prefs().get_int("frames"), 30);
    EXPECT_EQ(h.engine().prefs().get_int("cash"), 150);
}

// A frame's write is kept: in place at once, which a kill cannot undo. The store
// is flushed to the disk once a change has waited 30 s of real time for it, a
// pause included, and on quit: a minute of saves every frame costs three flushes.
TEST(PrefFrameWrites, FramesKeepTheirWritesAndTheDiskGetsThemWithinHalfAMinuteAndOnQuit) {
    plat::testing::Harness h(testsupport::scene_of([](plat::Engine& e) {
        struct Counter : plat::Component {
            void on_frame() override { engine().prefs().set_int("frames", engine().prefs().get_int("frames") + 1); }
        };
        e.create_object("counter").add<Counter>();
    }));
    h.boot();
    auto& prefs = h.engine().prefs();
    const fs::path file = prefs.file(), copy = fs::path(file) += ".flushed";
    std::vector<std::size_t> flushesAt;  // the seconds of real time at which the store was flushed
    std::size_t flushes = prefs.flushes();
    int lastFlushed = 0;  // what the disk held of the count at the last flush
    for (int frame = 1; frame <= 60 * 70; ++frame) {
        if (frame == 60 * 45) h.engine().post_app_pause(true);
        if (frame == 60 * 46) h.engine().post_app_pause(false);
        h.step(1.0 / 60);
        ASSERT_EQ(on_disk(file, "frames"), frame);
        if (prefs.flushes() != flushes) {
            flushesAt.push_back(static_cast<std::size_t>(frame / 60));
            lastFlushed = frame;
        }
        flushes = prefs.flushes();
    }
    EXPECT_EQ(flushesAt, (std::vector<std::size_t>{0, 30, 60})) << "the first write, then every half minute";
    EXPECT_EQ(plat::PrefStore(copy).get_int("frames"), lastFlushed);
    h.engine().quit();
    EXPECT_EQ(prefs.flushes(), flushes + 1);
    EXPECT_EQ(plat::PrefStore(copy).get_int("frames"), on_disk(file, "frames"));
}

}  // namespace
