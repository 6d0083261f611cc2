// Sound effects: the gates, the cash-restarts / others-dropped rule, the error
// line for a kind without a row, and the music switch.
#include <gtest/gtest.h>

#include "framework/Sound/SoundManager.h"
#include "interface/UIManager.h"
#include "monetisation/SplashScreenManager.h"
#include "platform/audio/audio_service.h"
#include "platform/testing/harness.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

using Kind = plat::AudioEvent::Kind;

struct SceneOptions {
    bool with_ui = true;
};

// Builds a root object with the manager and hangs one child object per clip under it. Sharing that
// parent matters on a reload, where the sources survive together with the manager that is kept.
void sound_scene(plat::Engine& e, SceneOptions o) {
    if (o.with_ui) testsupport::add_bare_interface(e).soundAllowed = true;
    auto& root = e.create_object("Sound");
    auto& sm = root.add<SoundManager>();
    auto source = [&](const char* clip, double seconds) {
        // The child carries the clip's name, so the same string finds the source through src() and
        // its play count through audio().plays().
        return plat::Ref<plat::AudioSource>(e.create_object(clip, &root).add<plat::AudioSource>(clip, seconds));
    };
    auto cash = source("cash", 1.0), good = source("good", 1.0), bad = source("bad", 0.5), spare = source("spare", 1.0);
    sm.soundDatas = {{SoundType::GoodPick, good},
                     {SoundType::Cash, cash},
                     {SoundType::BadPick, bad},
                     {SoundType::GoodPick, spare},  // a second row of a kind is never used
                     {SoundType::Pass, {}}};        // a row without a source
    auto music = source("theme", 20.0);
    // This volume is in place before the first frame, so it is the one the manager captures and
    // later restores.
    music->set_volume(0.6f);
    sm.musicAudioSource = music;
}

class SoundManagerTest : public ::testing::Test {
protected:
    // A test may call this again for a fresh engine. The previous harness is destroyed then, so
    // references taken from it earlier must not be used afterwards.
    void boot(SceneOptions o = {}) {
        h = std::make_unique<plat::testing::Harness>(
            testsupport::scene_of([o](plat::Engine& e) { sound_scene(e, o); }));
        h->boot();
        // The manager registers itself on its first frame. Without this step Instance would be
        // empty and PlaySound would be ignored.
        h->steps(1);
    }
    plat::AudioService& audio() { return h->engine().service<plat::AudioService>(); }
    // Neither lookup is checked, so the name must belong to a living object that has an audio
    // source.
    plat::AudioSource& src(const char* name) { return *h->engine().find_by_name(name)->get<plat::AudioSource>(); }
    int errors() { return static_cast<int>(h->log().texts(plat::LogLevel::Error).size()); }
    std::unique_ptr<plat::testing::Harness> h;
};

TEST_F(SoundManagerTest, CashRestartsWhileOtherKindsAreDroppedUntilTheirSoundEnds) {
    boot();
    SoundManager::PlaySound(SoundType::Cash);
    // One frame of half a second, not many small ones. The cash clip lasts 1.0 s, so it is still
    // playing when the second request comes.
    h->step(0.5);
    SoundManager::PlaySound(SoundType::Cash);
    EXPECT_EQ(src("cash").time(), 0);  // from the beginning again
    EXPECT_EQ(audio().plays("cash"), 2);

    SoundManager::PlaySound(SoundType::GoodPick);
    h->step(0.5);
    SoundManager::PlaySound(SoundType::GoodPick);  // still playing: dropped
    // A restart would have put the time back to 0; 0.5 shows that the running sound was left
    // alone.
    EXPECT_NEAR(src("good").time(), 0.5, 1e-9);
    SoundManager::PlaySound(SoundType::BadPick);  // another source: plays alongside
    EXPECT_EQ(audio().plays("good"), 1);
    EXPECT_EQ(audio().plays("bad"), 1);
    // The good clip has now run 0.5 + 0.5 = 1.0 s, its full length, so its source is free again.
    h->step(0.5);
    SoundManager::PlaySound(SoundType::GoodPick);  // ended: plays again
    EXPECT_EQ(audio().plays("good"), 2);
    EXPECT_EQ(audio().plays("spare"), 0);
    EXPECT_EQ(errors(), 0);
}

// Covers three ways to have no usable source: no row at all (Stumble), a row with an empty
// reference (Pass) and a row whose source was destroyed (Cash).
TEST_F(SoundManagerTest, KindWithoutAUsableSourceWritesItsNameOncePerRequest) {
    boot();
    SoundManager::PlaySound(SoundType::Stumble);
    SoundManager::PlaySound(SoundType::Stumble);
    SoundManager::PlaySound(SoundType::Pass);
    // The row stays in soundDatas; only the source it refers to is gone.
    h->engine().destroy(src("cash").object());
    SoundManager::PlaySound(SoundType::Cash);
    auto& log = h->log();
    EXPECT_EQ(
        log.count(plat::LogLevel::Error, "SoundManager: SoundType Stumble not found or audio source is not assigned."),
        2);
    EXPECT_EQ(
        log.count(plat::LogLevel::Error, "SoundManager: SoundType Pass not found or audio source is not assigned."), 1);
    EXPECT_EQ(
        log.count(plat::LogLevel::Error, "SoundManager: SoundType Cash not found or audio source is not assigned."), 1);
}

