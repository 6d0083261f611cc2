#pragma once
// A stand-in ad network for tests: it has a rewarded ad ready when told so, counts
// its shows, and settles the shown ad the way a real network reports it. Add it to
// the ad manager's object and hand it to the manager as one of its networks.
#include "monetisation/AdNetworkBase.h"
#include "monetisation/AdsManager.h"

namespace testsupport {

class ScriptedAdNetwork : public VeldrinMonetization::AdsManagement::AdNetworkBase {
public:
    bool rewardedReady = true;
    int rewardedShows = 0;
    int rewardedRequests = 0;  // loads started by a query with doRequest

    void Initialize() override { isInitialized = true; }
    bool HasInterstitial(bool) override { return false; }
    bool HasRewarded(bool doRequest) override {
        if (isInitialized && rewardedReady) return true;
        if (doRequest) ++rewardedRequests;
        return false;
    }
    void ShowRewardedAd() override {
        ++rewardedShows;
        rewardedReady = false;
    }

    // What the network reports back: the reward notice, then the close.
    static void Earned() { VeldrinMonetization::AdsManagement::AdsManager::Instance()->OnRewardedAdDismissed(true); }
    static void Closed() { VeldrinMonetization::AdsManagement::AdsManager::Instance()->OnRewardedAdDismissed(false); }
};

}  // namespace testsupport
