#pragma once
// The data asset that configures the monetisation library: unit identifiers of
// both ad networks, the mediation SDK key, positions, switches, the interstitial
// gap, which network serves each format, where ad revenue and analytics go, and
// the preference-key names the events tracker reads. The defaults below are those
// of a newly created asset; the shipped values live in the asset file
// (Assets/_Data/Ads/AdsSetting.asset). The mediation key has no default here: it
// comes only from the asset.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "monetisation/EventsTracker.h"
#include "platform/core/enum_names.h"
#include "platform/sdk/ad_values.h"

namespace plat {
class DataAssets;
}

enum class BannerWidth { Full = 0, Half = 1 };
PLAT_ENUM_NAMES(BannerWidth, Full, Half)

namespace VeldrinMonetization::AdsManagement {

enum class AdSdkType { Applovin = 0, Admob = 1 };
PLAT_ENUM_NAMES(AdSdkType, Applovin, Admob)
enum class PaidEventsSDKs { None = 0, Firebase = 1, Adjust = 4 };
PLAT_ENUM_NAMES(PaidEventsSDKs, None, Firebase, Adjust)

constexpr bool HasFlag(PaidEventsSDKs set, PaidEventsSDKs bit) {
    return (static_cast<int>(set) & static_cast<int>(bit)) != 0;
}

struct AdsSetting {
    std::vector<std::string> bannerIds;
    std::vector<std::string> mrecIds;
    std::vector<std::string> interstitialIds;
    std::vector<std::string> rewardedIds;
    std::vector<std::string> appOpenIds;
    std::string maxSDKKey;
    std::string maxBanner;
    std::string maxInterstitial;
    std::string maxRewarded;
    std::string maxAppOpen;
    std::string maxMrecId;
    std::vector<std::string> maxTestGoogleAdvIds;
    BannerWidth admobBannerSize = BannerWidth::Full;
    plat::sdk::AdPosition admobBannerPos = plat::sdk::AdPosition::Bottom;
    plat::sdk::AdPosition admobMrecPos = plat::sdk::AdPosition::BottomLeft;
    plat::sdk::AdViewPosition applovinBannerPos = plat::sdk::AdViewPosition::BottomCenter;
    plat::sdk::AdViewPosition applovinMrecPos = plat::sdk::AdViewPosition::BottomCenter;
    bool useCustomApplovinMrecPos = false;
    float screenRectPointX = 0.5f;
    float screenRectPointY = 1.0f;
    bool debugLogs = false;
    bool showDebugOnToast = false;
    int interstitialGap = 0;
    bool showMediationOn2Gb = false;
    bool autoplayInterstitial = false;
    bool showAppOpenOnLoad = false;
    bool showBannerOnLoad = false;
    bool testAds = false;
    bool blockInterstitials = false;
    bool blockBanner = false;
    AdSdkType bannerAdSdkType = AdSdkType::Applovin;
    bool useAdmobCollapsableBanner = false;
    AdSdkType mrecAdSdkType = AdSdkType::Applovin;
    AdSdkType interstitialAdPriority = AdSdkType::Applovin;
    AdSdkType rewardedAdPriority = AdSdkType::Applovin;
    AdSdkType appOpenSdkType = AdSdkType::Applovin;
    PaidEventsSDKs paidEventsSDKs = PaidEventsSDKs::None;
    bool showConsentMsg = false;
    bool tagForUnderAgeOfConsent = false;
    plat::sdk::DebugGeography debugGeography = plat::sdk::DebugGeography::Disabled;
    EventsTracking::EventsTracker::SDKType eventsSdkType = EventsTracking::EventsTracker::SDKType::None;
    bool showLogsOnEditor = false;
    bool showLogsOnDevice = false;
    bool showLogsOnAndroidToast = false;
    std::string userCashPref = "UserCash";
    std::string soundSettingsPref = "SoundToggle";
    std::string musicSettingPref = "MusicToggle";
    std::string hapticSettingPref = "HapticsToggle";
    std::string userLevPref = "Level";
    std::string adLoadingIcon;  // sprite of the rewarded-ad button's loading icon; empty: none
    // The developer's test device (its hashed identifier) named in the consent
    // request in test mode; empty: none. Build configuration, kept with the rest.
    std::string consentTestDeviceId;

    // Puts every format on one network; the collapsible-banner switch stays as it is.
    void OverrideAllPrioritiesTo(AdSdkType prioritySdk);

    // The asset's fields from its parsed JSON object. Absent fields keep the
    // defaults; enums are member names or numbers. Read as strictly as every data
    // asset: an unknown field, a value of the wrong kind or out of range throws
    // plat::AssetError naming `file` and the field.
    static AdsSetting FromJson(const nlohmann::json& doc, const std::string& file = "AdsSetting");
};

// A value of the settings that reads but makes no sense, named by its field.
struct AdsSettingFault {
    std::string field;
    std::string problem;  // what is wrong with it and what the game does instead
    bool stops = false;   // nothing sensible can stand in: the install check stops at it
};

// Every such value of `settings`:
// - a gap below zero: the default 0 stands in (which the ad manager raises to 20 s);
// - an empty unit list of the first network for a format that is on, outside test
//   mode: the list stays empty, so that network shows no ad of that format;
// - an empty preference-key name: this stops the install check, as the events
//   tracker would read and report a key that nothing writes; a game started
//   without the check uses the key's default name.
std::vector<AdsSettingFault> FaultsOf(const AdsSetting& settings);

// The asset loader's decoder: the asset's text, read strictly (see FromJson).
std::shared_ptr<const AdsSetting> ReadAdsSetting(const std::string& text, const std::string& file);
void RegisterAdsSettingDecoder(plat::DataAssets& assets);

// Where the settings asset lives under the asset root.
inline constexpr const char* kAdsSettingAddress = "Assets/_Data/Ads/AdsSetting.asset";

// A copy of the settings asset at `address` (under the engine's asset root),
// for the ad manager to change at run time, with each fault above put right and
// named once a process. A missing or broken asset writes an error line naming it
// and gives none.
std::shared_ptr<AdsSetting> LoadAdsSetting(plat::Engine& engine, const std::string& address = kAdsSettingAddress);

}  // namespace VeldrinMonetization::AdsManagement
