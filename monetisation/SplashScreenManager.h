#pragma once
// The splash screen that covers the first scene load of the process. Other
// systems read its static flag: sounds stay silent and pop-ups snap while it shows.
// The flag is the framework's splash gate under this screen's own name.
#include "framework/Data/Gates.h"
#include "platform/core/process.h"
#include "platform/scene/component.h"

class SplashScreenManager : public plat::Component {
public:
    static inline plat::ProcessStatic<bool>& isLoading = KZ::Hypercasual::Data::Gates::splashLoading;
};
