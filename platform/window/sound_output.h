#pragma once
// The sound device: SDL's audio queue, topped up after every frame with what the
// mixer makes of the playing sources, a few hundredths of a second ahead. A
// machine without a sound device plays silently and says so once.
#include <string>
#include <vector>

#include "platform/audio/mixer.h"

namespace plat {

class AudioService;

class SoundOutput {
public:
    SoundOutput();  // opens the default device; check ready()
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool ready() const { return device_ != 0; }
    const std::string& problem() const { return problem_; }
    void feed(const AudioService& audio);
    // Silent while the app is paused (minimised), as a phone is in the background.
    void set_paused(bool paused);
    // Samples written so far (frames of two channels).
    long long frames_written() const { return written_; }

private:
    unsigned device_ = 0;
    int rate_ = 48000;
    int lead_frames_ = 0;
    AudioMixer mixer_;
    std::vector<float> buffer_;
    std::string problem_;
    long long written_ = 0;
};

}  // namespace plat
