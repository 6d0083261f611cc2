#pragma once
// The loading screen that covers every later scene load, optionally with an MREC.
#include "platform/core/process.h"
#include "platform/scene/component.h"

class MrecLoadingScreen : public plat::Component {
public:
    static inline plat::ProcessStatic<bool> isLoading{false};
};
