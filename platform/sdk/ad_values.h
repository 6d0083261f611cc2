#pragma once
// Values the two ad SDKs hand to their paid-impression listeners, and their ad
// position enumerations, shared by the ad adapters and the revenue reporting.
#include <cstdint>
#include <string>

#include "platform/core/enum_names.h"

namespace plat::sdk {

// The ad formats both networks serve.
enum class AdFormat { Banner, Mrec, Interstitial, Rewarded, AppOpen };
const char* ad_format_name(AdFormat f);  // "Banner", "Mrec", ...

// First ad network: the paid amount in micro-units of `currency_code`.
struct AdValue {
    std::int64_t value_micros = 0;
    std::string currency_code;
};

// Mediation SDK: the impression's information (revenue in US dollars).
struct MediationAdInfo {
    std::string network_name;
    double revenue = 0;
    std::string ad_unit_identifier;
};

// First ad network's ad positions.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
PLAT_ENUM_NAMES(AdPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)

// Mediation SDK's banner and ad-view positions (the same members).
enum class AdViewPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};
PLAT_ENUM_NAMES(AdViewPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft,
                BottomCenter, BottomRight)

// Consent SDK's test geography.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };
PLAT_ENUM_NAMES(DebugGeography, Disabled, EEA, NotEEA)

// The first ad network's published sample ad units, used with test ads.
namespace sample_units {
inline constexpr const char* kBanner = "sample-banner";
inline constexpr const char* kInterstitial = "sample-interstitial";
inline constexpr const char* kRewarded = "sample-rewarded";
inline constexpr const char* kAppOpen = "sample-appopen";
inline constexpr const char* kNative = "sample-native";
}  // namespace sample_units

}  // namespace plat::sdk
