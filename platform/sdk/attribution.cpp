/*
 * Turns ad-revenue and data-sharing records into journal entries under one back end label. Each
 * call builds its JSON arguments and records them at once, with no callback and no state kept
 * between calls.
 */
#include "platform/sdk/attribution.h"

#include "platform/scene/engine.h"
#include "platform/sdk/journal.h"

namespace plat::sdk {

SimAttribution::SimAttribution(Engine& engine) : journal_(engine.service<Journal>()) {
    journal_.record(kBackend, "start");
}

void SimAttribution::track_ad_revenue(const AdRevenue& r) {
    nlohmann::json args = {{"source", r.source}, {"revenue", r.revenue}, {"currency", r.currency}};
    // An unset optional leaves its key out, so a reader can tell it from an empty text.
    if (r.revenue_network) args["revenue_network"] = *r.revenue_network;
    if (r.revenue_unit) args["revenue_unit"] = *r.revenue_unit;
    journal_.record(kBackend, "ad_revenue", std::move(args));
}

void SimAttribution::track_third_party_sharing(const ThirdPartySharing& r) {
    nlohmann::json options = nlohmann::json::array();
    for (auto& o : r.options) options.push_back({{"partner", o.partner}, {"key", o.key}, {"value", o.value}});
    // Here an unset state stays visible as null, distinct from false.
    nlohmann::json args = {{"enabled", r.enabled ? nlohmann::json(*r.enabled) : nlohmann::json()},
                           {"granular_options", options}};
    journal_.record(kBackend, "third_party_sharing", std::move(args));
}

Attribution& attribution(Engine& engine) { return engine.service<SimAttribution>(); }

}  // namespace plat::sdk
