/*
 * Holds the playback state of one source and reports plays and stops to AudioService, which calls
 * advance each frame until it returns false.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_service.h"
#include "platform/scene/engine.h"

namespace plat {

void AudioSource::set_clip(std::string name, double seconds) {
    clip_ = std::move(name);
    // A NaN length also becomes 0, which has_clip treats as no clip.
    clip_length_ = std::max(0.0, seconds);
    playing_ = false;
    position_ = 0;
}

// clamp would let NaN through, so it is turned into silence first.
void AudioSource::set_volume(float v) { volume_ = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f); }

void AudioSource::play() {
    if (!has_clip()) return;
    if (!is_active_and_enabled()) {
        engine().log().warning("Can not play a disabled audio source (" + object().name() + ")");
        return;
    }
    playing_ = true;
    position_ = 0;
    started_frame_ = engine().frame_count();
    ++plays_;
    auto& audio = engine().service<AudioService>();
    audio.record(AudioEvent::Kind::Play, *this);
    audio.started(*this);
}

void AudioSource::stop() {
    if (!alive()) return;
    playing_ = false;
    position_ = 0;
    engine().service<AudioService>().record(AudioEvent::Kind::Stop, *this);
}

void AudioSource::on_enable() {
    if (play_on_awake) play();
}

// Unlike stop, this records no event.
void AudioSource::on_disable() {
    playing_ = false;
    position_ = 0;
}

bool AudioSource::advance(double real_dt) {
    if (!playing_) return false;
    // A clip started during this frame starts counting with the next one.
    if (started_frame_ == engine().frame_count()) return true;
    position_ += real_dt;
    // The margin absorbs rounding: ten steps of 0.1 sum to just under 1.0, yet end a one-second
    // clip.
    if (position_ + 1e-9 < clip_length_) return true;
    if (loop_) {
        // Keeps the overshoot: 2.5 in a 2-second clip continues at 0.5. The length is above 0
        // here, since play requires a clip.
        position_ = std::fmod(position_, clip_length_);
        return true;
    }
    playing_ = false;
    position_ = 0;
    return false;
}

}  // namespace plat
