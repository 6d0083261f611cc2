/*
 * Turns the text of the ad-settings asset into an AdsSetting and gives the ad manager a copy it
 * may change. LoadAdsSetting makes sure the decoder is registered, and decoding runs through
 * ReadAdsSetting, which parses the text and lets FromJson overlay the fields on a
 * default-constructed object through Reader. FaultsOf then judges values that parsed but make no
 * sense, without changing them. LoadAdsSetting logs those faults, and it alone repairs the gap and
 * the key names, so that order of judging first and repairing second has to stay.
 */
#include "monetisation/AdsSetting.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/asset_fields.h"
#include "platform/assets/assets.h"
#include "platform/core/process.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {
namespace {

using nlohmann::json;

// The settings are one flat object; lists of texts are the deepest values.
constexpr plat::JsonLimits kLimits{4};
// A real settings asset is about two kilobytes.
constexpr std::size_t kMaxBytes = 64 * 1024;
// The faults of the settings, said at the first scene of a process.
plat::ProcessStatic<bool> faultsSaid{false};

// The five preference-key names the events tracker reads, by field.
template <class Settings>
auto key_names(Settings& s) {
    // The pairs point into `s`, so the settings object must outlive the array. Being a template,
    // this gives writable pointers for a mutable AdsSetting and read-only ones for a const one.
    // LoadAdsSetting matches two such arrays by index, which works because both come from this one
    // list.
    return std::array{std::pair{"userCashPref", &s.userCashPref}, std::pair{"soundSettingsPref", &s.soundSettingsPref},
                      std::pair{"musicSettingPref", &s.musicSettingPref},
                      std::pair{"hapticSettingPref", &s.hapticSettingPref}, std::pair{"userLevPref", &s.userLevPref}};
}

// Reads one field when the asset has it, by the reading its type needs.
class Reader : public plat::AssetFields {
public:
    Reader(const json& doc, const std::string& file) : AssetFields(file), doc_(doc) {
        // Lookups on a JSON value that is not an object find nothing, so without this test an
        // empty list would read as an asset with every field absent and yield plain defaults.
        if (!doc.is_object())
            fail("", std::string("expected the ad settings (a JSON object), found ") + plat::json_kind(doc));
    }
    const json* get(const char* field) const {
        // The name is noted before the lookup, so a field counts as known whether or not the asset
        // has it. The pointer returned leads into doc_, and null means the field is absent and the
        // caller leaves its default alone.
        known_.push_back(field);
        auto it = doc_.find(field);
        return it == doc_.end() ? nullptr : &*it;
    }
    // Every field of the asset must be one that was read: a misspelt one would
    // otherwise be silently ignored and its setting left at the default.
    void refuse_unread_fields() const {
        // This has to run after the last read, because known_ holds just the names asked for so
        // far. Names are compared exactly: a key "bannerIDs" does not match "bannerIds" and is
        // refused.
        for (auto it = doc_.begin(); it != doc_.end(); ++it)
            if (std::find(known_.begin(), known_.end(), it.key()) == known_.end()) fail(it.key(), "unknown field");
    }
    void read(const char* f, std::string& out) const {
        if (auto* v = get(f)) out = text(*v, f);
    }
    void read(const char* f, std::vector<std::string>& out) const {
        if (auto* v = get(f)) out = texts(*v, f);
    }
    void read(const char* f, bool& out) const {
        if (auto* v = get(f)) out = boolean(*v, f);
    }
    void read(const char* f, float& out) const {
        if (auto* v = get(f)) out = number(*v, f);
    }
    void read(const char* f, int& out) const {
        if (auto* v = get(f)) out = integer(*v, f);
    }
    // Overload resolution brings the enum fields here; strings, lists, bool, float and int match
    // the plain overloads above exactly, and those win over a template.
    template <class E>
    void read(const char* f, E& out) const {
        if (auto* v = get(f)) out = member_or_number<E>(*v, f);
    }
    // Flag sets need a method of their own name, since their type is an enum too and would
    // otherwise land in read. A set such as Firebase with Adjust has the value 1 + 4 = 5, which is
    // no single declared member.
    template <class E>
    void read_flags(const char* f, E& out) const {
        if (auto* v = get(f)) out = flags<E>(*v, f);
    }

private:
    // Held by reference, so the parsed document must outlive the reader; FromJson keeps the reader
    // local for the length of one call.
    const json& doc_;
    // The views refer to the string literals passed by FromJson, which live as long as the
    // program. It is mutable because the const read methods add to it through get.
    mutable std::vector<std::string_view> known_;
};

}  // namespace

