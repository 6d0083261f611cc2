#pragma once
// The loading screen that covers every later scene load with the loading bar and,
// when configured, an MREC; it ends at once on the first load of the process. When
// it showed an MREC it may play the level-end interstitial as it ends. Its static
// flag is the framework's loading gate under this screen's own name.
#include "framework/Data/Gates.h"
#include "monetisation/LoadingScreenBar.h"
#include "platform/core/process.h"
#include "platform/ui/scene_event.h"

class MrecLoadingScreen : public LoadingScreenBar {
public:
    static inline plat::ProcessStatic<bool>& isLoading = KZ::Hypercasual::Data::Gates::mrecLoading;

    bool showMrec = false;
    bool invokeScreenEndFirstTime = false;  // also raise the end event when ending on the first load
    plat::SceneEvent<> onLoadingScreenEnded;
    bool _mrecShown = false;
    bool _firstTimeLoad = false;

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;

private:
    void End();
    static inline plat::ProcessStatic<plat::Ref<MrecLoadingScreen>> _instance{};
};
