#pragma once
// Haptic pulses. Short pulses pass at most once per throttle window of game time
// (a paused game keeps the window open); a medium or heavy pulse needs no open
// window and opens none. The first manager created registers and survives
// reloads; the window's delayed call belongs to it, so it closes on schedule
// across a reload.
#include <cstdint>

#include "framework/Haptics/HapticsType.h"
#include "framework/System/SingleInstance.h"
#include "platform/scene/component.h"

class HapticsManager : public plat::Component {
public:
    static inline KZ::Hypercasual::System::SingleInstance<HapticsManager> inst{};

    bool _hapticsDelayed = true;         // false while a short pulse's window is open
    float continuesHapticsDelay = 0.2f;  // seconds of game time

    // `intensity` is the length of a Short pulse in milliseconds.
    static void PlayHaptics(HapticsType hapticsType, std::int64_t intensity);
    // Ends the throttle window; reached as the delayed call "DelayHaptics".
    void DelayHaptics();
    void DoHaptics_Short(std::int64_t intensity);
    void DoHaptics_Medium();
    void DoHaptics_Heavy();

    void on_create() override;
    void describe(plat::Methods& m) override;
};
