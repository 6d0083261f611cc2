// The sound manager with one source per effect and the music source, and the
// haptics manager. Both keep themselves across reloads.
#include <array>

#include "content/scene/scene_parts.h"
#include "framework/Haptics/HapticsManager.h"
#include "framework/Sound/SoundManager.h"
#include "platform/scene/engine.h"

namespace content::scene {
namespace {

// One row of the effect table. The length is written by hand beside the path and handed to the
// source with it, so a clip replaced by one of another length needs its row changed too.
struct EffectClip {
    SoundType type;
    const char* clip;
    double seconds;
    float volume;
};

// Short effects, one row for every kind the game plays.
constexpr std::array<EffectClip, 11> kEffects{{
    {SoundType::BadDress, "sfx/bad_dress.wav", 0.6, 0.8f},
    {SoundType::BadPick, "sfx/bad_pick.wav", 0.35, 0.8f},
    {SoundType::GoodDress, "sfx/good_dress.wav", 0.6, 0.8f},
    {SoundType::GoodPick, "sfx/good_pick.wav", 0.35, 0.8f},
    {SoundType::GoodSpin, "sfx/good_spin.wav", 0.9, 0.7f},
    {SoundType::BadSpin, "sfx/bad_spin.wav", 0.9, 0.7f},
    {SoundType::Stumble, "sfx/stumble.wav", 0.5, 0.8f},
    {SoundType::Pass, "sfx/level_pass.wav", 2.0, 1.0f},
    {SoundType::TapSound, "sfx/tap.wav", 0.12, 0.6f},
    {SoundType::Fail, "sfx/level_fail.wav", 2.0, 1.0f},
    {SoundType::Cash, "sfx/cash.wav", 0.25, 0.7f},
}};

}  // namespace

void add_sound_and_haptics(plat::Engine& e) {
    plat::Object& root = e.create_object("SoundManager");
    auto& sounds = root.add<SoundManager>();
    // Music and effect sources are children of the manager's object, so they stay with it across
    // reloads and the raw pointers it holds to them remain usable.
    plat::Object& music = e.create_object("Music", &root);
    auto& musicSource = music.add<plat::AudioSource>("music/life_runner_theme.ogg", 96.0);
    musicSource.set_volume(0.5f);
    sounds.musicAudioSource = &musicSource;
    // Each row gets a source of its own, so volumes are set independently. The table's size is
    // fixed at 11: with fewer rows the remainder would have a null clip, which the string
    // concatenation below cannot take.
    for (const auto& fx : kEffects) {
        plat::Object& o = e.create_object(std::string("Sfx ") + fx.clip, &root);
        auto& source = o.add<plat::AudioSource>(fx.clip, fx.seconds);
        source.set_volume(fx.volume);
        sounds.soundDatas.push_back({fx.type, &source});
    }
    e.create_object("HapticsManager").add<HapticsManager>();
}

}  // namespace content::scene
