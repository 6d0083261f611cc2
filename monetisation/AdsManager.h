#pragma once
// The facade of the ad system: one persistent manager that owns the two network
// adapters and the settings, starts the networks in order at launch, decides for
// every format which network serves it, keeps the interstitial gap timer, guards
// rewarded ads and their one reward callback, keeps banners, MRECs and app-open ads
// from showing over each other, and decides when an app-open ad may show. It
// calls the networks through their contract (AdNetworkBase) and is their host.
#include <functional>
#include <memory>

#include "framework/System/SingleInstance.h"
#include "monetisation/AdEnums.h"
#include "monetisation/AdNetworkBase.h"
#include "monetisation/AdsSetting.h"
#include "platform/core/process.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/ui/scene_event.h"

namespace VeldrinMonetization::AdsManagement {

class AdNetworkAdmob;
class AdNetworkAppLovin;

// The shared flags (BlockInterstitials ... AdsRemoved, OnAdmobInitSuccess,
// OnApplovinInitSuccess) and Settings() are its AdNetworkHost part.
class AdsManager : public plat::Component, public AdNetworkHost {
public:
    static plat::Ref<AdsManager> Instance() { return s_Instance.get(); }

    // ---- scene fields ----
    plat::Ref<AdNetworkAdmob> admob;
    plat::Ref<AdNetworkAppLovin> applovin;
    std::shared_ptr<AdsSetting> adsSettings;
    plat::Ref<EventsTracking::EventsTracker> eventsTracker;
    float invokeGapBeforeAutoInterstitialPlay = 0;
    bool playInterstitialAdAfterThisTime = false;
    plat::SceneEvent<> beforeAutoInterstitialPlay;  // the gap ended with autoplay on and an interstitial ready
    plat::SceneEvent<> onInterstitialDismiss;
    plat::SceneEvent<> onRewardedDismiss;

    AdCallLocation lastBannerCallLocation = AdCallLocation::None;
    AdCallLocation lastInterCallLocation = AdCallLocation::None;
    AdCallLocation lastRewardedCallLocation = AdCallLocation::None;
    AdCallLocation lastAppOpenCallLocation = AdCallLocation::None;
    AdCallLocation lastMrecCallLocation = AdCallLocation::None;
    AdCallLocation lastNativeAdCallLocation = AdCallLocation::None;
    float adGapTimer = 0;
    bool adsGapOver = false;
    float _rewardedAdStartTime = 0;  // unscaled
    bool _mostFrequentRewardWatched = false;
    bool _canShowNextAppOpen = true;  // false: the next app-open request is skipped
    bool _showAppOpenOnLoad = false;
    std::function<void(bool)> RewardCompleted;

    // ---- interstitial and rewarded ----
    void PlayInterstitialAd(AdCallLocation adCallLocation);
    // `userReward` receives true exactly when the reward is earned. A request made
    // while another is pending, or without internet, is answered false at once; a
    // pending one goes on.
    void PlayRewardedAd(AdCallLocation callLocation, std::function<void(bool)> userReward);
    bool InterstitialAdAvailable();
    bool RewardedAdAvailable();
    bool InterstitialAdAvailableIfNotDoRequest();  // asks with doRequest: networks without one start a load
    bool RewardedAdAvailableIfNotDoRequest();

    // ---- banner and MREC ----
    void ShowBanner(AdCallLocation callLocation);
    void HideBanner();
    void HideAndBlockBanner();
    void DestroyBanner();
    void ShowMrec(AdCallLocation adCallLocation);
    void HideMrec();
    void DestroyMrec();
    void RepositionMrec(plat::sdk::AdPosition newPos);

    // ---- gap ----
    int AdsGapTime() const;
    void AdsGapTime(int seconds);  // no floor: stores and restarts the timer
    void ResetAdTimer();

    // ---- other game-facing members ----
    void BlockNextAppOpen() { _canShowNextAppOpen = false; }
    void PauseAdButtonCheck(float pauseTime);
    void EnableAdButtonAdAvailabilityCheck();
    AdCallLocation GetLastCallLocation(AdType adType) const override;

    // ---- the answers of the ads it shows ----
    void InterstitialDismissed();
    // A rewarded ad is settled: isCompleted is true when the user earned the reward
    // and false when the ad closed (or could not be shown).
    void OnRewardedAdDismissed(bool isCompleted);
    void AppOpenDismissed();

    // ---- what the networks ask of it ----
    void CheckFirstTimeAppOpen() override;  // an app-open ad has loaded
    void CheckShowBannerOnLoad() override;  // a banner has loaded
    void HideAllBanners(bool applyPreviousStatus, bool callFromAppOpen) override;
    void ShowAppOpenOnOtherNetwork(const AdNetworkBase& from, AdNetworkBase::Dismissed onDismissed) override;
    const AdsSetting* CurrentSettings() const override { return adsSettings.get(); }

    void ShowAppOpen(AdCallLocation adCallLocation);

    // The mediation network's start: the memory rule starts it on a device with
    // enough memory, and otherwise puts every format on the first network.
    void CheckApplovinInitialization();

    // ---- engine hooks ----
    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;
    void on_app_pause(bool pauseStatus) override;
    void describe(plat::Methods& m) override;

private:
    plat::Routine Initialization();
    void RestartGap(int seconds);
    void PlayDelayedInterstitial();
    void ReleaseAppOpenAgain();
    // The banner's network by the settings: the collapsible banner, the first
    // network's banner, or the mediation's.
    enum class BannerNetwork { Collapsible, Admob, Applovin };
    BannerNetwork BannerServedBy() const;
    void HideBannerOnItsNetwork();
    // The adapter of a network, by the settings' name for it: none when the
    // scene has none; the Required one raises the missing-reference error.
    AdNetworkBase* Network(AdSdkType type) const;
    AdNetworkBase& Required(AdSdkType type) const;
    // The answers of full-screen ads, to hand with their shows.
    AdNetworkBase::Dismissed WhenInterstitialDismissed();
    AdNetworkBase::RewardSettled WhenRewardSettled();
    AdNetworkBase::Dismissed WhenAppOpenDismissed();

    static inline KZ::Hypercasual::System::SingleInstance<AdsManager> s_Instance{};
};

}  // namespace VeldrinMonetization::AdsManagement
