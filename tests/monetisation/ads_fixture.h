#pragma once
// The monetisation scene with both network adapters on the ad manager, readers of
// what the simulated ad networks received, and the starts a test waits for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdNetworkAppLovin.h"
#include "monetisation_fixture.h"
#include "platform/device/device.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/consent.h"
#include "platform/sdk/mediation.h"

namespace monetest {

using plat::sdk::AdFormat;
using VeldrinMonetization::AdsManagement::AdNetworkAdmob;
using VeldrinMonetization::AdsManagement::AdNetworkAppLovin;
using VeldrinMonetization::AdsManagement::AdSdkType;
using VeldrinMonetization::EventsTracking::AdCallLocation;

// The test settings with ad units on both networks and debug lines on.
inline AdsSetting AdTestSettings() {
    AdsSetting s = TestSettings();
    s.bannerIds = {"ban-1", "ban-2"};
    s.mrecIds = {"mrec-1"};
    s.interstitialIds = {"int-1", "int-2", "int-3"};
    s.rewardedIds = {"rew-1"};
    s.appOpenIds = {"open-1", "open-2"};
    s.maxBanner = "m-ban";
    s.maxInterstitial = "m-int";
    s.maxRewarded = "m-rew";
    s.maxAppOpen = "m-open";
    s.maxMrecId = "m-mrec";
    s.maxSDKKey = "test-key";
    return s;
}

class Ads : public ::testing::Test {
protected:
    explicit Ads(AdsSetting settings = AdTestSettings()) : m(std::move(settings)) {
        // Full-screen ads without the app pausing around them, unless a test asks for it.
        net().pause_app_around_full_screen(false);
        med().pause_app_around_full_screen(false);
    }

    Monetisation m;

    plat::testing::Harness& h() { return m.h(); }
    AdsManager& ads() { return m.manager(); }
    AdNetworkAdmob& admob() { return *ads().admob; }
    AdNetworkAppLovin& applovin() { return *ads().applovin; }
    plat::sdk::SimAdNetwork& net() { return m.engine().service<plat::sdk::SimAdNetwork>(); }
    plat::sdk::SimMediation& med() { return m.engine().service<plat::sdk::SimMediation>(); }
    plat::sdk::SimConsent& consent() { return m.engine().service<plat::sdk::SimConsent>(); }
    plat::sdk::AdScreen& screen() { return m.engine().service<plat::sdk::AdScreen>(); }

    // Boots (unless a relaunch already has) and runs until the networks have
    // started (the mediation unless it is scripted never to) and preloaded.
    void BootStarted() {
        if (!AdsManager::Instance()) h().boot();
        const bool mediation = h().world().get<plat::sdk::MediationScript>().start_after.has_value();
        ASSERT_TRUE(
            h().run_until([&] { return admob().isInitialized && (applovin().isInitialized || !mediation); }, 600));
        h().advance_real(1.0);
    }

    // Calls an ad network received (this launch and earlier ones), optionally of one format.
    std::vector<plat::sdk::ReceivedCall> Received(const std::string& backend, const std::string& call,
                                                  const std::string& format = {}) {
        std::vector<plat::sdk::ReceivedCall> out;
        for (auto& c : m.calls(backend, call))
            if (format.empty() || c.args.value("format", "") == format) out.push_back(c);
        return out;
    }
    int Count(const std::string& backend, const std::string& call, const std::string& format = {}) {
        return static_cast<int>(Received(backend, call, format).size());
    }
    std::vector<std::string> Units(const std::string& backend, const std::string& call, const std::string& format) {
        std::vector<std::string> out;
        for (auto& c : Received(backend, call, format)) out.push_back(c.args.value("unit", ""));
        return out;
    }
    // The "adImpression..." events the tracker sent, as "type status network" texts,
    // of one ad type ("banner", "interstitial", ...) when given.
    std::vector<std::string> Impressions(const std::string& only = {}) {
        std::vector<std::string> out;
        for (auto& c : m.calls("Firebase", "log_event")) {
            std::string name = c.args["name"];
            if (name.rfind("adImpression", 0) != 0) continue;
            std::string type, status, network;
            for (auto& p : c.args["parameters"]) {
                if (p["name"] == "type") type = p["value"];
                if (p["name"] == "status") status = p["value"];
                if (p["name"] == "network") network = p["value"];
            }
            if (only.empty() || type == only) out.push_back(type + " " + status + " " + network);
        }
        return out;
    }
    void OnlyOn(AdSdkType network) { ads().adsSettings->OverrideAllPrioritiesTo(network); }
};

}  // namespace monetest
