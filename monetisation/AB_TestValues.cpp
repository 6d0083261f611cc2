/*
 * Keeps each value as an integer under its own preference key, with no copy in memory, so a getter
 * sees what the last setter wrote.
 */
#include "monetisation/AB_TestValues.h"

#include "platform/scene/engine.h"

namespace {
plat::PrefStore& prefs() { return plat::Engine::current().prefs(); }
}  // namespace

int AB_TestValues::AdsIntervalGapTime() { return prefs().get_int("ABTested_AdsIntervalGapTime", 20); }
void AB_TestValues::AdsIntervalGapTime(int seconds) { prefs().set_int("ABTested_AdsIntervalGapTime", seconds); }

InterstitialCallLocations AB_TestValues::InterstitialCallLocation() {
    // The enum is stored by number, so renumbering its members would change the meaning of values
    // already saved on devices.
    return static_cast<InterstitialCallLocations>(prefs().get_int("ABTested_InterCallLoc", 0));
}
void AB_TestValues::InterstitialCallLocation(InterstitialCallLocations location) {
    prefs().set_int("ABTested_InterCallLoc", static_cast<int>(location));
}

// Only a stored 1 means true; any other number reads as false.
bool AB_TestValues::ShowNoInternetPanel() { return prefs().get_int("ABTested_ShowNoInternetPanel", 0) == 1; }
void AB_TestValues::ShowNoInternetPanel(bool show) { prefs().set_int("ABTested_ShowNoInternetPanel", show ? 1 : 0); }

int AB_TestValues::InterstitialStartingLevel() { return prefs().get_int("ABTested_InterstitialStartingLevel", 1); }
void AB_TestValues::InterstitialStartingLevel(int level) {
    prefs().set_int("ABTested_InterstitialStartingLevel", level);
}
