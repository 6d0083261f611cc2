#pragma once
// The interface's manager: panels, the level start, win and fail flow, cash and
// the settings switches. For now it carries the settings mirrors that the sound
// and haptics services read; the level flow is added with the interface.
#include "framework/System/AbstractSingleton.h"
#include "platform/core/signal.h"

class UIManager : public KZ::Hypercasual::System::AbstractSingleton<UIManager> {
public:
    using OnLevelStart = plat::Signal<>;

    OnLevelStart onLevelStart;  // the player started the run
    // Mirrors of the settings switches, set at start-up and by the settings toggles.
    bool hapticsAllowed = false;
    bool soundAllowed = false;

    void AwakeBehaviour() override {}
};
