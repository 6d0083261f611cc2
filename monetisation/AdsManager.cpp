// The ad manager's creation, its start-up routine with the memory rule, and the
// interstitial gap timer.
#include "monetisation/AdsManager.h"

#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdNetworkAppLovin.h"
#include "monetisation/EventsTracker.h"
#include "monetisation/FirebaseManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/core/errors.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace VeldrinMonetization::AdsManagement {

// ---- the host the networks and the helpers know ----

AdNetworkHost* AdNetworkHost::Find() { return AdsManager::Instance().get(); }

AdNetworkHost& AdNetworkHost::Live() { return AdsManager::Instance().checked(); }

AdsSetting& AdNetworkHost::Settings() {
    // Two separate conditions raise here: no manager, and a manager without settings. The returned
    // reference is to the manager's own object, so changes through it are seen by every other
    // reader.
    AdsManager& manager = AdsManager::Instance().checked();
    if (!manager.adsSettings) throw plat::MissingReference("AdsSetting");
    return *manager.adsSettings;
}

// These go through Settings(), so asking before a manager with settings exists raises instead of
// answering false.
bool AdNetworkHost::DebugLogs() { return Settings().debugLogs; }
bool AdNetworkHost::DebugOnToast() { return Settings().showDebugOnToast; }

AdNetworkBase* AdsManager::Network(AdSdkType type) const {
    // Any type other than Admob selects the mediation adapter. The result is null when the scene
    // has no such adapter, so callers must test it.
    return type == AdSdkType::Admob ? static_cast<AdNetworkBase*>(admob.get()) : applovin.get();
}

AdNetworkBase& AdsManager::Required(AdSdkType type) const {
    if (type == AdSdkType::Admob) return admob.checked();
    return applovin.checked();
}

AdNetworkBase::Dismissed AdsManager::WhenInterstitialDismissed() {
    // The callback holds a Ref, not a bare pointer, because an ad can close after the manager is
    // gone; the answer is then dropped. The two factories below work the same way.
    return [self = plat::Ref<AdsManager>(this)] {
        if (self) self->InterstitialDismissed();
    };
}

AdNetworkBase::RewardSettled AdsManager::WhenRewardSettled() {
    return [self = plat::Ref<AdsManager>(this)](bool isCompleted) {
        if (self) self->OnRewardedAdDismissed(isCompleted);
    };
}

AdNetworkBase::Dismissed AdsManager::WhenAppOpenDismissed() {
    return [self = plat::Ref<AdsManager>(this)] {
        if (self) self->AppOpenDismissed();
    };
}

void AdsManager::on_create() {
    // If Register declines this instance, nothing below runs and the process-wide flags keep the
    // values they have.
    if (!s_Instance.Register(*this, KZ::Hypercasual::System::Lifetime::DetachedKept)) return;

    // Without settings the manager stays registered, but the tracker, the gap and the flags below
    // are not set up.
    if (!adsSettings) {
        engine().log().error("Ads Settings Reference not Found");
        return;
    }
    const AdsSetting& s = *adsSettings;
    eventsTracker->SetSettings(s.eventsSdkType, s.showLogsOnEditor, s.showLogsOnDevice, s.showLogsOnAndroidToast);
    eventsTracker->SetPrefs(s.userCashPref, s.soundSettingsPref, s.musicSettingPref, s.hapticSettingPref,
                            s.userLevPref);

    RestartGap(s.interstitialGap);
    CanCheckAdButtonAdAvailability = true;
    _canShowNextAppOpen = VD_Extensions::ShowAppOpenAfterwards();
    ShowingAppOpen = false;
    _showAppOpenOnLoad = s.showAppOpenOnLoad;
    AdsRemoved = VD_Extensions::AdsRemoved();
    BlockInterstitials = s.blockInterstitials;
    BlockBanner = s.blockBanner;

    // The floor is written back into the settings, so later restarts use it too: a gap of 5
    // becomes 20 and the timer restarts at 20, while 45 stays.
    if (adsSettings->interstitialGap < 20) {
        adsSettings->interstitialGap = 20;
        RestartGap(20);
    }
    BannerIsVisible = false;
    MrecIsVisible = false;
}

void AdsManager::on_first_frame() {
    engine().service<plat::Device>().set_sleep_never(true);
    start_routine(Initialization(), "Initialization");
}

plat::Routine AdsManager::Initialization() {
    // The start waits here for as long as there is no connection, asking again every two seconds;
    // frames go on meanwhile because the routine yields.
    while (!VD_Extensions::InternetAvailable()) {
        VD_Extensions::LogDebug("No Internet Re-Running Initialization");
        co_await plat::wait_real_seconds(2);
    }
    FirebaseManager::InitFirebase();
    co_await plat::wait_real_seconds(0.1);
    // A first network that cannot start (no adapter in the scene) leaves the mediation to serve alone.
    engine().guarded("first ad network start", [this] { admob->ShowConsentAndInitialize(); });
    // The pause has a fixed length and does not wait for the first network's SDK, which reports
    // its own start through isInitialized.
    co_await plat::wait_real_seconds(1);
    CheckApplovinInitialization();
    VD_Extensions::LogDebug("All SDKs Initialized");
}

