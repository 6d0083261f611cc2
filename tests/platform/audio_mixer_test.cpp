// Sound for the window: clips synthesised from their names, and the mixer that
// follows the playing sources into stereo samples.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

// Synthesises clips straight from names and mixes playing sources into stereo buffers, checking
// the raw samples. The synth tests stand alone, while the fixture boots a small scene and hands
// its audio service to a mixer. The source tests never step the engine, so a voice moves forward
// by the frames mixed and consecutive mix calls continue the same sound. At this rate one second
// is 8000 frames, which fixes the sample counts used below.
constexpr int kRate = 8000;

// Largest absolute sample in [from, to). The end is clamped to the size, and an empty range gives
// 0, which reads as silence.
float peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

TEST(Synth, EveryEffectOfTheGameSoundsAndTheyDiffer) {
    const char* names[] = {"sfx/bad_dress.wav",  "sfx/bad_pick.wav", "sfx/good_dress.wav", "sfx/good_pick.wav",
                           "sfx/good_spin.wav",  "sfx/bad_spin.wav", "sfx/level_pass.wav", "sfx/tap.wav",
                           "sfx/level_fail.wav", "sfx/cash.wav",     "sfx/unheard_of.wav"};
    std::vector<std::vector<float>> clips;
    for (const char* n : names) {
        auto clip = plat::synthesise_clip(n, 0.5, kRate);
        EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(0.5 * kRate)) << n;
        EXPECT_FALSE(clip.repeats) << n;
        EXPECT_GT(peak(clip.samples), 0.05f) << n;
        EXPECT_LE(peak(clip.samples), 1.0f) << n;
        // Compared before this clip is stored, so a clip is never matched against itself and every
        // pair of names is checked once.
        for (const auto& other : clips) EXPECT_NE(other, clip.samples) << n;
        clips.push_back(clip.samples);
    }
    // Absurd lengths from a scene are kept in bounds.
    EXPECT_EQ(plat::synthesise_clip("sfx/tap.wav", 1e9, kRate).samples.size(), static_cast<std::size_t>(10 * kRate));
    EXPECT_FALSE(plat::synthesise_clip("sfx/tap.wav", -3, kRate).samples.empty());
}

TEST(Synth, MusicIsAPatternThatRepeats) {
    auto music = plat::synthesise_clip("music/life_runner_theme.ogg", 96, kRate);
    EXPECT_TRUE(music.repeats);
    EXPECT_LT(music.samples.size(), static_cast<std::size_t>(20 * kRate));
    // Sound throughout: no bar of the pattern is silent.
    const std::size_t bar = music.samples.size() / 4;
    for (std::size_t b = 0; b < 4; ++b) EXPECT_GT(peak(music.samples, b * bar, (b + 1) * bar), 0.1f) << b;
}

class MixerTest : public ::testing::Test {
protected:
    MixerTest()
        : h(testsupport::scene_of([](plat::Engine& e) {
              e.create_object("Cash").add<plat::AudioSource>("sfx/cash.wav", 0.25);
              e.create_object("Music").add<plat::AudioSource>("music/theme.ogg", 0.5).set_loop(true);
          })) {
        h.boot();
        cash = h.engine().find_by_name("Cash")->get<plat::AudioSource>();
        music = h.engine().find_by_name("Music")->get<plat::AudioSource>();
        // Full master volume lets mixed samples be compared exactly with the synthesised clip.
        mixer.master_volume = 1;
    }
    // One channel of `frames` mixed frames.
    std::vector<float> mix(int frames) {
        // Two floats per frame, left then right; both must match, so returning the left one loses
        // nothing.
        std::vector<float> stereo(static_cast<std::size_t>(frames) * 2), left;
        mixer.mix(h.engine().service<plat::AudioService>(), stereo.data(), frames);
        for (int i = 0; i < frames; ++i) {
            EXPECT_EQ(stereo[2 * static_cast<std::size_t>(i)], stereo[2 * static_cast<std::size_t>(i) + 1]);
            left.push_back(stereo[2 * static_cast<std::size_t>(i)]);
        }
        return left;
    }
    plat::testing::Harness h;
    plat::AudioMixer mixer{kRate};
    plat::Ref<plat::AudioSource> cash, music;
};

TEST_F(MixerTest, AVoiceFollowsItsSourceFromPlayToEnd) {
    EXPECT_EQ(peak(mix(800)), 0.0f);  // nothing plays: silence
    cash->play();
    const auto clip = plat::synthesise_clip("sfx/cash.wav", 0.25, kRate).samples;
    auto first = mix(1000);
    // The clip has 0.25 × 8000 = 2000 samples, so this is its first half.
    EXPECT_EQ(first, std::vector<float>(clip.begin(), clip.begin() + 1000));
    // The clip runs out after its length, and the source's stop ends the voice.
    auto rest = mix(1500);
    // Of these 1500 frames the first 1000 finish the clip and the last 500 must be silent.
    EXPECT_EQ(peak(rest, 1000), 0.0f);
    cash->stop();
    // The count is read after another mix, since the mixer follows the sources while mixing.
    mix(10);
    EXPECT_EQ(mixer.voice_count(), 0u);
}

TEST_F(MixerTest, VolumeScalesAndAReplayStartsAgain) {
    cash->set_volume(0.5f);
    cash->play();
    auto half = mix(400);
    cash->set_volume(1.0f);
    cash->play();  // from the beginning again
    auto full = mix(400);
    // Doubling matches sample by sample only if the second play went back to sample 0; a voice
    // carrying on from frame 400 would differ.
    for (std::size_t i = 0; i < 400; ++i) EXPECT_NEAR(half[i] * 2, full[i], 1e-6f) << i;
}

TEST_F(MixerTest, ALoopingSourceWrapsAtItsClipsLength) {
    music->play();
    auto a = mix(4000);  // the 0.5 s clip at 8 kHz
    auto b = mix(4000);
    EXPECT_EQ(a, b);
    EXPECT_GT(peak(b), 0.05f);
    music->set_loop(false);
    // After 8000 frames the voice is past the clip's 4000 samples, so without the loop nothing is
    // left to sound.
    EXPECT_EQ(peak(mix(4000)), 0.0f);  // no longer looping: it has run out
}

}  // namespace
