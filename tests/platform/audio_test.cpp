// Audio sources: real-time playback, restarts, loops, stops and the record.
#include <gtest/gtest.h>

#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using Kind = plat::AudioEvent::Kind;

// Drives two sources, a one-second clip and a two-second one, by stepping the harness with chosen
// real-time deltas. After each step the tests read the source's own state and the service's record
// of play, stop and end events. Sources are looked up after boot and kept as references that turn
// false once their component is destroyed. A sound's clock moves with steps, so play alone leaves
// its time at 0.
class AudioTest : public ::testing::Test {
protected:
    AudioTest()
        : h(testsupport::scene_of([](plat::Engine& e) {
              e.create_object("Cash").add<plat::AudioSource>("cash", 1.0);
              e.create_object("Music").add<plat::AudioSource>("theme", 2.0);
          })) {
        h.boot();
        cash = h.engine().find_by_name("Cash")->get<plat::AudioSource>();
        music = h.engine().find_by_name("Music")->get<plat::AudioSource>();
    }
    plat::AudioService& audio() { return h.engine().service<plat::AudioService>(); }
    plat::testing::Harness h;
    plat::Ref<plat::AudioSource> cash, music;
};

TEST_F(AudioTest, PlaybackFollowsRealTimeEvenAtTimeScaleZero) {
    h.engine().time().set_time_scale(0);
    h.step(0.25);
    cash->play();
    // Three quarter-second steps reach 0.75 of the 1.0 s clip; the fourth reaches its end exactly,
    // as 0.25 adds up without rounding.
    for (int i = 0; i < 3; ++i) {
        h.step(0.25);
        EXPECT_TRUE(cash->is_playing()) << i;
    }
    h.step(0.25);
    EXPECT_FALSE(cash->is_playing());
    EXPECT_EQ(audio().count(Kind::End, "cash"), 1);
}

TEST_F(AudioTest, PlayRestartsFromTheBeginningWhenAlreadyPlaying) {
    cash->play();
    h.step(0.75);
    EXPECT_NEAR(cash->time(), 0.75, 1e-9);
    cash->play();
    EXPECT_EQ(cash->time(), 0);
    // 0.75 s since the restart, but 1.5 s since the first play, past the clip's 1.0 s.
    h.step(0.75);
    EXPECT_TRUE(cash->is_playing());  // would have ended without the restart
    EXPECT_EQ(audio().plays("cash"), 2);
}

// A component that starts its sound inside a frame, as game code does.
struct PlaysOnFirstFrame : plat::Component {
    plat::Ref<plat::AudioSource> source;
    void on_first_frame() override { source->play(); }
};

TEST_F(AudioTest, ClipStartedDuringAFrameCountsFromTheNextFrame) {
    auto& p = h.engine().create_object("Player").add<PlaysOnFirstFrame>();
    // Set before the next step, because the first-frame callback dereferences it there.
    p.source = cash;
    h.step(0.75);  // started in this frame's first-frame pass
    // The 0.75 s of the starting frame is not counted; otherwise the next step would already pass
    // the clip's end.
    EXPECT_EQ(cash->time(), 0);
    h.step(0.75);
    EXPECT_NEAR(cash->time(), 0.75, 1e-9);
    h.step(0.25);
    EXPECT_FALSE(cash->is_playing());
}

TEST_F(AudioTest, LoopingSourceWrapsAndStopEndsIt) {
    music->set_loop(true);
    music->play();
    h.step(2.5);
    EXPECT_TRUE(music->is_playing());
    // 2.5 s into a 2.0 s loop leaves 0.5 s.
    EXPECT_NEAR(music->time(), 0.5, 1e-9);
    music->stop();
    EXPECT_FALSE(music->is_playing());
    EXPECT_EQ(audio().count(Kind::Stop, "theme"), 1);
    // A stop is recorded as Stop and not also as End, which is for clips that run out.
    EXPECT_EQ(audio().count(Kind::End, "theme"), 0);
}

TEST_F(AudioTest, RecordCarriesFrameClipAndVolume) {
    h.steps(3);
    music->set_volume(0.4f);
    music->play();
    // Changing the volume adds no event and leaves the recorded one alone: the entry keeps the 0.4
    // in force when play was called.
    music->set_volume(2.0f);  // kept within 0..1
    EXPECT_EQ(music->volume(), 1.0f);
    auto& ev = audio().events();
    // Fatal on a mismatch, since the lines below index the first event.
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].kind, Kind::Play);
    EXPECT_EQ(ev[0].frame, 3);
    EXPECT_EQ(ev[0].clip, "theme");
    EXPECT_FLOAT_EQ(ev[0].volume, 0.4f);
    EXPECT_TRUE(ev[0].source == music);
}

TEST_F(AudioTest, DisabledSourceDoesNotPlayAndDisablingStops) {
    cash->play();
    cash->set_enabled(false);
    EXPECT_FALSE(cash->is_playing());
    // Playing while disabled is refused with a log message; it does not throw.
    cash->play();
    EXPECT_FALSE(cash->is_playing());
    EXPECT_TRUE(h.log().contains("Can not play a disabled audio source"));
    plat::AudioSource& silent = h.engine().create_object("Silent").add<plat::AudioSource>();
    silent.play();  // no clip: nothing
    EXPECT_FALSE(silent.is_playing());
    EXPECT_EQ(audio().plays(""), 0);
}

TEST_F(AudioTest, DestroyedPlayingSourceIsDroppedQuietly) {
    cash->play();
    music->play();
    h.step(0.1);
    h.engine().destroy(cash->object());
    h.steps(3);
    EXPECT_FALSE(cash);
    // The one left is the music, still inside its two seconds.
    EXPECT_EQ(audio().playing_count(), 1u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
    plat::Object& o = h.engine().create_object("Ambient");
    // Deactivated before the source is added, so the flag can be set before the source is first
    // enabled.
    o.set_active(false);
    auto& s = o.add<plat::AudioSource>("wind", 3.0);
    s.play_on_awake = true;
    EXPECT_FALSE(s.is_playing());
    o.set_active(true);
    EXPECT_TRUE(s.is_playing());
}

}  // namespace