void AdsManager::CheckApplovinInitialization() {
    // Without its settings the ad system cannot start: the engine's error ends the start-up.
    if (!adsSettings) throw plat::MissingReference("AdsSetting");
    const float memory = VD_Extensions::RamSize();
    // A reading of 3 starts the mediation, 1.5 or exactly 2 does so only with showMediationOn2Gb,
    // and 0.9 never does.
    if (memory > 2.0f || (memory >= 1.0f && adsSettings->showMediationOn2Gb)) {
        applovin->Initialize();
        return;
    }
    VD_Extensions::LogDebug("Not Enough Memory to Initialize Applovin, switching all priorities to Admob");
    // This changes the settings object itself, so later choices of a network by priority no longer
    // reach the adapter that was not started.
    adsSettings->OverrideAllPrioritiesTo(AdSdkType::Admob);
}

void AdsManager::on_frame() {
    if (adsGapOver) return;
    adGapTimer -= static_cast<float>(engine().time().delta());
    if (!(adGapTimer <= 0 && adGapTimer > -1)) return;
    // Set before the autoplay test, because the gap also ends with autoplay off; it then stays
    // over until RestartGap.
    adsGapOver = true;
    if (!adsSettings || !adsSettings->autoplayInterstitial) return;
    adGapTimer = -2;
    // With ads removed the timer is not restarted, so autoplay rests until some other call
    // restarts the gap.
    if (AdsRemoved) return;
    // The block is tested first, so a blocked interstitial starts no load; the query itself starts
    // one when none is ready.
    if (!BlockInterstitials && InterstitialAdAvailableIfNotDoRequest()) {
        // The event is raised even when playInterstitialAdAfterThisTime is off. The gap is not
        // restarted on this path.
        beforeAutoInterstitialPlay();
        if (playInterstitialAdAfterThisTime) call_later("PlayDelayedInterstitial", invokeGapBeforeAutoInterstitialPlay);
        return;
    }
    // Blocked or not ready: another full gap passes before the next try, which gives a load just
    // started time to finish.
    RestartGap(adsSettings->interstitialGap);
}

void AdsManager::PlayDelayedInterstitial() { PlayInterstitialAd(AdCallLocation::Auto); }

// Without settings this gives 0, and ResetAdTimer then sets a timer that runs out on the next
// frame.
int AdsManager::AdsGapTime() const { return adsSettings.get() ? adsSettings->interstitialGap : 0; }

void AdsManager::AdsGapTime(int seconds) {
    if (!adsSettings) throw plat::MissingReference("AdsSetting");
    adsSettings->interstitialGap = seconds;
    RestartGap(seconds);
}

void AdsManager::ResetAdTimer() { RestartGap(AdsGapTime()); }

void AdsManager::RestartGap(int seconds) {
    adGapTimer = static_cast<float>(seconds);
    // Both fields must change together, since on_frame does not count down while adsGapOver is
    // true.
    adsGapOver = false;
}

void AdsManager::PauseAdButtonCheck(float pauseTime) {
    CanCheckAdButtonAdAvailability = false;
    call_later("EnableAdButtonAdAvailabilityCheck", pauseTime);
}

void AdsManager::EnableAdButtonAdAvailabilityCheck() { CanCheckAdButtonAdAvailability = true; }

AdCallLocation AdsManager::GetLastCallLocation(AdType adType) const {
    switch (adType) {
        case AdType::Banner: return lastBannerCallLocation;
        case AdType::Mrec: return lastMrecCallLocation;
        case AdType::Interstitial: return lastInterCallLocation;
        case AdType::Rewarded: return lastRewardedCallLocation;
        case AdType::AppOpen: return lastAppOpenCallLocation;
        case AdType::NativeAd: return lastNativeAdCallLocation;
    }
    // Reached only by a number outside the enum's names; without a default label the compiler can
    // warn when a new AdType has no case.
    throw plat::ArgumentOutOfRange("adType", static_cast<long long>(adType));
}

void AdsManager::describe(plat::Methods& m) {
    // call_later finds its target by these names, so each string must match the one used in the
    // call; renaming one alone breaks the delayed call.
    m.method("EnableAdButtonAdAvailabilityCheck", &AdsManager::EnableAdButtonAdAvailabilityCheck);
    m.method("PlayDelayedInterstitial", &AdsManager::PlayDelayedInterstitial);
    m.method("ReleaseAppOpenAgain", &AdsManager::ReleaseAppOpenAgain);
}

}  // namespace VeldrinMonetization::AdsManagement