// For interstitials and rewarded ads this sets which network is asked first; the ad manager still
// turns to the other one when the first has none ready. While useAdmobCollapsableBanner is on,
// BannerServedBy answers before it looks at bannerAdSdkType, so the banner does not follow this
// call.
void AdsSetting::OverrideAllPrioritiesTo(AdSdkType prioritySdk) {
    bannerAdSdkType = prioritySdk;
    mrecAdSdkType = prioritySdk;
    interstitialAdPriority = prioritySdk;
    rewardedAdPriority = prioritySdk;
    appOpenSdkType = prioritySdk;
}

AdsSetting AdsSetting::FromJson(const nlohmann::json& doc, const std::string& file) {
    // Starts from the member defaults, and each read below overwrites its member when the asset
    // has the field. A new member of AdsSetting needs its own read line here, or an asset that
    // sets it is refused as having an unknown field.
    AdsSetting s;
    Reader r(doc, file);
    r.read("bannerIds", s.bannerIds);
    r.read("mrecIds", s.mrecIds);
    r.read("interstitialIds", s.interstitialIds);
    r.read("rewardedIds", s.rewardedIds);
    r.read("appOpenIds", s.appOpenIds);
    r.read("maxSDKKey", s.maxSDKKey);
    r.read("maxBanner", s.maxBanner);
    r.read("maxInterstitial", s.maxInterstitial);
    r.read("maxRewarded", s.maxRewarded);
    r.read("maxAppOpen", s.maxAppOpen);
    r.read("maxMrecId", s.maxMrecId);
    r.read("maxTestGoogleAdvIds", s.maxTestGoogleAdvIds);
    r.read("admobBannerSize", s.admobBannerSize);
    r.read("admobBannerPos", s.admobBannerPos);
    r.read("admobMrecPos", s.admobMrecPos);
    r.read("applovinBannerPos", s.applovinBannerPos);
    r.read("applovinMrecPos", s.applovinMrecPos);
    r.read("useCustomApplovinMrecPos", s.useCustomApplovinMrecPos);
    r.read("screenRectPointX", s.screenRectPointX);
    r.read("screenRectPointY", s.screenRectPointY);
    r.read("debugLogs", s.debugLogs);
    r.read("showDebugOnToast", s.showDebugOnToast);
    r.read("interstitialGap", s.interstitialGap);
    r.read("showMediationOn2Gb", s.showMediationOn2Gb);
    r.read("autoplayInterstitial", s.autoplayInterstitial);
    r.read("showAppOpenOnLoad", s.showAppOpenOnLoad);
    r.read("showBannerOnLoad", s.showBannerOnLoad);
    r.read("testAds", s.testAds);
    r.read("blockInterstitials", s.blockInterstitials);
    r.read("blockBanner", s.blockBanner);
    r.read("bannerAdSdkType", s.bannerAdSdkType);
    r.read("useAdmobCollapsableBanner", s.useAdmobCollapsableBanner);
    r.read("mrecAdSdkType", s.mrecAdSdkType);
    r.read("interstitialAdPriority", s.interstitialAdPriority);
    r.read("rewardedAdPriority", s.rewardedAdPriority);
    r.read("appOpenSdkType", s.appOpenSdkType);
    r.read_flags("paidEventsSDKs", s.paidEventsSDKs);
    r.read("showConsentMsg", s.showConsentMsg);
    r.read("tagForUnderAgeOfConsent", s.tagForUnderAgeOfConsent);
    r.read("debugGeography", s.debugGeography);
    r.read_flags("eventsSdkType", s.eventsSdkType);
    r.read("showLogsOnEditor", s.showLogsOnEditor);
    r.read("showLogsOnDevice", s.showLogsOnDevice);
    r.read("showLogsOnAndroidToast", s.showLogsOnAndroidToast);
    r.read("userCashPref", s.userCashPref);
    r.read("soundSettingsPref", s.soundSettingsPref);
    r.read("musicSettingPref", s.musicSettingPref);
    r.read("hapticSettingPref", s.hapticSettingPref);
    r.read("userLevPref", s.userLevPref);
    r.read("adLoadingIcon", s.adLoadingIcon);
    r.read("consentTestDeviceId", s.consentTestDeviceId);
    // Placed after the last read on purpose: moved any higher, it would refuse the valid fields
    // read below it.
    r.refuse_unread_fields();
    return s;
}

