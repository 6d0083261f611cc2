#pragma once
// One figure of a husband set.
#include "platform/core/ref.h"
#include "platform/scene/object.h"

struct Husbands {
    plat::Ref<plat::Object> husband;
};
