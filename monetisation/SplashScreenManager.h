#pragma once
// The splash screen that covers the first scene load of the process with a loading
// bar, filled fast when an app-open ad shows over it. On every later load it ends
// at once. Other systems read its static flag: sounds stay silent and pop-ups snap
// while it shows. The flag is the framework's splash gate under this screen's name.
#include "framework/Data/Gates.h"
#include "monetisation/LoadingScreenBar.h"
#include "platform/core/process.h"
#include "platform/ui/scene_event.h"

class SplashScreenManager : public LoadingScreenBar {
public:
    static inline plat::ProcessStatic<bool>& isLoading = KZ::Hypercasual::Data::Gates::splashLoading;

    bool invokeSplashScreenEndedOnSceneLoad = false;  // also raise the end event when ending on a later load
    plat::SceneEvent<> onSplashScreenEnded;
    bool _firstTimeLoad = false;

    // Asks the live splash screen for the fast fill; an error line when none is up.
    static void FillImmediately();
    // A ready-made listener for the end event.
    void SplashScreenEndedExample();

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;
    void describe(plat::Methods& m) override;

private:
    void End();
    static inline plat::ProcessStatic<plat::Ref<SplashScreenManager>> _instance{};
};
