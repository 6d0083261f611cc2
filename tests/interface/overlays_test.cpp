// The development overlays: the frame-rate statistics over their intervals, the
// play time line, and the memory figures.
#include <gtest/gtest.h>

#include <cmath>

#include "interface/FPSDisplay.h"
#include "interface/MemoryProfilerDisplay.h"
#include "platform/device/device.h"
#include "platform/testing/harness.h"
#include "platform/ui/text.h"
#include "tests/support/scene_fixture.h"

namespace {

// Drives two development overlays, one for frame rate and one for memory, in a scene holding
// nothing else, booted before each fixture test. Rate figures are tested by handing made-up frames
// straight to CountFrame, which keeps them independent of the harness's own frame length. Start
// delays and refresh periods are tested by advancing game time instead. The play time line needs
// no scene, as it is formatted by a static function.
class Overlays : public ::testing::Test {
protected:
    plat::testing::Harness h{testsupport::scene_of([this](plat::Engine& e) {
        plat::Object& rate = e.create_object("FPS");
        rate.add<plat::Text>();
        fps = &rate.add<FPSDisplay>();
        fps->PlayTimeText = plat::Ref<plat::Text>(&e.create_object("PlayTime").add<plat::Text>());
        plat::Object& mem = e.create_object("Memory");
        mem.add<plat::Text>();
        memory = &mem.add<MemoryProfilerDisplay>();
    })};
    FPSDisplay* fps = nullptr;
    MemoryProfilerDisplay* memory = nullptr;

    void SetUp() override { h.boot(); }
    // Past the first frame, with the statistics running and a fresh interval.
    void Started() {
        // Setting the flag by hand skips the start delay, and clearing the running sums keeps the
        // real frame just stepped out of the first made-up interval.
        h.steps(1);
        fps->StartCalculation = true;
        fps->accum = 0;
        fps->frames = 0;
        fps->timeleft = fps->updateInterval;
    }
    // One measuring interval of 0.5 s whose frames run at `rate` a second.
    void Interval(float rate) {
        // A frame's rate is the second argument over the first: for 60 that is 7.5 / 0.125 = 60.
        // Four frames of 0.125 s add up to exactly 0.5 in binary, so the interval closes on the
        // fourth.
        for (int i = 0; i < 4; ++i) fps->CountFrame(0.125f, rate * 0.125f);
    }
};

TEST_F(Overlays, CreationSetsTheTargetFrameRate) {
    EXPECT_EQ(h.engine().service<plat::Device>().target_frame_rate(), 60);
}

TEST_F(Overlays, IntervalsGiveTheLowestHighestAndMeanAndTheLastRateRoundedHalfToEven) {
    Started();
    // The highest figure drops its fraction, 60.6 giving 60, while the rate line rounds, 59.5
    // giving 60. A frame at that rate lasts about 16.8 ms, shown as 17.
    for (float rate : {58.4f, 60.6f, 59.5f}) Interval(rate);
    EXPECT_EQ(fps->MinFPS, 58);
    EXPECT_EQ(fps->MaxFPS, 60);
    EXPECT_EQ(fps->AvgFPS, 59);
    EXPECT_EQ(fps->uguiText->text(), "FPS: 60 (17 ms)\nAvg FPS: 59\nMax FPS: 60 | Min FPS: 58");
}

TEST_F(Overlays, TheStatisticsStartOneAndAHalfSecondsAfterTheFirstFrame) {
    h.steps(1);
    h.advance_game(1.4);
    EXPECT_FALSE(fps->StartCalculation);
    EXPECT_EQ(fps->MaxFPS, 0) << "intervals before the start are shown but not counted";
    EXPECT_FALSE(fps->uguiText->text().empty());
    h.advance_game(0.2);
    EXPECT_TRUE(fps->StartCalculation);
}

// Mended: a paused frame has no rate; counting it would put NaN into the figures.
TEST_F(Overlays, PausedFramesLeaveTheStatisticsAlone) {
    Started();
    Interval(60);
    const int frames = fps->frames;
    const float left = fps->timeleft, accum = fps->accum;
    // Zero over zero would be NaN, and once added to the sum it would spoil the figures after it.
    for (int i = 0; i < 100; ++i) fps->CountFrame(0, 0);
    EXPECT_EQ(fps->frames, frames);
    EXPECT_EQ(fps->timeleft, left);
    EXPECT_EQ(fps->accum, accum);
    h.engine().time().set_time_scale(0);
    h.steps(30);
    EXPECT_FALSE(std::isnan(fps->currentFPS));
    // A normal interval after the pause must read exactly 50, which shows that nothing from the
    // paused frames was carried over.
    Interval(50);
    EXPECT_FALSE(std::isnan(fps->accum));
    EXPECT_EQ(fps->MinFPS, 50);
    EXPECT_EQ(fps->MaxFPS, 60);
}

TEST(PlayTime, IsWrittenAsMinutesAndSecondsWithLeadingZeros) {
    const std::pair<float, const char*> cases[] = {
        {75, "Play Time: 01:15"}, {9, "Play Time: 00:09"}, {725.9f, "Play Time: 12:05"}, {6000, "Play Time: 100:00"}};
    for (auto [seconds, line] : cases) EXPECT_EQ(FPSDisplay::PlayTimeLine(seconds), line) << seconds;
}

TEST_F(Overlays, MemoryIsShownInWholeMegabytesEveryTwoSeconds) {
    // 157286400 / 1048576 is 150, and the second counter is 3.5 megabytes, which is shown rounded
    // to 4.
    h.engine().service<plat::Device>().set_memory_counters(157286400, 3 * 1048576 + 524288);
    h.steps(2);
    EXPECT_EQ(memory->myText->text(), "Allocated: 150MBs \nReserved: 4MBs");
    h.engine().service<plat::Device>().set_memory_counters(1048576, 1048576);
    // The new counters stay unseen until the next refresh; 1.5 s falls short of the two seconds
    // and the further 0.6 s passes them.
    h.advance_game(1.5);
    EXPECT_EQ(memory->myText->text(), "Allocated: 150MBs \nReserved: 4MBs");
    h.advance_game(0.6);
    EXPECT_EQ(memory->myText->text(), "Allocated: 1MBs \nReserved: 1MBs");
}

}  // namespace
