#pragma once
// The facade of the ad system: one persistent manager that owns the settings,
// hands the events settings to the tracker, keeps the interstitial gap timer and
// records where each ad format was last asked for. It starts the analytics back
// end the ad networks wait for; the two network adapters, and the ad flows that
// need them (interstitial, rewarded, banner, MREC and app-open shows), attach here.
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

namespace VeldrinMonetization::AdsManagement {

using EventsTracking::AdCallLocation;

class AdsManager : public plat::Component {
public:
    using OnAdnetworkInit = plat::Signal<>;

    static plat::Ref<AdsManager> Instance() { return s_Instance.get(); }

    // ---- scene fields ----
    // The two networks' adapters; a network without one has no ad to give.
    plat::Ref<AdNetworkBase> admob;
    plat::Ref<AdNetworkBase> applovin;
    std::shared_ptr<AdsSetting> adsSettings;
    plat::Ref<EventsTracking::EventsTracker> eventsTracker;
    float invokeGapBeforeAutoInterstitialPlay = 0;
    bool playInterstitialAdAfterThisTime = false;
    plat::Signal<> beforeAutoInterstitialPlay;
    plat::Signal<> onInterstitialDismiss;
    plat::Signal<> onRewardedDismiss;

    AdCallLocation lastBannerCallLocation = AdCallLocation::None;
    AdCallLocation lastInterCallLocation = AdCallLocation::None;
    AdCallLocation lastRewardedCallLocation = AdCallLocation::None;
    AdCallLocation lastAppOpenCallLocation = AdCallLocation::None;
    AdCallLocation lastMrecCallLocation = AdCallLocation::None;
    AdCallLocation lastNativeAdCallLocation = AdCallLocation::None;
    float adGapTimer = 0;
    bool adsGapOver = false;
    float _rewardedAdStartTime = 0;
    bool _mostFrequentRewardWatched = false;
    bool _canShowNextAppOpen = true;
    bool _showAppOpenOnLoad = false;
    std::function<void(bool)> RewardCompleted;

    // ---- statics ----
    static inline plat::ProcessStatic<bool> BlockInterstitials{false};
    static inline plat::ProcessStatic<bool> BlockBanner{false};
    static inline plat::ProcessStatic<bool> BannerIsVisible{false};
    static inline plat::ProcessStatic<bool> MrecIsVisible{false};
    static inline plat::ProcessStatic<bool> CanCheckAdButtonAdAvailability{false};
    static inline plat::ProcessStatic<bool> ShowingAppOpen{false};
    static inline plat::ProcessStatic<bool> AdsRemoved{false};
    static inline plat::ProcessStatic<OnAdnetworkInit> OnAdmobInitSuccess{};
    static inline plat::ProcessStatic<OnAdnetworkInit> OnApplovinInitSuccess{};

    // ---- gap ----
    int AdsGapTime() const;
    void AdsGapTime(int seconds);  // no floor: stores and restarts the timer
    void ResetAdTimer();

    // ---- other game-facing members ----
    void BlockNextAppOpen() { _canShowNextAppOpen = false; }
    void PauseAdButtonCheck(float pauseTime);
    void EnableAdButtonAdAvailabilityCheck();
    AdCallLocation GetLastCallLocation(AdType adType) const;
    void InterstitialDismissed();
    void PlayInterstitialAd(AdCallLocation adCallLocation);
    void PlayRewardedAd(AdCallLocation callLocation, std::function<void(bool)> userReward);

    // ---- calls from the adapters ----
    // A rewarded ad is settled: isCompleted is true when the user earned the reward
    // and false when the ad closed.
    void OnRewardedAdDismissed(bool isCompleted);

    // ---- engine hooks ----
    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;
    void describe(plat::Methods& m) override;

private:
    plat::Routine Initialization();
    void RestartGap(int seconds);

    static inline KZ::Hypercasual::System::SingleInstance<AdsManager> s_Instance{};
};

}  // namespace VeldrinMonetization::AdsManagement
