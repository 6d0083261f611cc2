#pragma once
// What the ad manager asks of an ad network: whether it has a full-screen ad
// ready, and to show it. Each network's adapter derives from this; the manager
// decides which network serves a request and when an ad may show at all.
#include "platform/scene/component.h"

namespace VeldrinMonetization::AdsManagement {

class AdNetworkBase : public plat::Component {
public:
    // Set once the network's SDK has reported that it started; until then the
    // queries below answer false.
    bool isInitialized = false;

    // Starts the network's SDK; once it reports back, the formats are preloaded.
    virtual void Initialize() = 0;
    // True when a loaded ad of the format can be shown now. When none can and
    // doRequest is set, a new load is started (and false returned).
    virtual bool HasInterstitial(bool doRequest) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;
    // Shows the ready rewarded ad; asked only after HasRewarded answered true.
    // The adapter settles it through AdsManager::OnRewardedAdDismissed: with true
    // when the reward is earned, with false when the ad closes.
    virtual void ShowRewardedAd() = 0;
};

}  // namespace VeldrinMonetization::AdsManagement
