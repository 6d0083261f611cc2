#pragma once
// The win reward as the win panel settles it: how much cash, and whether a
// rewarded ad multiplied it. The needle's stop decides it (with the ad's answer),
// the reward's icons carry it, and the interface pays it when the last one lands.
struct WinReward {
    int amount = 0;
    bool byAd = false;
};
