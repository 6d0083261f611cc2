/*
 * Small helpers that sit between the ad code and the running engine. The flag, device, toast and
 * consent helpers look the engine up again on each call and keep nothing of their own, so an
 * engine must be current when they run. Logging obeys the ad host's debug switches, and the
 * ads-removed setting lives both in the host's flag and in the stored preferences. The text
 * helpers work on their arguments alone.
 */
#include "monetisation/VD_Extensions.h"

#include <cctype>
#include <cmath>

#include "monetisation/AdNetworkBase.h"
#include "platform/core/errors.h"
#include "platform/core/utf8.h"
#include "platform/device/android_bridge.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_values.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/event_analytics.h"

namespace VeldrinMonetization {
namespace {
plat::Engine& engine() { return plat::Engine::current(); }
using AdsManagement::AdNetworkHost;
}  // namespace

bool VD_Extensions::InternetAvailable() { return engine().service<plat::Device>().internet_reachable(); }

bool VD_Extensions::ShowAppOpenAfterwards() {
    auto& prefs = engine().prefs();
    // The presence of the key decides, not its value: the first call stores 1 and returns false,
    // and later calls find the key and return true. Asking therefore changes the answer, so a
    // caller that needs it twice must keep the result.
    if (prefs.has_key("ShowAppOpenAfterwards")) return true;
    prefs.set_int("ShowAppOpenAfterwards", 1);
    return false;
}

bool VD_Extensions::AdsRemoved() { return engine().prefs().get_int("AdsRemoved", 0) == 1; }

void VD_Extensions::AdsRemoved(bool removed) {
    // The host's in-memory flag and the stored preference change together. The getter reads only
    // the preference, so writing one without the other would let the two disagree.
    AdNetworkHost::AdsRemoved = removed;
    engine().prefs().set_int("AdsRemoved", removed ? 1 : 0);
}

float VD_Extensions::RamSize() {
    const int mb = engine().service<plat::Device>().system_memory_mb();
    // Dividing by 102.4 counts tenths of 1024 MB, and rounding up happens before the scale returns
    // to whole units: 3000 MB gives 29.3, then 30, then 3.0.
    const float tenths = std::ceil(static_cast<float>(mb) / 102.4f);
    return tenths / 10.0f;
}

std::optional<std::string> VD_Extensions::GetAdmobTestID(AdType type) {
    namespace units = plat::sdk::sample_units;
    switch (type) {
        case AdType::Banner:
        case AdType::Mrec: return units::kBanner;
        case AdType::Interstitial: return units::kInterstitial;
        case AdType::Rewarded: return units::kRewarded;
        case AdType::AppOpen: return units::kAppOpen;
        case AdType::NativeAd: return units::kNative;
    }
    return std::nullopt;
}

void VD_Extensions::LogDebug(std::string_view message) {
    if (!AdNetworkHost::DebugLogs()) return;
    engine().log().info(message);
    // The toast sits behind the same gate as the log line, so with debug logs off the toast switch
    // has no effect.
    if (AdNetworkHost::DebugOnToast()) ShowAndroidToast(std::string(message), true);
}

void VD_Extensions::LogError(std::string_view message) {
    if (AdNetworkHost::DebugLogs()) engine().log().error(message);
}

void VD_Extensions::ShowAndroidToast(const std::string& message, bool /*logOnDebug*/) {
    engine().service<plat::AndroidBridge>().show_toast(message);
}

void VD_Extensions::SendFirebaseConsentDetail(char ad_Personalization) {
    using plat::sdk::ConsentStatus;
    using plat::sdk::ConsentType;
    // Only the character '1' grants; any other value, an unset one included, counts as a denial.
    const ConsentStatus status = ad_Personalization == '1' ? ConsentStatus::Granted : ConsentStatus::Denied;
    plat::sdk::ConsentSettings consent{{ConsentType::AnalyticsStorage, status},
                                       {ConsentType::AdStorage, status},
                                       {ConsentType::AdUserData, status},
                                       {ConsentType::AdPersonalization, status}};
    plat::sdk::event_analytics(engine()).set_consent(consent);
}

void VD_Extensions::UpdateAdjustConsentOptions(const std::string& isEurArea, char isAdsPersonalized,
                                               char isAdUserData) {
    plat::sdk::ThirdPartySharing sharing(std::nullopt);
    // The area text is passed on as it came, while the two flags below are reduced to "1" or "0",
    // with anything but '1' becoming "0".
    sharing.add_granular_option("google_dma", "eea", isEurArea);
    sharing.add_granular_option("google_dma", "ad_personalization", isAdsPersonalized == '1' ? "1" : "0");
    sharing.add_granular_option("google_dma", "ad_user_data", isAdUserData == '1' ? "1" : "0");
    plat::sdk::attribution(engine()).track_third_party_sharing(sharing);
}

std::string VD_Extensions::FirstLetterSmall(std::string_view input) {
    if (input.empty()) throw plat::ArgumentOutOfRange("index", 0);
    std::string out(input);
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // non-ASCII byte can be. Only the first byte changes: "Banner" becomes "banner".
    out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

std::string VD_Extensions::FirstLetterCapital(std::string_view input) {
    if (input.empty()) throw plat::ArgumentOutOfRange("index", 0);
    std::string out(input);
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string VD_Extensions::DictionaryToString(const EventDictionary& dictionary) {
    std::string text = "{";
    // For a log line: the values may come from outside (a network's name, an ad unit).
    for (auto& [key, value] : dictionary)
        text += plat::printable(key) + " : " + plat::printable(ValueText(value)) + ", ";
    while (!text.empty() && (text.back() == ',' || text.back() == ' ')) text.pop_back();
    return text + "}";
}

}  // namespace VeldrinMonetization
