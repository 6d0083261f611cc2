#pragma once
// The contract between the ad manager and the ad networks' adapters, both ways.
//
// AdNetworkBase is what the manager asks of a network: to start, whether an ad
// of a format is ready (asking with doRequest starts a load when none is), and
// to show, hide and destroy each format. A full-screen ad's outcome comes back
// through the callback handed with its show; the manager picks the network of a
// request by its settings and calls it through this contract alone.
//
// AdNetworkHost is what a network, and the monetisation helpers, ask of the
// manager: its settings, the call location of a format's last request, the
// banners' visibility, the app-open ads' turns, and the flags they share. The
// manager (AdsManager) is the one host, and an adapter reaches the other
// network only through it.
#include <functional>

#include "monetisation/AdEnums.h"
#include "platform/core/process.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace VeldrinMonetization::AdsManagement {

struct AdsSetting;
using EventsTracking::AdCallLocation;

class AdNetworkBase : public plat::Component {
public:
    // The answer of an interstitial or an app-open ad: it has gone.
    using Dismissed = std::function<void()>;
    // The answer of a rewarded ad: true when the reward is earned, false when the
    // ad closed or could not show. It may come more than once (a close after the
    // reward); the manager settles the request on the first.
    using RewardSettled = std::function<void(bool isCompleted)>;

    // Set once the network's SDK has reported that it started; until then every
    // has-ad query answers false and banners, MRECs and app-open ads do not show.
    bool isInitialized = false;

    // Starts the network's SDK; once it reports back, the formats are preloaded.
    virtual void Initialize() = 0;
    // True when a loaded ad of the format can be shown now. When none can and
    // doRequest is set, a new load is started (and false returned); without
    // doRequest nothing is started.
    virtual bool HasInterstitial(bool doRequest) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;

    // ---- full-screen ads: the manager asks the matching query first ----
    virtual void ShowInterstitial(Dismissed onDismissed) = 0;
    virtual void ShowRewardedAd(RewardSettled onSettled) = 0;
    // An app-open ad when one is ready; otherwise a load, and the request may go
    // on to the other network through the host.
    virtual void ShowAppOpen(Dismissed onDismissed) = 0;
    // A show that no one waits on.
    void ShowAppOpen() { ShowAppOpen(Dismissed{}); }

    // ---- banner and MREC ----
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // Only the first network has a collapsible banner; another has none to destroy.
    virtual void DestroyCollapibleBanner() {}
    virtual void ShowMrec() = 0;
    virtual void HideMrec() = 0;
    virtual void DestroyMrec() = 0;
};

class AdNetworkHost {
public:
    using OnAdnetworkInit = plat::Signal<>;

    // ---- the flags the manager and the networks share ----
    static inline plat::ProcessStatic<bool> BlockInterstitials{false};
    static inline plat::ProcessStatic<bool> BlockBanner{false};
    static inline plat::ProcessStatic<bool> BannerIsVisible{false};
    static inline plat::ProcessStatic<bool> MrecIsVisible{false};
    static inline plat::ProcessStatic<bool> CanCheckAdButtonAdAvailability{false};
    static inline plat::ProcessStatic<bool> ShowingAppOpen{false};
    static inline plat::ProcessStatic<bool> AdsRemoved{false};
    // Raised by a network's adapter when its SDK has started.
    static inline plat::ProcessStatic<OnAdnetworkInit> OnAdmobInitSuccess{};
    static inline plat::ProcessStatic<OnAdnetworkInit> OnApplovinInitSuccess{};

    // ---- the live manager; the manager's unit answers these ----
    // None before it is created.
    static AdNetworkHost* Find();
    // The missing-reference error without one.
    static AdNetworkHost& Live();
    // Its settings; the missing-reference error without a manager or settings.
    static AdsSetting& Settings();
    // Its settings, or none.
    virtual const AdsSetting* CurrentSettings() const = 0;
    // The settings' switches of the ad system's own log lines (VD_Extensions).
    static bool DebugLogs();
    static bool DebugOnToast();

    // ---- what a network asks ----
    // The call location of the latest request of a format, for every report.
    virtual AdCallLocation GetLastCallLocation(AdType adType) const = 0;
    // Banner and MREC hidden before an MREC or an app-open ad shows; with
    // applyPreviousStatus their visibility flags stay as they were, to restore.
    virtual void HideAllBanners(bool applyPreviousStatus, bool callFromAppOpen) = 0;
    // An app-open ad has loaded.
    virtual void CheckFirstTimeAppOpen() = 0;
    // A banner has loaded.
    virtual void CheckShowBannerOnLoad() = 0;
    // A network without an app-open ad ready hands the request on to the other.
    virtual void ShowAppOpenOnOtherNetwork(const AdNetworkBase& from, AdNetworkBase::Dismissed onDismissed) = 0;

protected:
    ~AdNetworkHost() = default;
};

}  // namespace VeldrinMonetization::AdsManagement