TEST_F(SoundManagerTest, GatedRequestsAreIgnoredSilently) {
    struct Case {
        const char* what;
        std::function<void(plat::testing::Harness&)> arrange;
    };
    // Each case breaks one condition after a normal boot, so the request has only that gate to
    // stop it.
    const Case cases[] = {
        {"sound off", [](auto&) { UIManager::Instance()->soundAllowed = false; }},
        {"splash loading", [](auto&) { SplashScreenManager::isLoading = true; }},
        {"no interface", [](auto& h) { h.engine().destroy(UIManager::Instance()->object()); }},
        {"no sound manager", [](auto& h) { h.engine().destroy(SoundManager::Instance.get()->object()); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        boot();
        c.arrange(*h);
        // Stumble has no row and would write an error line if it reached the lookup. The empty log
        // therefore proves that the gates are tested before the rows are searched.
        for (auto kind : {SoundType::Cash, SoundType::GoodPick, SoundType::Stumble}) SoundManager::PlaySound(kind);
        SoundManager::EnableMusic(true);
        EXPECT_EQ(audio().plays("cash") + audio().plays("good"), 0);
        EXPECT_EQ(errors(), 0);
    }
}

TEST_F(SoundManagerTest, NoManagerBeforeItsFirstFrame) {
    // Built by hand because boot() would already run the first frame.
    h = std::make_unique<plat::testing::Harness>(testsupport::scene_of([](plat::Engine& e) { sound_scene(e, {}); }));
    h->boot();
    EXPECT_FALSE(SoundManager::Instance.get());
    SoundManager::PlaySound(SoundType::Cash);
    EXPECT_EQ(audio().plays("cash"), 0);
    h->steps(1);
    EXPECT_TRUE(SoundManager::Instance.get());
    // The first frame also turns looping on; the scene itself never asked for it.
    EXPECT_TRUE(src("theme").loop());
}

TEST_F(SoundManagerTest, MusicComesBackAtTheVolumeCapturedOnTheFirstFrame) {
    boot();
    auto& music = src("theme");
    music.set_volume(0.2f);  // changed after the first frame
    SoundManager::EnableMusic(false);
    EXPECT_EQ(music.volume(), 0.0f);
    EXPECT_FALSE(music.is_playing());
    SoundManager::EnableMusic(true);
    // 0.6 comes from sound_scene; the 0.2 set above must not be picked up by switching the music
    // off.
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);
    EXPECT_TRUE(music.is_playing());
    // Moves the theme to 3 s so that the restart below can be seen as a jump back to 0.
    h->step(3.0);
    SoundManager::EnableMusic(true);  // again: restarts from the beginning
    EXPECT_EQ(music.time(), 0);
    // Switching on twice gives two plays, while the whole off, on, on sequence gives a single
    // stop.
    EXPECT_EQ(audio().plays("theme"), 2);
    EXPECT_EQ(audio().count(Kind::Stop, "theme"), 1);
    // Longer than the 20 s clip, so a source that did not loop would have ended by now.
    h->step(25.0);
    EXPECT_TRUE(music.is_playing());  // the music loops
}

TEST_F(SoundManagerTest, ReloadKeepsTheFirstManagerAndItsSources) {
    boot();
    auto first = SoundManager::Instance.get();
    h->engine().load_scene(0);
    // The first frame brings up the new scene and the second is the first frame of its manager
    // copy, after which only the old manager may be left.
    h->steps(2);
    EXPECT_TRUE(SoundManager::Instance.get() == first);
    EXPECT_TRUE(first);
    SoundManager::PlaySound(SoundType::Cash);
    EXPECT_EQ(audio().plays("cash"), 1);
    // Both scenes have a source named "cash", so the play count alone cannot tell which one
    // sounded. The last event has to come from a source below the first manager.
    EXPECT_TRUE(audio().events().back().source->object().is_descendant_of(first->object()));
    EXPECT_EQ(errors(), 0);
}

// The copy a reload brings sets up its music source before it removes itself,
// also when that source sits on another object of the new scene.
TEST_F(SoundManagerTest, AReloadedCopyStillLoopsItsMusicSourceBeforeItGoes) {
    h = std::make_unique<plat::testing::Harness>(testsupport::scene_of([](plat::Engine& e) {
        auto& sm = e.create_object("Sound").add<SoundManager>();
        // Music is a root object here, not a child of Sound, so it is not kept along with the
        // first manager and the reload brings a new one.
        sm.musicAudioSource = e.create_object("Music").add<plat::AudioSource>("theme", 20.0);
    }));
    h->boot();
    h->steps(1);
    auto first = SoundManager::Instance.get();
    h->engine().load_scene(0);
    h->steps(1);  // the reloaded scene exists; its copy has not had its first frame
    // A loop flag that is still off shows that this is the new scene's source, since the old one
    // was set up in the first scene.
    EXPECT_FALSE(src("Music").loop());
    h->steps(1);
    EXPECT_TRUE(src("Music").loop());
    EXPECT_TRUE(SoundManager::Instance.get() == first);
    // The lookup by name finds the original object, so the copy is gone although its work on the
    // music source remains.
    EXPECT_EQ(h->engine().find_by_name("Sound"), &first->object());
}

}  // namespace
