#pragma once
// The game ships no sound files: every clip is synthesised from its name when it
// is first played. Effects are short tone figures with a little noise (a bright
// rising figure for good pickups and outfits, a falling buzz for bad ones, a
// click for taps, two pings for cash, a fanfare for a won level, a sinking line
// for a lost one); the music is a bar pattern that repeats for as long as the
// clip runs. A name with no recipe still gets a tone of its own.
#include <string_view>
#include <vector>

namespace plat {

struct SynthClip {
    std::vector<float> samples;  // mono, -1..1
    // Music repeats its pattern for the whole length of the clip; effects fall silent after it.
    bool repeats = false;
};

SynthClip synthesise_clip(std::string_view name, double seconds, int sample_rate);

}  // namespace plat
