#pragma once
// The switches that the framework's services obey and the layers above them set:
// the sound and haptics gates, which mirror the player's settings and are kept by
// the interface, and the flags of the two loading screens. The framework reads them
// here; the owners' own names (UIManager::soundAllowed, SplashScreenManager::isLoading
// and the rest) are views of this same storage, so a reader of either sees one value.
#include "platform/core/process.h"

namespace KZ::Hypercasual::Data {

class Gates {
public:
    static inline plat::ProcessStatic<bool> soundAllowed{false};    // sound effects may play
    static inline plat::ProcessStatic<bool> hapticsAllowed{false};  // haptic pulses may play
    static inline plat::ProcessStatic<bool> splashLoading{false};   // the splash screen covers the first load
    static inline plat::ProcessStatic<bool> mrecLoading{false};     // the loading screen covers a later load
};

// A bool member of the component that keeps a gate. Until the component binds it
// the member holds its own value (a duplicate that never binds leaves the gate
// alone); binding hands that value to the gate, and from then on reads and writes
// go to the gate, until release closes the gate and unbinds the member.
class GateView {
public:
    GateView(plat::ProcessStatic<bool>& gate, bool initial) : gate_(&gate), own_(initial) {}
    GateView(const GateView&) = delete;
    GateView& operator=(const GateView&) = delete;

    operator bool() const { return bound_ ? gate_->get() : own_; }
    GateView& operator=(bool value) {
        if (bound_)
            *gate_ = value;
        else
            own_ = value;
        return *this;
    }

    void bind() {
        *gate_ = own_;
        bound_ = true;
    }
    void release() {
        if (!bound_) return;
        own_ = gate_->get();
        *gate_ = false;
        bound_ = false;
    }

private:
    plat::ProcessStatic<bool>* gate_;
    bool own_;
    bool bound_ = false;
};

}  // namespace KZ::Hypercasual::Data
