/*
 * Keeps a list of started sources and, in each audio phase, advances those still playing, logs the
 * ones that end, then prunes the list. Stopped or dead sources linger until that pass, so readers
 * check each entry.
 */
#include "platform/audio/audio_service.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace plat {

AudioService::AudioService(Engine& engine) : engine_(engine) {
    engine.add_phase_hook<&AudioService::advance>(Phase::Audio, *this);
}

int AudioService::count(AudioEvent::Kind kind, std::string_view clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const AudioEvent& e) { return e.kind == kind && e.clip == clip; }));
}

std::size_t AudioService::playing_count() const {
    return static_cast<std::size_t>(std::count_if(playing_.begin(), playing_.end(),
                                                  [](const Ref<AudioSource>& r) { return r && r->is_playing(); }));
}

void AudioService::record(AudioEvent::Kind kind, AudioSource& s) {
    // Without records the counts stay 0, yet playback runs on.
    if (!engine_.config().keep_records) return;
    events_.push_back({kind, engine_.frame_count(), s.clip(), s.volume(), Ref<AudioSource>(s)});
}

void AudioService::started(AudioSource& s) {
    Ref<AudioSource> r(s);
    // A source stopped and replayed before the next pass is still listed; a second entry would
    // advance it twice a frame.
    if (std::find(playing_.begin(), playing_.end(), r) == playing_.end()) playing_.push_back(r);
}

void AudioService::advance() {
    double dt = engine_.time().real_delta();
    for (auto& r : playing_) {
        AudioSource* s = r.get();
        if (!s || !s->is_playing()) continue;
        if (!s->advance(dt)) record(AudioEvent::Kind::End, *s);
    }
    // Pruned after the walk, since erasing inside it would invalidate its iterators.
    std::erase_if(playing_, [](const Ref<AudioSource>& r) { return !r || !r->is_playing(); });
}

}  // namespace plat
