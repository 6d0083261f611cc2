#pragma once
// The monetisation library's helpers: the two persisted ad flags, the internet
// and memory queries of the ad manager's start-up rules, gated logging (with an
// optional toast), consent forwarding to the second analytics back end and the
// attribution service, the events tracker's text helpers, the first network's
// sample units, and the build's platform flags.
#include <optional>
#include <string>
#include <string_view>

#include "monetisation/AdEnums.h"
#include "monetisation/EventDictionary.h"

namespace VeldrinMonetization {

class VD_Extensions {
public:
    static constexpr bool AndroidPlatform = true;
    static constexpr bool IOSPlatform = false;
    static constexpr bool NotEditor = true;
    static constexpr bool InAuthoringEnvironment = false;

    static bool InternetAvailable();
    // False exactly once per install: the first read creates the key.
    static bool ShowAppOpenAfterwards();
    static bool AdsRemoved();
    static void AdsRemoved(bool removed);
    // Device memory in units of 1024 MB, rounded up to one decimal.
    static float RamSize();
    // The first network's sample unit for the format; none for an undeclared value.
    static std::optional<std::string> GetAdmobTestID(AdType type);

    // Both need the live ad manager and its settings (a missing-reference error otherwise).
    static void LogDebug(std::string_view message);
    static void LogError(std::string_view message);
    // Shown on the Android UI thread after the caller returns; nothing without an activity.
    static void ShowAndroidToast(const std::string& message, bool logOnDebug = false);

    static void SendFirebaseConsentDetail(char ad_Personalization);
    static void UpdateAdjustConsentOptions(const std::string& isEurArea, char isAdsPersonalized, char isAdUserData);

    // The input must not be empty (an out-of-range error otherwise).
    static std::string FirstLetterSmall(std::string_view input);
    static std::string FirstLetterCapital(std::string_view input);
    static std::string DictionaryToString(const EventDictionary& dictionary);

    // Position of `value` among its enum's declared members; -1 when undeclared.
    template <class E>
    static int EnumIndex(E value) {
        return plat::index_of(value);
    }
};

}  // namespace VeldrinMonetization
