#pragma once
// Sound effects and the background music. The first manager to reach its first
// frame registers and survives scene reloads; the copy each reload brings
// removes itself. Callers use the two statics only.
#include <vector>

#include "framework/Sound/SoundData.h"
#include "framework/System/SingleInstance.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

class SoundManager : public plat::Component {
public:
    static inline KZ::Hypercasual::System::SingleInstance<SoundManager> Instance{};

    float _musicVol = 0;  // the music volume as authored, captured on the first frame
    plat::Ref<plat::AudioSource> musicAudioSource;
    std::vector<SoundData> soundDatas;  // searched in order; the first row of a kind wins

    // Plays the effect when sound is on and no splash screen is loading. Cash
    // restarts its sound; any other kind is dropped while its source still plays.
    static void PlaySound(SoundType soundType);
    // On: the authored volume, from the start of the clip. Off: silent and stopped.
    static void EnableMusic(bool value);

    void on_first_frame() override;
    // Registers before other components' first frames, so that sounds and music
    // asked for there already play.
    int execution_order() const override { return -100; }
};
