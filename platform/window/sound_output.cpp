/*
 * Keeps SDL's audio queue filled to a fixed lead: feed() measures what is still queued and mixes
 * just the shortfall. If opening fails, device_ stays 0 and the other methods that use the device
 * do nothing.
 */
#include "platform/window/sound_output.h"

#include <SDL.h>

namespace plat {

SoundOutput::SoundOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = SDL_GetError();
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        problem_ = SDL_GetError();
        // The destructor skips its cleanup when device_ is 0, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    mixer_ = AudioMixer(rate_);
    // Two device periods and a frame and a half at 60 Hz: enough to ride out a slow frame.
    lead_frames_ = 2 * have.samples + rate_ / 40;
    // SDL opens devices paused; this starts playback.
    SDL_PauseAudioDevice(device_, 0);
}

SoundOutput::~SoundOutput() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::feed(const AudioService& audio) {
    if (device_ == 0) return;
    // A frame is two floats, 8 bytes. With a lead of 3248 and 2448 queued, 800 frames are mixed.
    const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / (2 * sizeof(float)));
    const int frames = lead_frames_ - queued;
    if (frames <= 0) return;
    buffer_.resize(static_cast<std::size_t>(frames) * 2);
    mixer_.mix(audio, buffer_.data(), frames);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
    written_ += frames;
}

void SoundOutput::set_paused(bool paused) {
    if (device_ == 0) return;
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    // Drop what is queued, so stale sound does not play on return.
    if (paused) SDL_ClearQueuedAudio(device_);
}

}  // namespace plat
