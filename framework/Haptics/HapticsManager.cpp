/*
 * Routes a pulse request through the haptics gate and the registered manager to the Android
 * vibrator. The flag _hapticsDelayed is shared by the three pulse kinds: while it is false each
 * kind is dropped, but only a short pulse clears it, and the delayed call sets it again.
 */
#include "framework/Haptics/HapticsManager.h"

#include "framework/Data/Gates.h"
#include "framework/Haptics/AndroidHapticManagerNew.h"
#include "platform/core/errors.h"
#include "platform/scene/engine.h"

namespace {
void vibrate(std::int64_t milliseconds) { AndroidHapticManagerNew::Vibrate(milliseconds, -1, false); }
}  // namespace

void HapticsManager::PlayHaptics(HapticsType hapticsType, std::int64_t intensity) {
    // The haptics gate is closed while no interface keeps it: dropped like haptics off.
    if (!KZ::Hypercasual::Data::Gates::hapticsAllowed.get()) return;
    HapticsManager* self = inst.get().get();
    if (!self) {
        plat::log().error("Haptics Instance is null !");
        return;
    }
    switch (hapticsType) {
        case HapticsType::Short: self->DoHaptics_Short(intensity); break;
        case HapticsType::Medium: self->DoHaptics_Medium(); break;
        case HapticsType::Heavy: self->DoHaptics_Heavy(); break;
        default: throw plat::ArgumentOutOfRange("hapticsType", static_cast<long long>(hapticsType));
    }
}

void HapticsManager::DelayHaptics() { _hapticsDelayed = true; }

void HapticsManager::DoHaptics_Short(std::int64_t intensity) {
    if (!_hapticsDelayed) return;
    _hapticsDelayed = false;
    // The name must match the one registered in describe. With 0.2 s, short pulses at 0.0, 0.1 and
    // 0.25 s give two pulses: the second is dropped.
    call_later("DelayHaptics", continuesHapticsDelay);
    vibrate(intensity);
}

void HapticsManager::DoHaptics_Medium() {
    // Leaves the flag alone, so medium pulses can follow one another without a pause.
    if (_hapticsDelayed) vibrate(50);
}

void HapticsManager::DoHaptics_Heavy() {
    if (_hapticsDelayed) vibrate(60);
}

void HapticsManager::on_create() {
    if (inst.Register(*this, KZ::Hypercasual::System::Lifetime::Kept)) _hapticsDelayed = true;
}

void HapticsManager::describe(plat::Methods& m) { m.method("DelayHaptics", &HapticsManager::DelayHaptics); }
