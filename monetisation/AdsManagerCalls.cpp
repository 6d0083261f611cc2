// The ad requests the run and the interface make, as far as they can go before
// the network adapters exist: without a network that has an ad, a rewarded
// request is answered "not earned" at once and an interstitial is not shown.
#include "monetisation/AdsManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {

void AdsManager::PlayInterstitialAd(AdCallLocation adCallLocation) {
    lastInterCallLocation = adCallLocation;
    if (BlockInterstitials) VD_Extensions::LogDebug("Interstitial is blocked");
}

void AdsManager::PlayRewardedAd(AdCallLocation callLocation, std::function<void(bool)> userReward) {
    lastRewardedCallLocation = callLocation;
    if (!VD_Extensions::InternetAvailable()) {
        VD_Extensions::ShowAndroidToast("No Internet Connection!");
        RewardCompleted = nullptr;
        if (userReward) userReward(false);
        return;
    }
    if (RewardCompleted) {
        VD_Extensions::LogError("Already in a rewarded ad");
        return;
    }
    PauseAdButtonCheck(3);
    _canShowNextAppOpen = false;
    // No network has a rewarded ad to show.
    RewardCompleted = nullptr;
    if (userReward) userReward(false);
    VD_Extensions::ShowAndroidToast("金币不足");
}

}  // namespace VeldrinMonetization::AdsManagement
