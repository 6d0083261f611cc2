#pragma once
// What the simulated first network's ad objects and views share with it (private
// to platform/sdk). They hold it by shared pointer: an ad object keeps what it
// needs for as long as the game holds it.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/sdk/ad_network.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/deliveries.h"
#include "platform/sdk/journal.h"

namespace plat::sdk {

struct SimAdNetwork::Internals {
    Engine& engine;
    AdNetworkScript& script;
    Journal& journal;
    Deliveries& deliveries;
    AdScreen& screen;
    std::vector<std::weak_ptr<FullScreenAd>> showing;  // full-screen ads shown, for the test hooks
    std::vector<std::weak_ptr<FullScreenAd>> filled;   // full-screen ads handed out, for expiry
};

// A request's extras as a journal list of {key, value}.
nlohmann::json extras_json(const AdRequest& request);

}  // namespace plat::sdk
