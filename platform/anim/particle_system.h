#pragma once
// A particle effect. It plays until stopped, or for its duration when it has one
// and does not loop; time is game time. play() and stop() act on the systems of
// the object's descendants too, as an effect made of several systems expects.
// Only an enabled system on an active object plays; deactivating it stops it,
// and with play_on_awake it starts whenever it is enabled.
#include <optional>

#include "platform/scene/object.h"

namespace plat {

struct ParticleSettings {
    std::optional<float> duration;  // none: plays until stopped
    bool loop = false;
    bool play_on_awake = false;
};

class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings_(settings) {}

    void play(bool with_children = true);
    void stop(bool with_children = true);
    bool is_playing() const { return playing_; }
    float time() const { return time_; }       // seconds since the last play
    int play_count() const { return plays_; }  // how often play() started or restarted it
    const ParticleSettings& settings() const { return settings_; }
    void set_settings(ParticleSettings s) { settings_ = s; }

    // One animation step (the animation service calls it).
    void advance(float dt);

    void on_enable() final;
    void on_disable() final;

private:
    void play_self();
    ParticleSettings settings_;
    bool playing_ = false;
    float time_ = 0;
    int plays_ = 0;
};

}  // namespace plat