std::vector<AdsSettingFault> FaultsOf(const AdsSetting& s) {
    std::vector<AdsSettingFault> faults;
    // Zero is accepted and gives no fault. A gap of -5 is reported here with its number and set to
    // 0 later by LoadAdsSetting.
    if (s.interstitialGap < 0)
        faults.push_back({"interstitialGap",
                          std::to_string(s.interstitialGap) +
                              " is a gap below zero; the default 0 stands in, which the ad manager raises to 20 s"});
    // In test mode empty unit lists are not reported at all.
    if (!s.testAds) {
        // Each row ties a list to the switch that decides whether its emptiness matters. With
        // blockBanner set, an empty bannerIds gives no fault; formats without a block switch have
        // `true` and are checked whenever test mode is off. The rows hold references into `s`, so
        // nothing is copied.
        const struct {
            const char* field;
            const std::vector<std::string>& units;
            const char* format;
            bool on;
        } lists[] = {{"bannerIds", s.bannerIds, "banner", !s.blockBanner},
                     {"mrecIds", s.mrecIds, "MREC", true},
                     {"interstitialIds", s.interstitialIds, "interstitial", !s.blockInterstitials},
                     {"rewardedIds", s.rewardedIds, "rewarded ad", true},
                     {"appOpenIds", s.appOpenIds, "app-open ad", true}};
        for (const auto& l : lists)
            if (l.on && l.units.empty())
                faults.push_back({l.field, std::string("no unit for the ") + l.format +
                                               ", which is on; the first network shows none"});
    }
    // The trailing `true` sets `stops`, which LoadAdsSetting turns into an error line instead of a
    // warning.
    for (const auto& [field, key] : key_names(s))
        if (key->empty())
            faults.push_back({field,
                              "an empty preference-key name: the events tracker would read a key that nothing "
                              "writes",
                              true});
    return faults;
}

std::shared_ptr<const AdsSetting> ReadAdsSetting(const std::string& text, const std::string& file) {
    // The file name goes to both the parser and FromJson, so that a syntax error and a bad field
    // are reported against the same asset.
    const json doc = plat::AssetFields(file).parse(text, kLimits);
    return std::make_shared<const AdsSetting>(AdsSetting::FromJson(doc, file));
}

void RegisterAdsSettingDecoder(plat::DataAssets& assets) {
    assets.register_decoder<AdsSetting>(ReadAdsSetting, kMaxBytes);
}

std::shared_ptr<AdsSetting> LoadAdsSetting(plat::Engine& engine, const std::string& address) {
    auto& assets = engine.service<plat::Assets>();
    // Loading happens with every scene, so the decoder is registered just when the asset service
    // does not have it yet.
    if (!assets.has_decoder<AdsSetting>()) RegisterAdsSettingDecoder(assets.data());
    std::string error;
    auto loaded = assets.load_now<AdsSetting>(address, &error);
    // Null tells the caller that there are no settings at all; defaults are not substituted for a
    // missing or broken asset.
    if (!loaded) {
        engine.log().error("AdsSetting: " + error);
        return nullptr;
    }
    // The ad manager changes its settings at run time; the loaded asset stays as read.
    auto settings = std::make_shared<AdsSetting>(*loaded);
    // The settings are loaded with every scene: each fault is said once a process.
    for (const auto& fault : FaultsOf(*settings))
        if (!faultsSaid.get())
            engine.log().write(fault.stops ? plat::LogLevel::Error : plat::LogLevel::Warning,
                               "AdsSetting: " + address + ": field " + fault.field + ": " + fault.problem +
                                   (fault.stops ? "; its default name stands in" : ""));
    // Set after the loop, not inside it, so that the first load reports all its faults and not
    // just the first one. It is set even when there were none, which keeps later loads of the
    // process silent.
    faultsSaid = true;
    // The repairs run on every load, unlike the messages, because each load starts from a fresh
    // copy of the asset as read.
    if (settings->interstitialGap < 0) settings->interstitialGap = 0;
    // Must stay alive until the loop below ends, since `fallbacks` points into it.
    const AdsSetting defaults;
    const auto keys = key_names(*settings);
    const auto fallbacks = key_names(defaults);
    // Both arrays have the same order, so index i names the same field in each: an empty
    // userCashPref takes the text "UserCash" from the defaults. Names that are not empty are kept.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].second->empty()) *keys[i].second = *fallbacks[i].second;
    return settings;
}

}  // namespace VeldrinMonetization::AdsManagement
