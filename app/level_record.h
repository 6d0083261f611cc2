#pragma once
// What one level came to, as the player saw it: the line it prints per level.
#include <cstdint>
#include <string>

namespace plat {
class Engine;
}

namespace app {

// Ads that came up on screen, by format.
struct AdsSeen {
    int appOpen = 0;
    int banner = 0;
    int mrec = 0;
    int interstitial = 0;
    int rewarded = 0;

    int total() const { return appOpen + banner + mrec + interstitial + rewarded; }
    AdsSeen operator-(const AdsSeen& o) const {
        return {appOpen - o.appOpen, banner - o.banner, mrec - o.mrec, interstitial - o.interstitial,
                rewarded - o.rewarded};
    }
    AdsSeen& operator+=(const AdsSeen& o) {
        appOpen += o.appOpen;
        banner += o.banner;
        mrec += o.mrec;
        interstitial += o.interstitial;
        rewarded += o.rewarded;
        return *this;
    }
    bool operator==(const AdsSeen&) const = default;
};

// Every ad that has come up on the engine's screen since launch.
AdsSeen ads_seen_so_far(plat::Engine& engine);

struct LevelRecord {
    int counter = 0;            // the level counter when the level started
    int stage = 0;              // the stage number, 1 to the number of level records
    std::string stageType;      // Dating, Wedding ...
    std::string result;         // "won", "failed" (and played again) or "skipped" (by an ad after failing)
    float health = 0;           // when the level was over
    int cash = 0;               // cash picked up on the track
    int reward = 0;             // paid by the win panel
    int savedCash = 0;          // saved cash once the level was over
    bool saveFailed = false;    // the game could not save its last write: savedCash is not on disk
    AdsSeen ads;                // since the level before it ended (the first: since launch), its panel's too
    int cardsBought = 0;        // upgrade cards bought on the main menu before it
    int choices = 0;            // rows of gates where the player chose
    int slips = 0;              // decisions it did not carry out as meant
    double gameSeconds = 0;     // from the play button to the end of the level
    std::int64_t endFrame = 0;  // its last frame (the next scene's first) as the service journal counts frames
};

// "bad", "average" or "good": the health band the game judges this health by.
const char* band_name(float health);

}  // namespace app
