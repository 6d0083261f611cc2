#pragma once
// What one level came to, as the player saw it: the line it prints per level.
#include <string>

namespace app {

struct LevelRecord {
    int counter = 0;          // the level counter when the level started
    int stage = 0;            // the stage number, 1 to the number of level records
    std::string stageType;    // Dating, Wedding ...
    std::string result;       // "won", "failed" (and played again) or "skipped" (by an ad after failing)
    float health = 0;         // when the level was over
    int cash = 0;             // cash picked up on the track
    int reward = 0;           // paid by the win panel
    int savedCash = 0;        // saved cash once the level was over
    bool saveFailed = false;  // the game could not save its last write: savedCash is not on disk
    int ads = 0;              // ads shown during the level
    int cardsBought = 0;      // upgrade cards bought on the main menu before it
    int choices = 0;          // rows of gates where the player chose
    int slips = 0;            // decisions it did not carry out as meant
    double gameSeconds = 0;   // from the play button to the end of the level
};

// "bad", "average" or "good": the health band the game judges this health by.
const char* band_name(float health);

}  // namespace app
