#pragma once
// A sound emitter on a scene object: one clip, a volume, a loop flag. Playing
// always starts the clip from its beginning, also when it is already playing.
// Playback follows real time (the time scale does not slow sound down) and ends
// at the clip's end unless the source loops. The audio service advances it.
#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace plat {

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(std::string clip, double clip_seconds) { set_clip(std::move(clip), clip_seconds); }

    // The clip: a name (what a window back end loads) and its length in seconds.
    void set_clip(std::string name, double seconds);
    const std::string& clip() const { return clip_; }
    double clip_length() const { return clip_length_; }
    bool has_clip() const { return !clip_.empty() && clip_length_ > 0; }

    float volume() const { return volume_; }
    void set_volume(float v);  // kept within 0..1
    bool loop() const { return loop_; }
    void set_loop(bool on) { loop_ = on; }
    // Starts playing whenever the source becomes enabled (scene data).
    bool play_on_awake = false;

    // From the beginning of the clip. Nothing happens without a clip, and a
    // disabled source (or one on an inactive object) only writes a warning.
    void play();
    void stop();
    bool is_playing() const { return playing_; }
    double time() const { return position_; }  // seconds into the clip
    // How many times play() has started the clip: a mixer starts its voice again when this changes.
    std::uint64_t play_count() const { return plays_; }

    void on_enable() override;
    void on_disable() override;

private:
    friend class AudioService;
    // Advances playback by real seconds; false once it has ended.
    bool advance(double real_dt);
    std::string clip_;
    double clip_length_ = 0;
    float volume_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    double position_ = 0;
    std::int64_t started_frame_ = -1;
    std::uint64_t plays_ = 0;
};

}  // namespace plat
