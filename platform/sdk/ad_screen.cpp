#include "platform/sdk/ad_screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/scene/engine.h"

namespace plat::sdk {

std::string StandInAd::caption() const {
    return "[stand-in ad] " + network + " " + ad_format_name(format) + " " + unit;
}

AdScreen::AdScreen(Engine& engine) : engine_(engine) {}

bool AdScreen::covered() const {
    return std::any_of(showing_.begin(), showing_.end(), [](const StandInAd& a) { return a.full_screen(); });
}

std::optional<double> AdScreen::covered_for() const {
    std::optional<double> longest;
    for (auto& a : showing_) {
        if (!a.full_screen()) continue;
        // One open-ended ad makes the whole answer none, so none alone does not mean the game is
        // uncovered.
        if (!a.length) return std::nullopt;
        // Up at 10.0 for 3.0 with the clock at 12.0 leaves 1.0; an overdue ad still listed counts
        // as 0.
        const double left = std::max(0.0, a.since + *a.length - engine_.time().real_time());
        longest = std::max(longest.value_or(0.0), left);
    }
    return longest;
}

void AdScreen::put_up(std::string network, AdFormat format, std::string unit, std::optional<double> length) {
    StandInAd ad{std::move(network), format, std::move(unit), engine_.time().real_time(), length};
    std::string line = ad.caption() + " on screen";
    if (length) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, " for %.1f s", *length);
        line += seconds;
    }
    engine_.log().info(line);
    ++shown_[static_cast<std::size_t>(ad.format)];
    showing_.push_back(std::move(ad));
}

void AdScreen::take_down(const std::string& network, AdFormat format, const std::string& unit) {
    // Equal entries can coexist; the oldest match goes first.
    auto it = std::find_if(showing_.begin(), showing_.end(), [&](const StandInAd& a) {
        return a.network == network && a.format == format && a.unit == unit;
    });
    if (it == showing_.end()) return;
    engine_.log().info(it->caption() + " taken down");
    showing_.erase(it);
}

}  // namespace plat::sdk
