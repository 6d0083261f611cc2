// Banners and the MREC: the network each is served by, and the rule that they
// never show over each other. The adapters set BannerIsVisible and MrecIsVisible
// as their views show and hide; hiding everything for an MREC or an app-open ad
// keeps both flags, so the manager can bring back what was showing.
#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdNetworkAppLovin.h"
#include "monetisation/AdsManager.h"
#include "monetisation/VD_Extensions.h"

namespace VeldrinMonetization::AdsManagement {

AdsManager::BannerNetwork AdsManager::BannerServedBy() const {
    const AdsSetting& s = Settings();
    if (s.useAdmobCollapsableBanner) return BannerNetwork::Collapsible;
    return s.bannerAdSdkType == AdSdkType::Admob ? BannerNetwork::Admob : BannerNetwork::Applovin;
}

void AdsManager::ShowBanner(AdCallLocation callLocation) {
    if (MrecIsVisible) {
        VD_Extensions::LogDebug("Mrec is visible Hiding Banner");
        HideBanner();
        return;
    }
    lastBannerCallLocation = callLocation;
    if (BlockBanner) {
        VD_Extensions::LogDebug("Banner is blocked");
        return;
    }
    VD_Extensions::LogDebug("AdsManager: ShowBanner Called");
    if (AdsRemoved) {
        VD_Extensions::LogDebug("AdsManager: Ads Removed, Hiding Banner");
        HideBanner();
        return;
    }
    // The collapsible banner is the first network's too.
    const AdSdkType network = BannerServedBy() != BannerNetwork::Applovin ? AdSdkType::Admob : AdSdkType::Applovin;
    Required(network).ShowBanner();
    VD_Extensions::LogDebug(network == AdSdkType::Admob ? "AdsManager: Calling Admob Banner"
                                                        : "AdsManager: Showing Applovin Banner");
}

void AdsManager::HideBanner() {
    switch (BannerServedBy()) {
        case BannerNetwork::Collapsible:
            Required(AdSdkType::Admob).DestroyCollapibleBanner();  // a collapsible banner is rebuilt
            break;
        case BannerNetwork::Admob:
        case BannerNetwork::Applovin: Required(Settings().bannerAdSdkType).HideBanner(); break;
    }
}

void AdsManager::HideAndBlockBanner() {
    BlockBanner = true;
    HideBanner();
}

void AdsManager::DestroyBanner() {
    switch (BannerServedBy()) {
        case BannerNetwork::Collapsible: Required(AdSdkType::Admob).DestroyCollapibleBanner(); break;
        case BannerNetwork::Admob:
        case BannerNetwork::Applovin: Required(Settings().bannerAdSdkType).DestroyBanner(); break;
    }
}

void AdsManager::HideAllBanners(bool applyPreviousStatus, bool callFromAppOpen) {
    const bool bannerWas = BannerIsVisible, mrecWas = MrecIsVisible;
    HideBanner();
    Required(Settings().mrecAdSdkType).HideMrec();
    if (applyPreviousStatus) {
        BannerIsVisible = bannerWas;
        MrecIsVisible = mrecWas;
    }
    if (callFromAppOpen) ShowingAppOpen = true;
}

void AdsManager::CheckShowBannerOnLoad() {
    if (Settings().showBannerOnLoad) ShowBanner(AdCallLocation::Banner);
}

void AdsManager::ShowMrec(AdCallLocation adCallLocation) {
    lastMrecCallLocation = adCallLocation;
    if (AdsRemoved) {
        HideMrec();
        return;
    }
    Required(Settings().mrecAdSdkType).ShowMrec();
}

void AdsManager::HideMrec() {
    Required(Settings().mrecAdSdkType).HideMrec();
    // The banner comes back when it showed before the MREC.
    if (BannerIsVisible || Settings().showBannerOnLoad) ShowBanner(AdCallLocation::Banner);
}

void AdsManager::DestroyMrec() { Required(Settings().mrecAdSdkType).DestroyMrec(); }

void AdsManager::RepositionMrec(plat::sdk::AdPosition newPos) {
    AdsSetting& s = Settings();
    if (s.mrecAdSdkType != AdSdkType::Admob || newPos == s.admobMrecPos) return;
    s.admobMrecPos = newPos;
    DestroyMrec();  // the next show builds it at the new place
}

}  // namespace VeldrinMonetization::AdsManagement
