#pragma once
// Mixes the playing audio sources into interleaved stereo samples for a sound
// device. Each source gets a voice that follows it: a voice starts at the
// clip's beginning when the source (re)starts, takes the source's volume as it
// is now, wraps when the source loops and goes when the source stops. Clips are
// synthesised on first use (platform/audio/synth.h) and kept.
//
// The mixer runs on the main thread after each frame and renders ahead of the
// device by a small margin, so nothing here is shared with the audio thread.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/synth.h"
#include "platform/core/ref.h"

namespace plat {

class AudioService;
class AudioSource;

class AudioMixer {
public:
    explicit AudioMixer(int sample_rate = 48000) : rate_(sample_rate) {}

    int sample_rate() const { return rate_; }
    float master_volume = 0.8f;

    // Writes `frames` stereo frames (2 × frames floats) of what plays now.
    void mix(const AudioService& audio, float* out, int frames);
    std::size_t voice_count() const { return voices_.size(); }

private:
    struct Voice {
        Ref<AudioSource> source;
        std::uint64_t play_count = 0;
        const SynthClip* clip = nullptr;
        std::size_t length = 0;  // of the source's clip, in samples
        std::size_t cursor = 0;
        bool loops = false;
    };
    void follow(const AudioService& audio);
    const SynthClip& clip_for(const AudioSource& s);

    int rate_;
    std::vector<Voice> voices_;
    std::map<std::string, SynthClip, std::less<>> clips_;
};

}  // namespace plat
