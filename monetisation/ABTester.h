#pragma once
// Draws the install's A/B values from the first analytics back end's remote
// configuration, once per install: it waits (in game time) until the back end has
// started, asks for an update, and stores each value behind its own once-only
// guard. The update callback arrives on the main thread.
#include "framework/System/SingleInstance.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class ABTester : public plat::Component {
public:
    static plat::Ref<ABTester> Instance() { return s_Instance.get(); }

    plat::Routine CheckABTestCallBack();
    void OnRemoteConfigUpdate();
    void ApplyTestedResults() {}

    void on_create() override;
    void on_first_frame() override;

private:
    static inline KZ::Hypercasual::System::SingleInstance<ABTester> s_Instance{};
};
