#pragma once
// One row of the sound manager's effect table: which source plays which kind.
#include "framework/Sound/SoundType.h"
#include "platform/audio/audio_source.h"
#include "platform/core/ref.h"

struct SoundData {
    SoundType soundType = SoundType::BadDress;
    plat::Ref<plat::AudioSource> audioSource;  // its clip and volume are scene data
};
