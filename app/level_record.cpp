/*
 * Reads a finished level's figures from the game's own rule and ad screen.
 */
#include "app/level_record.h"

#include "framework/Data/HealthRule.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_screen.h"

namespace app {

const char* band_name(float health) {
    static const char* kNames[] = {"bad", "average", "good"};
    // The band is used directly as an index, so it must be 0 to 2, in the order of kNames.
    return kNames[KZ::Hypercasual::Data::Health::Band(health)];
}

// These are running totals: subtract an earlier snapshot to get one level's ads.
AdsSeen ads_seen_so_far(plat::Engine& engine) {
    using plat::sdk::AdFormat;
    const auto& screen = engine.service<plat::sdk::AdScreen>();
    return {.appOpen = screen.times_shown(AdFormat::AppOpen),
            .banner = screen.times_shown(AdFormat::Banner),
            .mrec = screen.times_shown(AdFormat::Mrec),
            .interstitial = screen.times_shown(AdFormat::Interstitial),
            .rewarded = screen.times_shown(AdFormat::Rewarded)};
}

}  // namespace app
