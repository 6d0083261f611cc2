// The ad requests the run and the interface make. A rewarded request goes to the
// network the settings put first and falls back to the other; a network without an
// adapter has no ad, so with none attached the request is answered "not earned" at
// once. The interstitial is not shown until the adapters can show one.
#include <utility>

#include "monetisation/AdsManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {

namespace {
// A network that has a rewarded ad ready; asking it starts a load when it has none.
bool HasRewarded(const plat::Ref<AdNetworkBase>& network) {
    AdNetworkBase* n = network.get();
    return n && n->HasRewarded(true);
}
}  // namespace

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
    RewardCompleted = std::move(userReward);
    _canShowNextAppOpen = false;

    const bool admobFirst = !adsSettings || adsSettings->rewardedAdPriority == AdSdkType::Admob;
    const plat::Ref<AdNetworkBase>& first = admobFirst ? admob : applovin;
    const plat::Ref<AdNetworkBase>& second = admobFirst ? applovin : admob;
    AdNetworkBase* chosen = HasRewarded(first) ? first.get() : (HasRewarded(second) ? second.get() : nullptr);
    if (!chosen) {
        auto reward = std::move(RewardCompleted);
        RewardCompleted = nullptr;
        if (reward) reward(false);
        VD_Extensions::ShowAndroidToast("金币不足");
        return;
    }
    chosen->ShowRewardedAd();
    _mostFrequentRewardWatched = false;
    _rewardedAdStartTime = static_cast<float>(engine().time().real_time());
}

void AdsManager::OnRewardedAdDismissed(bool isCompleted) {
    if (_mostFrequentRewardWatched) return;
    engine().time().set_time_scale(1);
    _mostFrequentRewardWatched = isCompleted;
    // An ad kept open longer than 25 s counts as watched.
    if (!isCompleted && engine().time().real_time() - _rewardedAdStartTime > 25) _mostFrequentRewardWatched = true;
    // Taken out before the call, so that a callback that asks for another ad is not
    // mistaken for this one.
    auto reward = std::move(RewardCompleted);
    RewardCompleted = nullptr;
    if (reward) reward(_mostFrequentRewardWatched);
    ResetAdTimer();
    onRewardedDismiss();
}

}  // namespace VeldrinMonetization::AdsManagement
