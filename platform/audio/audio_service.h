#pragma once
// Drives every playing audio source in real time (phase Audio of each frame) and
// records what was played and stopped, with frame and clip, for tests and the
// headless player. The window's mixer (platform/audio/mixer.h) reads the playing
// sources from here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/ref.h"
#include "platform/scene/service.h"

namespace plat {

class Engine;

struct AudioEvent {
    enum class Kind { Play, Stop, End };
    Kind kind;
    std::int64_t frame;
    std::string clip;
    float volume;
    Ref<AudioSource> source;
};

class AudioService : public Service {
public:
    explicit AudioService(Engine& engine);

    const std::vector<AudioEvent>& events() const { return events_; }
    int count(AudioEvent::Kind kind, std::string_view clip) const;
    int plays(std::string_view clip) const { return count(AudioEvent::Kind::Play, clip); }
    std::size_t playing_count() const;
    // The sources playing now (some may have just stopped or died: check them).
    const std::vector<Ref<AudioSource>>& playing() const { return playing_; }
    void clear_record() { events_.clear(); }

private:
    friend class AudioSource;
    void record(AudioEvent::Kind kind, AudioSource& s);
    void started(AudioSource& s);
    void advance();
    Engine& engine_;
    std::vector<Ref<AudioSource>> playing_;
    std::vector<AudioEvent> events_;
};

}  // namespace plat
