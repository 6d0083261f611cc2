// The consent step before the first network starts: the consent information is
// updated with the settings' request parameters, the form is shown when it is
// required, the network starts when ads may be requested, and the consent read
// back from the app's preferences is forwarded to the second analytics back end
// and the attribution service once analytics has started.
#include <cstdio>

#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdsSetting.h"
#include "monetisation/FirebaseManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/core/utf8.h"
#include "platform/scene/engine.h"

namespace VeldrinMonetization::AdsManagement {

namespace {
// The purposes' characters are written one per line; a text far longer than the
// framework's purposes is not a consent string, and only its start is written.
constexpr std::size_t kMostPurposeCharactersLogged = 64;

}  // namespace

bool AdNetworkAdmob::PurposesAllowPersonalisedAds(const std::string& purposeConsents) {
    for (std::size_t position : {0u, 1u, 2u, 3u, 6u, 8u, 9u})
        if (position >= purposeConsents.size() || purposeConsents[position] != '1') return false;
    return true;
}

void AdNetworkAdmob::ShowConsentAndInitialize() {
    const AdsSetting& s = AdNetworkHost::Settings();
    if (!s.showConsentMsg) {
        Initialize();
        return;
    }
    plat::sdk::ConsentRequest request;
    request.under_age_of_consent = s.tagForUnderAgeOfConsent;
    request.debug_geography = s.debugGeography;
    if (s.testAds && !s.consentTestDeviceId.empty()) request.test_device_hashed_ids = {s.consentTestDeviceId};
    plat::Ref<AdNetworkAdmob> self(this);
    // The consent SDK answers on a thread of its own; its work runs on the main thread.
    plat::sdk::consent(engine()).update_consent_info(request, [self](std::optional<plat::sdk::ConsentError> error) {
        if (AdNetworkAdmob* a = self.get()) a->Post([error](AdNetworkAdmob& me) { me.OnConsentInfoUpdated(error); });
    });
}

void AdNetworkAdmob::OnConsentInfoUpdated(std::optional<plat::sdk::ConsentError> consentError) {
    if (consentError) {
        engine().log().error(plat::printable(plat::sdk::to_text(*consentError)));
        return;
    }
    plat::Ref<AdNetworkAdmob> self(this);
    plat::sdk::consent(engine()).load_and_show_form_if_required([self](std::optional<plat::sdk::ConsentError> error) {
        if (AdNetworkAdmob* a = self.get()) a->Post([error](AdNetworkAdmob& me) { me.OnConsentFormDone(error); });
    });
}

void AdNetworkAdmob::OnConsentFormDone(std::optional<plat::sdk::ConsentError> formError) {
    if (formError) {
        engine().log().error(plat::printable(plat::sdk::to_text(*formError)));
        return;
    }
    auto& consent = plat::sdk::consent(engine());
    if (consent.can_request_ads()) Initialize();
    VD_Extensions::LogDebug(std::string("Debug Consent=>") + plat::sdk::consent_state_name(consent.status()));
    start_routine(FirebaseAndAdjustInitialized(), "FirebaseAndAdjustInitialized");
}

plat::Routine AdNetworkAdmob::FirebaseAndAdjustInitialized() {
    const std::string purposes = Sdk().preference_string("IABTCF_PurposeConsents");
    const int gdprApplies = Sdk().preference_int("IABTCF_gdprApplies");
    char personalised = '0';
    if (!purposes.empty()) {
        auto& log = engine().log();
        const std::size_t shown = std::min(purposes.size(), kMostPurposeCharactersLogged);
        for (std::size_t i = 0; i < shown; ++i) log.info(plat::printable(std::string_view(purposes).substr(i, 1)));
        if (purposes.size() > shown) {
            std::string more = "(";  // appended in place: GCC 12 at -O3 misreads a chain of `+` (-Wrestrict)
            more += std::to_string(purposes.size() - shown);
            more += " more characters)";
            log.info(more);
        }
        if (PurposesAllowPersonalisedAds(purposes)) personalised = '1';
    }
    auto analyticsReady = [] { return FirebaseManager::hasInitialized.get(); };
    co_await plat::wait_until(analyticsReady);
    co_await plat::wait_seconds(5);
    VD_Extensions::UpdateAdjustConsentOptions(std::to_string(gdprApplies), personalised, personalised);
    VD_Extensions::SendFirebaseConsentDetail(personalised);
}

}  // namespace VeldrinMonetization::AdsManagement
