#pragma once
// What the simulated ad networks have on screen: the stand-in of every ad that is
// showing, with the network, the format and unit, since when (real seconds since
// launch) and for how long (none: until it is taken down, as banners are). A
// renderer draws these over the game; the headless player has only the log line
// each stand-in writes when it goes up and when it comes down.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/service.h"
#include "platform/sdk/ad_values.h"

namespace plat {
class Engine;
}

namespace plat::sdk {

struct StandInAd {
    std::string network;  // "Admob", "Applovin"
    AdFormat format = AdFormat::Banner;
    std::string unit;
    double since = 0;              // real time it went up
    std::optional<double> length;  // real seconds it stays up by itself
    bool full_screen() const { return format != AdFormat::Banner && format != AdFormat::Mrec; }
    // "[stand-in ad] Admob Interstitial sample-interstitial"
    std::string caption() const;
};

class AdScreen : public Service {
public:
    explicit AdScreen(Engine& engine);

    const std::vector<StandInAd>& showing() const { return showing_; }
    // A full-screen stand-in covers the game.
    bool covered() const;
    // Real seconds until the full-screen stand-ins now up have all come down by
    // themselves; none when nothing covers the game or one stays until taken down.
    // On a phone the app runs no frames meanwhile: a driver of a person's run
    // lets this much real time pass without frames (Engine::advance_real_time).
    std::optional<double> covered_for() const;
    // Stand-ins of a format that have gone up since launch: the ads a person has seen.
    int times_shown(AdFormat format) const { return shown_[static_cast<std::size_t>(format)]; }

    // ---- the simulated networks ----
    void put_up(std::string network, AdFormat format, std::string unit, std::optional<double> length);
    // Takes down the stand-in of that unit (nothing when it is not up).
    void take_down(const std::string& network, AdFormat format, const std::string& unit);

private:
    Engine& engine_;
    std::vector<StandInAd> showing_;
    std::array<int, static_cast<std::size_t>(AdFormat::AppOpen) + 1> shown_{};  // by format
};

}  // namespace plat::sdk
