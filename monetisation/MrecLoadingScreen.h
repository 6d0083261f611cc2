#pragma once
// The loading screen that covers every later scene load, optionally with an MREC.
// Its static flag is the framework's loading gate under this screen's own name.
#include "framework/Data/Gates.h"
#include "platform/core/process.h"
#include "platform/scene/component.h"

class MrecLoadingScreen : public plat::Component {
public:
    static inline plat::ProcessStatic<bool>& isLoading = KZ::Hypercasual::Data::Gates::mrecLoading;
};
