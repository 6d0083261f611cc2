/*
 * Renders the playing sources into one stereo buffer. Each mix call first brings the voices in
 * line with the audio service, then adds every voice's mono clip to both channels and clamps the
 * sum. Voices keep their cursors between calls, so consecutive buffers join up.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"

namespace plat {

const SynthClip& AudioMixer::clip_for(const AudioSource& s) {
    auto it = clips_.find(s.clip());
    if (it == clips_.end()) it = clips_.emplace(s.clip(), synthesise_clip(s.clip(), s.clip_length(), rate_)).first;
    return it->second;
}

void AudioMixer::follow(const AudioService& audio) {
    std::erase_if(voices_, [](const Voice& v) { return !v.source || !v.source->is_playing(); });
    for (const Ref<AudioSource>& r : audio.playing()) {
        const AudioSource* s = r.get();
        if (!s || !s->is_playing()) continue;
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == r; });
        // An unchanged play count leaves the cursor alone; a changed one means a restart, so the
        // voice is rewound below.
        if (it != voices_.end() && it->play_count == s->play_count()) continue;
        if (it == voices_.end()) it = voices_.insert(voices_.end(), Voice{r});
        it->play_count = s->play_count();
        // Map nodes stay put on insertion, so this pointer outlives later additions.
        it->clip = &clip_for(*s);
        it->length = static_cast<std::size_t>(s->clip_length() * rate_);
        it->cursor = 0;
    }
}

void AudioMixer::mix(const AudioService& audio, float* out, int frames) {
    follow(audio);
    std::fill(out, out + 2 * frames, 0.0f);
    for (Voice& v : voices_) {
        const AudioSource& s = *v.source;
        const auto& samples = v.clip->samples;
        const float gain = s.volume() * master_volume;
        for (int i = 0; i < frames; ++i) {
            if (v.cursor >= v.length) {
                if (!s.loop() || v.length == 0) break;
                v.cursor = 0;
            }
            std::size_t at = v.cursor++;
            // At 48000 Hz the music pattern has 411428 samples, so cursor 500000 of a longer clip
            // reads sample 88572.
            if (v.clip->repeats && !samples.empty()) at %= samples.size();
            if (at >= samples.size()) continue;
            out[2 * i] += gain * samples[at];
            out[2 * i + 1] += gain * samples[at];
        }
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace plat
