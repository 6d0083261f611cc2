#include "monetisation/AdsSetting.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {
namespace {

using nlohmann::json;

struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class E, std::size_t N>
E enum_field(const json& v, const char* field, const std::array<std::pair<E, const char*>, N>& members) {
    if (v.is_number_integer()) {
        int n = v.get<int>();
        for (auto& [e, name] : members)
            if (static_cast<int>(e) == n) return e;
        throw FieldError(std::string(field) + ": " + std::to_string(n) + " is not a member");
    }
    if (v.is_string()) {
        auto s = v.get<std::string>();
        for (auto& [e, name] : members)
            if (s == name) return e;
        throw FieldError(std::string(field) + ": \"" + s + "\" is not a member");
    }
    throw FieldError(std::string(field) + ": expected a member name or number");
}

// Flag sets: a number, or a list of member names.
template <class E, std::size_t N>
E flags_field(const json& v, const char* field, const std::array<std::pair<E, const char*>, N>& members) {
    int all = 0;
    for (auto& [e, name] : members) all |= static_cast<int>(e);
    int bits = 0;
    if (v.is_number_integer()) {
        bits = v.get<int>();
    } else if (v.is_array()) {
        for (auto& item : v) bits |= static_cast<int>(enum_field(item, field, members));
    } else {
        throw FieldError(std::string(field) + ": expected a number or a list of member names");
    }
    if (bits & ~all) throw FieldError(std::string(field) + ": " + std::to_string(bits) + " has unknown bits");
    return static_cast<E>(bits);
}

constexpr std::array<std::pair<plat::sdk::AdPosition, const char*>, 7> kAdPositions{{
    {plat::sdk::AdPosition::Top, "Top"},
    {plat::sdk::AdPosition::Bottom, "Bottom"},
    {plat::sdk::AdPosition::TopLeft, "TopLeft"},
    {plat::sdk::AdPosition::TopRight, "TopRight"},
    {plat::sdk::AdPosition::BottomLeft, "BottomLeft"},
    {plat::sdk::AdPosition::BottomRight, "BottomRight"},
    {plat::sdk::AdPosition::Center, "Center"},
}};
constexpr std::array<std::pair<plat::sdk::AdViewPosition, const char*>, 9> kViewPositions{{
    {plat::sdk::AdViewPosition::TopLeft, "TopLeft"},
    {plat::sdk::AdViewPosition::TopCenter, "TopCenter"},
    {plat::sdk::AdViewPosition::TopRight, "TopRight"},
    {plat::sdk::AdViewPosition::Centered, "Centered"},
    {plat::sdk::AdViewPosition::CenterLeft, "CenterLeft"},
    {plat::sdk::AdViewPosition::CenterRight, "CenterRight"},
    {plat::sdk::AdViewPosition::BottomLeft, "BottomLeft"},
    {plat::sdk::AdViewPosition::BottomCenter, "BottomCenter"},
    {plat::sdk::AdViewPosition::BottomRight, "BottomRight"},
}};
constexpr std::array<std::pair<plat::sdk::DebugGeography, const char*>, 3> kGeographies{{
    {plat::sdk::DebugGeography::Disabled, "Disabled"},
    {plat::sdk::DebugGeography::EEA, "EEA"},
    {plat::sdk::DebugGeography::NotEEA, "NotEEA"},
}};
constexpr std::array<std::pair<BannerWidth, const char*>, 2> kWidths{
    {{BannerWidth::Full, "Full"}, {BannerWidth::Half, "Half"}}};
constexpr std::array<std::pair<AdSdkType, const char*>, 2> kSdks{
    {{AdSdkType::Applovin, "Applovin"}, {AdSdkType::Admob, "Admob"}}};
constexpr std::array<std::pair<PaidEventsSDKs, const char*>, 3> kPaid{
    {{PaidEventsSDKs::None, "None"}, {PaidEventsSDKs::Firebase, "Firebase"}, {PaidEventsSDKs::Adjust, "Adjust"}}};
using SDKType = EventsTracking::EventsTracker::SDKType;
constexpr std::array<std::pair<SDKType, const char*>, 3> kEvents{
    {{SDKType::None, "None"}, {SDKType::ByteBrew, "ByteBrew"}, {SDKType::GoogleAnalytics, "GoogleAnalytics"}}};

class Reader {
public:
    explicit Reader(const json& doc) : doc_(doc) {
        if (!doc.is_object()) throw FieldError("the asset is not a JSON object");
    }
    const json* get(const char* field) const {
        auto it = doc_.find(field);
        return it == doc_.end() ? nullptr : &*it;
    }
    void text(const char* f, std::string& out) const {
        if (auto* v = get(f)) {
            if (!v->is_string()) throw FieldError(std::string(f) + ": expected text");
            out = v->get<std::string>();
        }
    }
    void texts(const char* f, std::vector<std::string>& out) const {
        if (auto* v = get(f)) {
            if (!v->is_array()) throw FieldError(std::string(f) + ": expected a list of texts");
            std::vector<std::string> list;
            for (auto& item : *v) {
                if (!item.is_string()) throw FieldError(std::string(f) + ": expected a list of texts");
                list.push_back(item.get<std::string>());
            }
            out = std::move(list);
        }
    }
    void flag(const char* f, bool& out) const {
        if (auto* v = get(f)) {
            if (!v->is_boolean()) throw FieldError(std::string(f) + ": expected true or false");
            out = v->get<bool>();
        }
    }
    void number(const char* f, float& out) const {
        if (auto* v = get(f)) {
            if (!v->is_number()) throw FieldError(std::string(f) + ": expected a number");
            out = v->get<float>();
        }
    }
    void integer(const char* f, int& out) const {
        if (auto* v = get(f)) {
            if (!v->is_number_integer()) throw FieldError(std::string(f) + ": expected a whole number");
            out = v->get<int>();
        }
    }
    template <class E, std::size_t N>
    void member(const char* f, E& out, const std::array<std::pair<E, const char*>, N>& members) const {
        if (auto* v = get(f)) out = enum_field(*v, f, members);
    }
    template <class E, std::size_t N>
    void flags(const char* f, E& out, const std::array<std::pair<E, const char*>, N>& members) const {
        if (auto* v = get(f)) out = flags_field(*v, f, members);
    }

private:
    const json& doc_;
};

}  // namespace

