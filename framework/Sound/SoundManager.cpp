#include "framework/Sound/SoundManager.h"

#include "framework/Data/Gates.h"
#include "platform/scene/engine.h"

using KZ::Hypercasual::Data::Gates;

void SoundManager::PlaySound(SoundType soundType) {
    // The sound gate is closed while no interface keeps it; without a registered
    // manager there is no one to play: the request is dropped like one made with sound off.
    if (!Gates::soundAllowed.get()) return;
    if (Gates::splashLoading.get()) return;
    SoundManager* self = Instance.get().get();
    if (!self) return;

    plat::AudioSource* source = nullptr;
    for (auto& row : self->soundDatas)
        if (row.soundType == soundType) {
            source = row.audioSource.get();
            break;
        }
    if (!source) {
        plat::log().error("SoundManager: SoundType " + plat::name_of(soundType) +
                          " not found or audio source is not assigned.");
        return;
    }
    if (soundType == SoundType::Cash || !source->is_playing()) source->play();
}

void SoundManager::EnableMusic(bool value) {
    SoundManager* self = Instance.get().get();
    if (!self) return;
    self->musicAudioSource->set_volume(value ? self->_musicVol : 0.0f);
    if (value)
        self->musicAudioSource->play();
    else
        self->musicAudioSource->stop();
}

void SoundManager::on_first_frame() {
    if (Instance.get()) {
        // A duplicate still sets up its music source, which may live on another
        // object of the new scene. It does so first: destroying its own object is
        // immediate and would take a source kept under it along.
        if (auto* music = musicAudioSource.get()) {
            _musicVol = music->volume();
            music->set_loop(true);
        }
    }
    if (!Instance.Register(*this, KZ::Hypercasual::System::Lifetime::Kept)) return;
    _musicVol = musicAudioSource->volume();
    musicAudioSource->set_loop(true);
}
