/*
 * Builds a clip by adding short notes into a zeroed buffer. synthesise_clip sets the length, then
 * music or effect chooses the notes, and Writer renders each one on top of what is already there.
 * The writer holds a reference to the samples, so the buffer must have its final size first; notes
 * running past its end are cut. Noise starts from the same seed for each clip, so equal arguments
 * give equal samples.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "platform/core/math.h"

namespace plat {
namespace {

enum class Wave { Sine, Square, Triangle, Noise };

struct Note {
    double at, length;  // seconds
    double from, to;    // frequency in Hz, glided across the note
    Wave wave;
    float gain;
};

// Semitones from A4.
constexpr double hz(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

struct Writer {
    std::vector<float>& out;
    int rate;
    std::uint32_t noise = 0x9e3779b9u;

    float sample(Wave w, double phase) {
        switch (w) {
            case Wave::Sine: return static_cast<float>(std::sin(2 * kPi * phase));
            case Wave::Square: return phase - std::floor(phase) < 0.5 ? 0.6f : -0.6f;
            case Wave::Triangle: {
                double p = phase - std::floor(phase);
                // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back; 0.25 and 0.75 both give
                // 0.
                return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
            }
            case Wave::Noise:
                // These shifts never take a non-zero state to zero, so the noise can't get stuck;
                // the 32-bit result is then scaled to -1..1.
                noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
                return static_cast<float>(noise) / 2147483648.0f - 1.0f;
        }
        return 0;
    }

    void add(const Note& n) {
        auto first = static_cast<std::size_t>(n.at * rate);
        auto count = static_cast<std::size_t>(n.length * rate);
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            double t = static_cast<double>(i) / static_cast<double>(count);
            // Summing cycles per sample keeps the wave continuous while the pitch glides; a steady
            // 480 Hz at a rate of 48000 adds 0.01 each time.
            phase += lerp(static_cast<float>(n.from), static_cast<float>(n.to), static_cast<float>(t)) / rate;
            // A quick attack and a decay to silence, so notes never click.
            double env = std::min(1.0, static_cast<double>(i) / (0.005 * rate)) * std::pow(1.0 - t, 1.5);
            out[first + i] += n.gain * static_cast<float>(env) * sample(n.wave, phase);
        }
    }
    void add(std::initializer_list<Note> notes) {
        for (const Note& n : notes) add(n);
    }
};

bool has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// The first matching word wins, so a name with both "spin" and "good" takes the spin recipe, where
// "good" only picks the direction of the glide.
void effect(std::string_view name, Writer& w) {
    const bool good = has(name, "good"), bad = has(name, "bad");
    if (has(name, "tap")) {
        w.add({{0, 0.03, 2400, 1800, Wave::Sine, 0.5f}, {0, 0.02, 0, 0, Wave::Noise, 0.15f}});
    } else if (has(name, "cash")) {
        // The second ping starts at 0.08 s, before the first ends at 0.12 s, so the two overlap.
        w.add({{0, 0.12, hz(27), hz(27), Wave::Sine, 0.4f}, {0.08, 0.17, hz(34), hz(34), Wave::Sine, 0.4f}});
    } else if (has(name, "pass")) {
        const int fanfare[] = {3, 7, 10, 15};
        for (int i = 0; i < 4; ++i)
            w.add({0.15 * i, i == 3 ? 0.9 : 0.2, hz(fanfare[i]), hz(fanfare[i]), Wave::Triangle, 0.4f});
    } else if (has(name, "fail")) {
        const int line[] = {10, 8, 7, 3};
        for (int i = 0; i < 4; ++i)
            w.add({0.3 * i, i == 3 ? 0.9 : 0.32, hz(line[i]), hz(line[i] - (i == 3 ? 1 : 0)), Wave::Square, 0.22f});
    } else if (has(name, "spin")) {
        double lo = good ? hz(3) : hz(10), hi = good ? hz(22) : hz(-2);
        w.add({{0, 0.8, lo, hi, Wave::Triangle, 0.35f}, {0, 0.3, 0, 0, Wave::Noise, 0.05f}});
    } else if (good) {
        const bool dress = has(name, "dress");
        const int up[] = {15, 19, 22, 27};
        for (int i = 0; i < (dress ? 4 : 3); ++i) w.add({0.07 * i, 0.2, hz(up[i]), hz(up[i]), Wave::Sine, 0.35f});
        if (dress) w.add({0.25, 0.3, 0, 0, Wave::Noise, 0.04f});
    } else if (bad && has(name, "dress")) {
        // A sagging buzz and a tear of noise.
        w.add({{0, 0.4, hz(-5), hz(-12), Wave::Square, 0.25f}, {0.02, 0.4, hz(-6), hz(-13), Wave::Square, 0.15f}});
        w.add({0.05, 0.2, 0, 0, Wave::Noise, 0.12f});
    } else if (bad) {
        w.add({{0, 0.12, hz(3), hz(-2), Wave::Square, 0.25f}, {0.12, 0.18, hz(-2), hz(-7), Wave::Square, 0.25f}});
    } else {
        // No recipe: a short tone whose pitch follows the name, so different clips sound different.
        std::uint32_t h = 2166136261u;
        // FNV-1a: the same name gives the same hash, and the remainder picks a semitone from 0 to
        // 23, which is 440 to about 1661 Hz.
        for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        double f = hz(static_cast<int>(h % 24));
        w.add({0, std::min(0.4, static_cast<double>(w.out.size()) / w.rate), f, f, Wave::Sine, 0.3f});
    }
}

// Four bars of a light pop loop at 112 beats a minute: a bass on every beat,
// chords on the off-beats, a melody line on top, a soft hat.
void music(Writer& w) {
    // About 0.536 s, so sixteen beats take 8.57 s. synthesise_clip repeats this tempo in its music
    // length; the two must change together, or the loop is cut short or gains a gap.
    const double beat = 60.0 / 112.0;
    const int chords[4][3] = {{3, 7, 10}, {-2, 3, 7}, {0, 3, 8}, {-4, 0, 3}};
    const int bass[4] = {-21, -26, -24, -28};
    const int melody[16] = {15, 14, 10, 7, 10, 12, 14, 15, 12, 10, 8, 7, 8, 10, 7, 3};
    for (int bar = 0; bar < 4; ++bar)
        for (int b = 0; b < 4; ++b) {
            double t = (bar * 4 + b) * beat;
            w.add({t, beat * 0.9, hz(bass[bar]), hz(bass[bar]), Wave::Triangle, 0.28f});
            // The last chord ends at beat 15.95, inside the sixteen-beat buffer, so it isn't cut
            // where the pattern wraps.
            for (int n : chords[bar]) w.add({t + beat / 2, beat * 0.45, hz(n), hz(n), Wave::Sine, 0.07f});
            const int m = melody[bar * 4 + b];
            w.add({t, beat * 0.8, hz(m), hz(m), Wave::Square, 0.06f});
            w.add({t + beat / 2, 0.05, 0, 0, Wave::Noise, 0.04f});
        }
}

}  // namespace

SynthClip synthesise_clip(std::string_view name, double seconds, int sample_rate) {
    SynthClip clip;
    const bool is_music = has(name, "music") || has(name, "theme");
    // Music ignores the requested seconds; an effect asked for 0 s still gets 0.01 s of samples.
    const double length = is_music ? 16 * 60.0 / 112.0 : std::clamp(seconds, 0.01, 10.0);
    clip.samples.assign(static_cast<std::size_t>(length * sample_rate), 0.0f);
    clip.repeats = is_music;
    Writer w{clip.samples, sample_rate};
    if (is_music)
        music(w);
    else
        effect(name, w);
    // Overlapping notes add up and can pass full scale.
    for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}

}  // namespace plat
