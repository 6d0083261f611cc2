#pragma once
#include "platform/core/enum_names.h"

// A short pulse lasts the caller's length and is throttled; medium is 50 ms, heavy 60 ms.
enum class HapticsType { Short = 0, Medium = 1, Heavy = 2 };
PLAT_ENUM_NAMES(HapticsType, Short, Medium, Heavy)
