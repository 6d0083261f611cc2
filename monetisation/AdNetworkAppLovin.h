#pragma once
// The adapter of the mediation network: it starts the mediation SDK with the key
// from the ad settings, creates one banner (unless the collapsible banner of the
// first network is in use) and one MREC, loads the interstitial, rewarded and
// app-open ads of one unit each and loads again after every close, shows them when
// the ad manager asks, and reports their events with the serving network's name.
// The SDK's events reach it on the main thread.
#include <string>

#include "monetisation/AdEnums.h"
#include "monetisation/AdNetworkBase.h"
#include "platform/sdk/mediation.h"

namespace VeldrinMonetization::AdsManagement {

class AdNetworkAppLovin : public AdNetworkBase {
public:
    std::string _interstitialID;
    std::string _rewardedID;
    std::string _bannerID;
    std::string _appOpenID;
    std::string _mrecID;
    bool _bannerStatus = false;
    bool _mrecStatus = false;
    std::string _lastBannerLoadedNetwork;
    std::string _lastMrecLoadedNetwork;

    // ---- the base contract ----
    void Initialize() override;
    bool HasInterstitial(bool doRequest) override;
    bool HasRewarded(bool doRequest) override;

    void ShowInterstitial(Dismissed onDismissed) override;
    void ShowRewardedAd(RewardSettled onSettled) override;
    void ShowAppOpen(Dismissed onDismissed) override;
    using AdNetworkBase::ShowAppOpen;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowMrec() override;
    void HideMrec() override;
    void DestroyMrec() override;

    // Where the MREC goes when the settings give a screen point (fractions of the
    // screen) instead of a named position, in density-independent units.
    struct MrecPoint {
        float x, y;
    };
    static MrecPoint CustomMrecPoint(float pointX, float pointY, float density, float width, float height,
                                     float safeHeight);

    void on_disable() override;

private:
    plat::sdk::MediationSdk& Sdk();
    // An event handler that runs while this adapter lives: f(adapter, event arguments...).
    template <class F>
    auto WhileAlive(F f) {
        return [self = plat::Ref<AdNetworkAppLovin>(this), f](const auto&... args) {
            if (AdNetworkAppLovin* me = self.get()) f(*me, args...);
        };
    }
    void Report(AdsImpressionStatusType status, AdType type, const std::string& network);

    void OnSdkStarted();
    void SetUpBanner();
    void SetUpMrec();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpAppOpen();
    void LoadAppOpen();

    using Info = plat::sdk::MediationAdInfo;
    using Error = plat::sdk::MediationError;
    void OnBannerLoaded(const std::string& unit, const Info& info);
    void OnMrecLoaded(const std::string& unit, const Info& info);
    void OnMrecLoadFailed(const std::string& unit, const Error& error);
    void OnInterstitialHidden(const std::string& unit, const Info& info);
    void OnRewardedHidden(const std::string& unit, const Info& info);
    void OnRewardedDisplayFailed(const std::string& unit, const Error& error, const Info& info);
    void OnAppOpenLoaded(const std::string& unit, const Info& info);
    void OnAppOpenHidden(const std::string& unit, const Info& info);
    void OnAppOpenDisplayFailed(const std::string& unit, const Error& error, const Info& info);
    // The answer of the rewarded ad shown last / the app-open ad shown last has gone.
    void SettleReward(bool isCompleted);
    void AppOpenGone();

    // The answers handed with the latest show of each full-screen format.
    Dismissed _onInterstitialDismissed;
    RewardSettled _onRewardSettled;
    Dismissed _onAppOpenDismissed;
};

}  // namespace VeldrinMonetization::AdsManagement
