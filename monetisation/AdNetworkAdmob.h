#pragma once
// The adapter of the first ad network: it picks each format's unit from the ad
// settings' lists (the network's sample units in test mode), starts the network
// once consent allows it, loads and shows interstitial, rewarded and app-open ads
// with their unit-list passes and retries, owns the adaptive banner, the collapsible
// banner and the MREC, and reports every ad event to the events tracker and every
// paid event to the revenue reporter. Every SDK callback does no work itself: it
// posts one action to the SDK's main-thread executor, and the actions are the steps
// below. It lives on the ad manager's object and is called by the manager alone,
// through the networks' contract (the other network's app-open fallback comes
// through the manager too).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monetisation/AdEnums.h"
#include "monetisation/AdNetworkBase.h"
#include "monetisation/AdmobImpressionData.h"
#include "platform/sched/routine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/consent.h"

namespace VeldrinMonetization::AdsManagement {

struct AdsSetting;

class AdNetworkAdmob : public AdNetworkBase {
public:
    static constexpr const char* kNetworkLabel = "Simple_Admob";
    static constexpr const char* kCollapsibleLabel = "Collaps_Banner_Admob";

    std::shared_ptr<plat::sdk::BannerView> _bannerView;
    std::shared_ptr<plat::sdk::BannerView> _collapsableBannerView;
    std::shared_ptr<plat::sdk::BannerView> _mrecView;
    std::shared_ptr<plat::sdk::FullScreenAd> _interstitialAd;
    std::shared_ptr<plat::sdk::FullScreenAd> _rewardedAd;
    std::shared_ptr<plat::sdk::FullScreenAd> _appOpenAd;
    int _bannerIndex = 0;  // shared by both banner kinds
    int _mrecIndex = 0;
    int _interIndex = 0;
    int _rewardIndex = 0;
    int _appOpenIndex = 0;
    bool _mrecStatus = false;
    bool _loadingAppOpen = false;
    bool _bannerStatus = false;
    bool _mIsShowingAppOpenAd = false;
    AdmobImpressionData _bannerImp;
    AdmobImpressionData _mrecImp;
    AdmobImpressionData _interImp;
    AdmobImpressionData _rewardedImp;
    AdmobImpressionData _appOpenImp;
    std::uint8_t maxAppOpenLoadingTries = 10;
    std::uint8_t currentAppOpenLoadingTry = 0;
    // A collapsible banner without fill is asked for again, after a wait that grows
    // from the first to the last of these (seconds of game time) and starts again
    // once one loads.
    float collapsibleRetryFirst = 4;
    float collapsibleRetryMost = 60;
    float _collapsibleRetryDelay = 0;

    // ---- the base contract ----
    void Initialize() override;
    bool HasInterstitial(bool doRequest) override;
    bool HasRewarded(bool doRequest) override;

    // ---- full-screen ads (the manager asks the matching query first) ----
    void ShowInterstitial(Dismissed onDismissed) override;
    void ShowRewardedAd(RewardSettled onSettled) override;
    void ShowAppOpen(Dismissed onDismissed) override;
    using AdNetworkBase::ShowAppOpen;

    // ---- banner views ----
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void DestroyCollapibleBanner() override;
    void ShowMrec() override;
    void HideMrec() override;
    void DestroyMrec() override;

    // ---- consent ----
    // Gathers consent when the settings ask for it and starts the network when ads
    // may be requested; then forwards the consent to analytics and attribution.
    void ShowConsentAndInitialize();
    // Whether the purpose consents allow personalised ads: purposes 1, 2, 3, 4, 7,
    // 9 and 10 (positions 0, 1, 2, 3, 6, 8, 9) all '1'; a missing position is not.
    static bool PurposesAllowPersonalisedAds(const std::string& purposeConsents);

