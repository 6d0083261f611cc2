#pragma once
// One of the game's two ad networks, scripted through its simulated SDK for tests
// that meet rewarded ads through the real scene. From the moment it is made (before
// the game boots, or while it runs) this network fills every rewarded load and the
// other network has none; a rewarded ad it shows stays on screen until the test
// gives the network's reward notice (Earned) or its close (Closed), each delivered
// within one frame.
//
//   testsupport::ScriptedAdNetwork net(h, testsupport::ScriptedAdNetwork::Network::First);
//   h.boot();  ... the ad manager's start-up loads a rewarded ad on that network
//   net.SetRewardedReady(false);  // no rewarded ad from now on
#include <string>

#include "monetisation/AdNetworkAdmob.h"
#include "monetisation/AdNetworkAppLovin.h"
#include "monetisation/AdsManager.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/mediation.h"
#include "platform/testing/harness.h"

namespace testsupport {

class ScriptedAdNetwork {
public:
    enum class Network { First, Mediation };

    ScriptedAdNetwork(plat::testing::Harness& h, Network serving) : h_(h), serving_(serving) {
        auto& first = h.world().get<plat::sdk::AdNetworkScript>();
        auto& mediation = h.world().get<plat::sdk::MediationScript>();
        first.pause_app_around_full_screen = mediation.pause_app_around_full_screen = false;
        (serving == Network::First ? mediation.book : first.book).on_load(Rewarded()).fails();
        Book().on_show(Rewarded()).no_reward().stays_open().unpaid();
        Book().on_load(Rewarded()).fills(0.1);
        shows_baseline_ = Count("show");
        if (VeldrinMonetization::AdsManagement::AdsManager::Instance()) {
            // Running already: what the other network has loaded goes too.
            if (serving == Network::First)
                h.engine().service<plat::sdk::SimMediation>().expire_loaded(Rewarded());
            else
                h.engine().service<plat::sdk::SimAdNetwork>().expire_loaded(Rewarded());
        }
    }

    Network serving() const { return serving_; }
    plat::sdk::AdScriptBook& Book() {
        return serving_ == Network::First ? h_.world().get<plat::sdk::AdNetworkScript>().book
                                          : h_.world().get<plat::sdk::MediationScript>().book;
    }

    // From now on every rewarded load of this network fills (after 0.1 s) or finds
    // none. Ready: runs until the network holds one. Not ready: the one it holds expires.
    void SetRewardedReady(bool ready) {
        if (ready)
            Book().on_load(Rewarded()).fills(0.1);
        else
            Book().on_load(Rewarded()).fails("No fill", 0.1);
        baseline_ = Count("request");
        if (!ready) {
            Expire();
            return;
        }
        auto* network = Adapter();
        if (!network) return;
        network->HasRewarded(true);
        h_.run_until([network] { return network->HasRewarded(false); }, 120);
    }

    int RewardedShows() const { return Count("show") - shows_baseline_; }
    // Rewarded loads asked of this network since it was last made ready or not.
    int RewardedRequests() const { return Count("request") - baseline_; }

    // The network reports the reward / the close of the rewarded ad on screen.
    void Earned() { Report(&plat::sdk::SimAdNetwork::reward_showing, &plat::sdk::SimMediation::reward_showing); }
    void Closed() { Report(&plat::sdk::SimAdNetwork::close_showing, &plat::sdk::SimMediation::close_showing); }

    // The adapter of this network on the live ad manager.
    VeldrinMonetization::AdsManagement::AdNetworkBase* Adapter() const {
        auto manager = VeldrinMonetization::AdsManagement::AdsManager::Instance();
        if (!manager) return nullptr;
        if (serving_ == Network::First) return manager->admob.get();
        return manager->applovin.get();
    }

private:
    void Report(bool (plat::sdk::SimAdNetwork::*first)(plat::sdk::AdFormat),
                bool (plat::sdk::SimMediation::*mediation)(plat::sdk::AdFormat)) {
        if (serving_ == Network::First)
            (h_.engine().service<plat::sdk::SimAdNetwork>().*first)(Rewarded());
        else
            (h_.engine().service<plat::sdk::SimMediation>().*mediation)(Rewarded());
        h_.steps(1);
    }
    static plat::sdk::AdFormat Rewarded() { return plat::sdk::AdFormat::Rewarded; }
    const char* Backend() const {
        return serving_ == Network::First ? plat::sdk::SimAdNetwork::kBackend : plat::sdk::SimMediation::kBackend;
    }
    int Count(const char* call) const {
        int n = 0;
        for (auto& c : h_.world().get<plat::sdk::JournalWorld>().calls)
            n += c.backend == Backend() && c.call == call && c.args.value("format", "") == "Rewarded";
        return n;
    }
    void Expire() {
        if (serving_ == Network::First)
            h_.engine().service<plat::sdk::SimAdNetwork>().expire_loaded(Rewarded());
        else
            h_.engine().service<plat::sdk::SimMediation>().expire_loaded(Rewarded());
    }

    plat::testing::Harness& h_;
    Network serving_;
    int baseline_ = 0;
    int shows_baseline_ = 0;
};

}  // namespace testsupport