void AdsSetting::OverrideAllPrioritiesTo(AdSdkType prioritySdk) {
    bannerAdSdkType = prioritySdk;
    mrecAdSdkType = prioritySdk;
    interstitialAdPriority = prioritySdk;
    rewardedAdPriority = prioritySdk;
    appOpenSdkType = prioritySdk;
}

AdsSetting AdsSetting::FromJson(const nlohmann::json& doc) {
    AdsSetting s;
    Reader r(doc);
    r.texts("bannerIds", s.bannerIds);
    r.texts("mrecIds", s.mrecIds);
    r.texts("interstitialIds", s.interstitialIds);
    r.texts("rewardedIds", s.rewardedIds);
    r.texts("appOpenIds", s.appOpenIds);
    r.text("maxSDKKey", s.maxSDKKey);
    r.text("maxBanner", s.maxBanner);
    r.text("maxInterstitial", s.maxInterstitial);
    r.text("maxRewarded", s.maxRewarded);
    r.text("maxAppOpen", s.maxAppOpen);
    r.text("maxMrecId", s.maxMrecId);
    r.texts("maxTestGoogleAdvIds", s.maxTestGoogleAdvIds);
    r.member("admobBannerSize", s.admobBannerSize, kWidths);
    r.member("admobBannerPos", s.admobBannerPos, kAdPositions);
    r.member("admobMrecPos", s.admobMrecPos, kAdPositions);
    r.member("applovinBannerPos", s.applovinBannerPos, kViewPositions);
    r.member("applovinMrecPos", s.applovinMrecPos, kViewPositions);
    r.flag("useCustomApplovinMrecPos", s.useCustomApplovinMrecPos);
    r.number("screenRectPointX", s.screenRectPointX);
    r.number("screenRectPointY", s.screenRectPointY);
    r.flag("debugLogs", s.debugLogs);
    r.flag("showDebugOnToast", s.showDebugOnToast);
    r.integer("interstitialGap", s.interstitialGap);
    r.flag("showMediationOn2Gb", s.showMediationOn2Gb);
    r.flag("autoplayInterstitial", s.autoplayInterstitial);
    r.flag("showAppOpenOnLoad", s.showAppOpenOnLoad);
    r.flag("showBannerOnLoad", s.showBannerOnLoad);
    r.flag("testAds", s.testAds);
    r.flag("blockInterstitials", s.blockInterstitials);
    r.flag("blockBanner", s.blockBanner);
    r.member("bannerAdSdkType", s.bannerAdSdkType, kSdks);
    r.flag("useAdmobCollapsableBanner", s.useAdmobCollapsableBanner);
    r.member("mrecAdSdkType", s.mrecAdSdkType, kSdks);
    r.member("interstitialAdPriority", s.interstitialAdPriority, kSdks);
    r.member("rewardedAdPriority", s.rewardedAdPriority, kSdks);
    r.member("appOpenSdkType", s.appOpenSdkType, kSdks);
    r.flags("paidEventsSDKs", s.paidEventsSDKs, kPaid);
    r.flag("showConsentMsg", s.showConsentMsg);
    r.flag("tagForUnderAgeOfConsent", s.tagForUnderAgeOfConsent);
    r.member("debugGeography", s.debugGeography, kGeographies);
    r.flags("eventsSdkType", s.eventsSdkType, kEvents);
    r.flag("showLogsOnEditor", s.showLogsOnEditor);
    r.flag("showLogsOnDevice", s.showLogsOnDevice);
    r.flag("showLogsOnAndroidToast", s.showLogsOnAndroidToast);
    r.text("userCashPref", s.userCashPref);
    r.text("soundSettingsPref", s.soundSettingsPref);
    r.text("musicSettingPref", s.musicSettingPref);
    r.text("hapticSettingPref", s.hapticSettingPref);
    r.text("userLevPref", s.userLevPref);
    r.text("adLoadingIcon", s.adLoadingIcon);
    return s;
}

// Reads the file directly until the asset loader serves data assets by address.
std::shared_ptr<AdsSetting> LoadAdsSetting(plat::Engine& engine, const std::string& address) {
    auto path = engine.config().asset_root / address;
    std::ifstream in(path);
    if (!in) {
        engine.log().error("AdsSetting: cannot open " + address);
        return nullptr;
    }
    try {
        auto doc = nlohmann::json::parse(in);
        return std::make_shared<AdsSetting>(AdsSetting::FromJson(doc));
    } catch (const std::exception& e) {
        engine.log().error("AdsSetting: " + address + ": " + e.what());
        return nullptr;
    }
}

}  // namespace VeldrinMonetization::AdsManagement
