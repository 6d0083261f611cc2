#pragma once
// The kinds of sound effect; the member name appears in the sound manager's error line.
#include "platform/core/enum_names.h"

enum class SoundType {
    BadDress = 0,
    BadPick = 1,
    GoodDress = 2,
    GoodPick = 3,
    GoodSpin = 4,
    BadSpin = 5,
    Stumble = 6,
    Pass = 7,
    TapSound = 8,
    Fail = 9,
    Cash = 10,
};
PLAT_ENUM_NAMES(SoundType, BadDress, BadPick, GoodDress, GoodPick, GoodSpin, BadSpin, Stumble, Pass, TapSound, Fail,
                Cash)
