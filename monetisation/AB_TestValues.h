#pragma once
// The four A/B values of the install, stored once from remote configuration and
// read by the level flow: the interstitial gap, where the level-end interstitial
// is asked for, its first level, and whether the no-internet panel is used. The
// getters answer the defaults until a value is stored and never write them.

enum class InterstitialCallLocations { WinPanelContinue = 0, FinishLine = 1, AfterMrec = 2 };

class AB_TestValues {
public:
    static int AdsIntervalGapTime();
    static void AdsIntervalGapTime(int seconds);
    static InterstitialCallLocations InterstitialCallLocation();
    static void InterstitialCallLocation(InterstitialCallLocations location);
    static bool ShowNoInternetPanel();
    static void ShowNoInternetPanel(bool show);
    static int InterstitialStartingLevel();
    static void InterstitialStartingLevel(int level);
};
