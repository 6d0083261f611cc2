#pragma once
// Starts the second analytics back end: its dependency check must pass before the
// back end is used; then `hasInitialized` is set for the rest of the launch.
#include "platform/core/process.h"

namespace VeldrinMonetization::AdsManagement {

class FirebaseManager {
public:
    static inline plat::ProcessStatic<bool> hasInitialized{false};

    // Starts the dependency check and returns at once; the outcome is handled on
    // the main thread. A failed check is not retried within the launch.
    static void InitFirebase();
    static void Initialize() { InitFirebase(); }
};

}  // namespace VeldrinMonetization::AdsManagement
