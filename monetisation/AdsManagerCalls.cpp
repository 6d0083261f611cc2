// The full-screen ads the run and the interface ask for. An interstitial shows only
// when it is not blocked, one is ready, ads are not removed and the gap is over; a
// rewarded request goes to the network the settings put first, falls back to the
// other, and keeps one reward callback until the network's answer settles it.
#include <utility>

#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdNetworkAppLovin.h"
#include "monetisation/AdsManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {

namespace {
// A network with an ad of the format ready; a missing adapter has none.
bool HasInterstitial(AdNetworkBase* network, bool doRequest) { return network && network->HasInterstitial(doRequest); }
bool HasRewarded(AdNetworkBase* network, bool doRequest) { return network && network->HasRewarded(doRequest); }
// The network that is not `first`, by the settings' two names.
AdSdkType Other(AdSdkType first) { return first == AdSdkType::Admob ? AdSdkType::Applovin : AdSdkType::Admob; }
}  // namespace

bool AdsManager::InterstitialAdAvailable() {
    return HasInterstitial(admob.get(), false) || HasInterstitial(applovin.get(), false);
}
bool AdsManager::RewardedAdAvailable() { return HasRewarded(admob.get(), false) || HasRewarded(applovin.get(), false); }
bool AdsManager::InterstitialAdAvailableIfNotDoRequest() {
    return HasInterstitial(admob.get(), true) || HasInterstitial(applovin.get(), true);
}
bool AdsManager::RewardedAdAvailableIfNotDoRequest() {
    return HasRewarded(admob.get(), true) || HasRewarded(applovin.get(), true);
}

void AdsManager::PlayInterstitialAd(AdCallLocation adCallLocation) {
    lastInterCallLocation = adCallLocation;
    if (BlockInterstitials) {
        VD_Extensions::LogDebug("Interstitial is blocked");
        return;
    }
    if (!InterstitialAdAvailableIfNotDoRequest()) {
        VD_Extensions::LogDebug("Interstitial is not a available");
        return;
    }
    if (AdsRemoved || !adsGapOver) return;
    _canShowNextAppOpen = false;  // the resume after the ad asks for none
    // At most one is shown, from the network the settings put first; the gap restarts when it closes.
    const AdSdkType first =
        Settings().interstitialAdPriority == AdSdkType::Admob ? AdSdkType::Admob : AdSdkType::Applovin;
    for (AdSdkType type : {first, Other(first)}) {
        AdNetworkBase* network = Network(type);
        if (!HasInterstitial(network, true)) continue;
        network->ShowInterstitial(WhenInterstitialDismissed());
        return;
    }
}

void AdsManager::InterstitialDismissed() {
    onInterstitialDismiss();
    engine().time().set_time_scale(1);
    ResetAdTimer();
}

void AdsManager::PlayRewardedAd(AdCallLocation callLocation, std::function<void(bool)> userReward) {
    lastRewardedCallLocation = callLocation;
    // Without internet this request is answered at once. A request already pending
    // keeps its callback: its ad is on screen and settles as usual, and its caller
    // (a reward button waiting for the answer) must still hear back.
    if (!VD_Extensions::InternetAvailable()) {
        VD_Extensions::ShowAndroidToast("No Internet Connection!");
        if (userReward) userReward(false);
        return;
    }
    if (RewardCompleted) {
        VD_Extensions::LogError("Already in a rewarded ad");
        // Answered at once, so the caller's button does not stay busy; the pending request goes on.
        if (userReward) userReward(false);
        return;
    }
    PauseAdButtonCheck(3);
    RewardCompleted = std::move(userReward);
    _canShowNextAppOpen = false;

    const AdSdkType firstType =
        Settings().rewardedAdPriority == AdSdkType::Admob ? AdSdkType::Admob : AdSdkType::Applovin;
    AdNetworkBase* first = Network(firstType);
    AdNetworkBase* second = Network(Other(firstType));
    AdNetworkBase* chosen = HasRewarded(first, true) ? first : (HasRewarded(second, true) ? second : nullptr);
    if (!chosen) {
        auto reward = std::move(RewardCompleted);
        RewardCompleted = nullptr;
        if (reward) reward(false);
        VD_Extensions::ShowAndroidToast("金币不足");
        return;
    }
    chosen->ShowRewardedAd(WhenRewardSettled());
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
