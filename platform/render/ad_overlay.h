#pragma once
// How the stand-ins of the simulated ads look on the screen, and what a press
// on them does. A full-screen ad covers the whole screen, clearly marked as a
// stand-in, with its network, format and unit and the seconds it has left; a
// banner is a strip at the bottom, an MREC a block above it.
//
// The close button: an ad that stays up until it is closed has one at once, and
// so has an interstitial or app-open ad (they may be skipped); a rewarded ad with
// a length has none, so that its reward is never lost to a stray press: it
// closes itself when its time is up. While a full-screen ad is up, it takes every
// press, as the ad on a phone does.
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/sdk/ad_screen.h"
#include "platform/ui/ui_rect.h"

namespace plat {

class Engine;

struct AdPanel {
    const sdk::StandInAd* ad = nullptr;
    Rect area;                   // screen pixels
    std::optional<Rect> close;   // the close button
    std::optional<double> left;  // seconds until it closes by itself
};

// The panels of the stand-ins on screen now, bottom first (full-screen ads last: they cover the rest).
std::vector<AdPanel> ad_panels(const sdk::AdScreen& screen, Vec2 screen_px, double real_now);

// A press at `p` (screen pixels). Closes the stand-in whose close button it hits;
// true when the stand-ins took the press, so the game must not see it.
bool press_ad_panels(Engine& engine, Vec2 p);

}  // namespace plat
