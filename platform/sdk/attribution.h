#pragma once
// The attribution service (code label Adjust): ad-revenue records and the
// partner data-sharing (third-party sharing) record with granular options. No
// game code starts it: it runs from process start. The game reaches it through
// attribution(engine); on this machine it is SimAttribution.
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/service.h"

namespace plat {
class Engine;
}

namespace plat::sdk {

class Journal;

struct AdRevenue {
    std::string source;  // e.g. "admob_sdk", "applovin_max_sdk"
    double revenue = 0;
    std::string currency;
    std::optional<std::string> revenue_network;
    std::optional<std::string> revenue_unit;

    explicit AdRevenue(std::string source_) : source(std::move(source_)) {}
    void set_revenue(double amount, std::string currency_code) {
        revenue = amount;
        currency = std::move(currency_code);
    }
};

struct GranularOption {
    std::string partner;
    std::string key;
    std::string value;
};

struct ThirdPartySharing {
    std::optional<bool> enabled;  // unset: the sharing state itself is not changed
    std::vector<GranularOption> options;

    explicit ThirdPartySharing(std::optional<bool> enabled_ = std::nullopt) : enabled(enabled_) {}
    void add_granular_option(std::string partner, std::string key, std::string value) {
        options.push_back({std::move(partner), std::move(key), std::move(value)});
    }
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void track_ad_revenue(const AdRevenue& record) = 0;
    virtual void track_third_party_sharing(const ThirdPartySharing& record) = 0;
};

class SimAttribution : public Service, public Attribution {
public:
    static constexpr const char* kBackend = "Adjust";

    explicit SimAttribution(Engine& engine);

    void track_ad_revenue(const AdRevenue& record) override;
    void track_third_party_sharing(const ThirdPartySharing& record) override;

private:
    Journal& journal_;
};

Attribution& attribution(Engine& engine);

}  // namespace plat::sdk
