#pragma once
// One of the game's two ad networks, scripted through its simulated SDK for tests
// that meet rewarded ads through the real scene. From the moment it is made (before
// the game boots, or while it runs) this network fills every rewarded load and the
// other network has none; a rewarded ad it shows stays on screen until the test
// gives the network's reward notice (Earned) or its close (Closed), which the game
// hears at once, inside the call. The game's own adapters serve the ads.
//
//   testsupport::ScriptedAdNetwork net(h, testsupport::ScriptedAdNetwork::Network::Mediation);
//   net.rewardedReady = true;     // runs until the network holds a rewarded ad
//   ... touch the ad gate ...
//   EXPECT_EQ(net.rewardedShows, 1);
//   testsupport::ScriptedAdNetwork::Earned();
//   net.rewardedReady = false;    // no rewarded ad from now on
#include <ostream>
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

    // A count read from what the network received.
    class Count {
    public:
        Count(const ScriptedAdNetwork& n, int (ScriptedAdNetwork::*read)() const) : n_(n), read_(read) {}
        operator int() const { return (n_.*read_)(); }
        friend bool operator==(const Count& c, int v) { return int(c) == v; }
        friend std::ostream& operator<<(std::ostream& os, const Count& c) { return os << int(c); }

    private:
        const ScriptedAdNetwork& n_;
        int (ScriptedAdNetwork::*read_)() const;
    };
    // `rewardedReady = true`: from now on every rewarded load fills (after 0.1 s),
    // and the test runs until the network holds one; false: none fills, and the
    // one it holds expires.
    class Ready {
    public:
        explicit Ready(ScriptedAdNetwork& n) : n_(n) {}
        Ready& operator=(bool ready) {
            n_.SetReady(ready);
            return *this;
        }

    private:
        ScriptedAdNetwork& n_;
    };

    Ready rewardedReady{*this};
    Count rewardedShows{*this, &ScriptedAdNetwork::Shows};
    Count rewardedRequests{*this, &ScriptedAdNetwork::Requests};  // since rewardedReady was last set

    ScriptedAdNetwork(plat::testing::Harness& h, Network serving) : h_(h), serving_(serving) {
        auto& first = h.world().get<plat::sdk::AdNetworkScript>();
        auto& mediation = h.world().get<plat::sdk::MediationScript>();
        first.pause_app_around_full_screen = mediation.pause_app_around_full_screen = false;
        (serving == Network::First ? mediation.book : first.book).on_load(Rewarded()).fails();
        Book().on_show(Rewarded()).no_reward().stays_open().unpaid();
        Book().on_load(Rewarded()).fills(0.1);
        shows_baseline_ = Received("show");
        if (VeldrinMonetization::AdsManagement::AdsManager::Instance()) {
            // Running already: what the other network has loaded goes too.
            if (serving == Network::First)
                h.engine().service<plat::sdk::SimMediation>().expire_loaded(Rewarded());
            else
                h.engine().service<plat::sdk::SimAdNetwork>().expire_loaded(Rewarded());
        }
        live_ = this;
    }
    ~ScriptedAdNetwork() {
        if (live_ == this) live_ = nullptr;
    }
    ScriptedAdNetwork(const ScriptedAdNetwork&) = delete;
    ScriptedAdNetwork& operator=(const ScriptedAdNetwork&) = delete;

    // The latest scripted network reports the reward / the close of the rewarded ad on screen.
    static void Earned() {
        live_->Settle(&plat::sdk::SimAdNetwork::reward_showing, &plat::sdk::SimMediation::reward_showing);
    }
    static void Closed() {
        live_->Settle(&plat::sdk::SimAdNetwork::close_showing, &plat::sdk::SimMediation::close_showing);
    }

    Network serving() const { return serving_; }
    // The adapter of this network on the live ad manager.
    VeldrinMonetization::AdsManagement::AdNetworkBase* Adapter() const {
        auto manager = VeldrinMonetization::AdsManagement::AdsManager::Instance();
        if (!manager) return nullptr;
        if (serving_ == Network::First) return manager->admob.get();
        return manager->applovin.get();
    }

private:
    static plat::sdk::AdFormat Rewarded() { return plat::sdk::AdFormat::Rewarded; }
    plat::sdk::AdScriptBook& Book() {
        return serving_ == Network::First ? h_.world().get<plat::sdk::AdNetworkScript>().book
                                          : h_.world().get<plat::sdk::MediationScript>().book;
    }
    const char* Backend() const {
        return serving_ == Network::First ? plat::sdk::SimAdNetwork::kBackend : plat::sdk::SimMediation::kBackend;
    }
    int Received(const char* call) const {
        int n = 0;
        for (auto& c : h_.world().get<plat::sdk::JournalWorld>().calls)
            n += c.backend == Backend() && c.call == call && c.args.value("format", "") == "Rewarded";
        return n;
    }
    int Shows() const { return Received("show") - shows_baseline_; }
    int Requests() const { return Received("request") - requests_baseline_; }

    void SetReady(bool ready) {
        if (ready)
            Book().on_load(Rewarded()).fills(0.1);
        else
            Book().on_load(Rewarded()).fails("No fill", 0.1);
        requests_baseline_ = Received("request");
        if (!ready) {
            if (serving_ == Network::First)
                h_.engine().service<plat::sdk::SimAdNetwork>().expire_loaded(Rewarded());
            else
                h_.engine().service<plat::sdk::SimMediation>().expire_loaded(Rewarded());
            return;
        }
        auto* network = Adapter();
        if (!network) return;
        network->HasRewarded(true);
        h_.run_until([network] { return network->HasRewarded(false); }, 120);
    }
    void Settle(bool (plat::sdk::SimAdNetwork::*first)(plat::sdk::AdFormat),
                bool (plat::sdk::SimMediation::*mediation)(plat::sdk::AdFormat)) {
        if (serving_ == Network::First)
            (h_.engine().service<plat::sdk::SimAdNetwork>().*first)(Rewarded());
        else
            (h_.engine().service<plat::sdk::SimMediation>().*mediation)(Rewarded());
    }

    static inline ScriptedAdNetwork* live_ = nullptr;
    plat::testing::Harness& h_;
    Network serving_;
    int requests_baseline_ = 0;
    int shows_baseline_ = 0;
};

// Neither network has a rewarded ad from now on: loads find none and what they
// hold expires.
inline void NoRewardedAds(plat::testing::Harness& h) {
    h.world().get<plat::sdk::AdNetworkScript>().book.on_load(plat::sdk::AdFormat::Rewarded).fails();
    h.world().get<plat::sdk::MediationScript>().book.on_load(plat::sdk::AdFormat::Rewarded).fails();
    h.engine().service<plat::sdk::SimAdNetwork>().expire_loaded(plat::sdk::AdFormat::Rewarded);
    h.engine().service<plat::sdk::SimMediation>().expire_loaded(plat::sdk::AdFormat::Rewarded);
}

}  // namespace testsupport
