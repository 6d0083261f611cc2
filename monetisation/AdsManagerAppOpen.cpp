// App-open ads: the rule that skips one request on the first launch of an install
// and after every full-screen request or block, the ad on resume, the first loaded
// ad over the splash screen, and the release five seconds after one closes.
#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdNetworkAppLovin.h"
#include "monetisation/AdsManager.h"
#include "monetisation/SplashScreenManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {

void AdsManager::ShowAppOpen(AdCallLocation adCallLocation) {
    lastAppOpenCallLocation = adCallLocation;
    if (!_canShowNextAppOpen) {
        _canShowNextAppOpen = true;  // one request skipped, the next one allowed
        return;
    }
    if (AdsRemoved) return;
    VD_Extensions::LogDebug("AdsManager: ShowApp open Called");
    // The adapter that has none ready hands the request once to the other network.
    const AdSdkType network = Settings().appOpenSdkType == AdSdkType::Admob ? AdSdkType::Admob : AdSdkType::Applovin;
    VD_Extensions::LogDebug(network == AdSdkType::Admob ? "AdsManager: Calling admob ShowAppOpen"
                                                        : "AdsManager: Calling applovin ShowAppOpen");
    Required(network).ShowAppOpen(WhenAppOpenDismissed());
}

void AdsManager::ShowAppOpenOnOtherNetwork(const AdNetworkBase& from, AdNetworkBase::Dismissed onDismissed) {
    AdNetworkBase* other = &from == admob.get() ? static_cast<AdNetworkBase*>(applovin.get()) : admob.get();
    if (other) other->ShowAppOpen(std::move(onDismissed));
}

void AdsManager::on_app_pause(bool pauseStatus) {
    if (engine().time().time_since_launch() < 3 || ShowingAppOpen) return;
    VD_Extensions::LogDebug(std::string("Application Paused: ") + (pauseStatus ? "True" : "False"));
    if (!pauseStatus) ShowAppOpen(AdCallLocation::AppUnpause);
}

void AdsManager::CheckFirstTimeAppOpen() {
    if (!_showAppOpenOnLoad) return;
    _showAppOpenOnLoad = false;  // only the first loaded app-open ad of a launch is considered
    if (!SplashScreenManager::isLoading) return;
    ShowAppOpen(AdCallLocation::LoadingScreen);
    SplashScreenManager::FillImmediately();
}

void AdsManager::AppOpenDismissed() {
    VD_Extensions::LogDebug("Ads Manager: App open Dismissed");
    if (BannerIsVisible) ShowBanner(AdCallLocation::Banner);
    if (MrecIsVisible) ShowMrec(lastMrecCallLocation);
    cancel_call("ReleaseAppOpenAgain");
    call_later("ReleaseAppOpenAgain", 5);
}

void AdsManager::ReleaseAppOpenAgain() { ShowingAppOpen = false; }

}  // namespace VeldrinMonetization::AdsManagement