    void describe(plat::Methods& m) override;

private:
    plat::sdk::AdNetworkSdk& Sdk();
    // Runs `action` on the SDK's main-thread executor, while this adapter lives.
    void Post(std::function<void(AdNetworkAdmob&)> action);
    // The unit of `type` at `index` of `ids` (the sample unit in test mode); none
    // when it is missing or empty, which drops the request.
    std::optional<std::string> UnitFor(AdType type, const std::vector<std::string>& ids, int index) const;
    void Report(AdsImpressionStatusType status, AdType type, const char* network = kNetworkLabel);
    // Subscribes a loaded full-screen ad's events (each posting its step) / takes them off.
    void Watch(plat::sdk::FullScreenAd& ad, void (AdNetworkAdmob::*onClosed)(), void (AdNetworkAdmob::*onOpened)(),
               AdmobImpressionData AdNetworkAdmob::*record, void (AdNetworkAdmob::*onFailed)());
    void Unwatch(std::shared_ptr<plat::sdk::FullScreenAd>& ad);

    void OnInitialized();
    // What interstitial and rewarded ads share: one pass over their unit list per request.
    struct ListedFormat {
        AdType type;
        plat::sdk::AdFormat format;
        std::vector<std::string> AdsSetting::*ids;
        std::shared_ptr<plat::sdk::FullScreenAd> AdNetworkAdmob::*ad;
        int AdNetworkAdmob::*index;
        AdmobImpressionData AdNetworkAdmob::*record;
        void (AdNetworkAdmob::*onClosed)();
        void (AdNetworkAdmob::*onOpened)();
        void (AdNetworkAdmob::*onFailed)();  // none: a failed show is not watched
    };
    static const ListedFormat kInterstitial, kRewarded;
    void Request(const ListedFormat& f);
    void OnLoaded(const ListedFormat& f, std::shared_ptr<plat::sdk::FullScreenAd> ad, bool failed);
    bool Has(const ListedFormat& f, bool doRequest);
    // Interstitial
    void RequestInterstitial() { Request(kInterstitial); }
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    // Rewarded
    void RequestRewarded() { Request(kRewarded); }
    void OnRewardedOpened();
    void OnRewardedClosed();
    void OnRewardedFailedToShow();
    // The answer of the rewarded ad shown last / the app-open ad shown last has gone.
    void SettleReward(bool isCompleted);
    void AppOpenGone();
    // App-open
    void RequestAppOpen();
    void OnAppOpenLoaded(std::shared_ptr<plat::sdk::FullScreenAd> ad, std::optional<plat::sdk::LoadError> error);
    void LoadNextAppOpen();
    void OnAppOpenOpened();
    void OnAppOpenFailedToShow();
    void OnAppOpenClosed();
    void DestroyAppOpen();
    // Banner views
    void RequestBanner();
    void RequestCollapibleBanner();
    void RetryCollapsibleBanner();
    void RequestMrec();
    plat::sdk::AdSize BannerSize();
    void WatchView(plat::sdk::BannerView& view, const char* network, AdmobImpressionData AdNetworkAdmob::*record,
                   void (AdNetworkAdmob::*onLoaded)(), void (AdNetworkAdmob::*onFailed)());
    void Unwatch(std::shared_ptr<plat::sdk::BannerView>& view);
    void OnBannerLoaded();
    void OnBannerFailed();
    void OnCollapsibleLoaded();
    void OnCollapsibleFailed();
    void OnMrecFailed();
    // Consent
    void OnConsentInfoUpdated(std::optional<plat::sdk::ConsentError> consentError);
    void OnConsentFormDone(std::optional<plat::sdk::ConsentError> formError);
    plat::Routine FirebaseAndAdjustInitialized();

    bool _initializeCalled = false;
    // The answers handed with the latest show of each full-screen format.
    Dismissed _onInterstitialDismissed;
    RewardSettled _onRewardSettled;
    Dismissed _onAppOpenDismissed;
};

}  // namespace VeldrinMonetization::AdsManagement
