#pragma once
// A headless, scripted play of the Dating level: the heroine is steered through
// chosen gates, and what happens is printed as it happens (the lane of each gate
// row, health after each gate, her look whenever a gate changes it, cash picked
// up, the banking at the finish line, the walk into the ending set with its zoom
// camera, and the panel). Used by the player and by tests.
#include <iosfwd>
#include <string>
#include <vector>

namespace plat {
class Engine;
}

namespace content {

struct DatingRunScript {
    // One letter per row of paired gates, in track order: 'G' takes the good gate,
    // 'B' the bad one. Rows beyond the string take the good gate; a string longer
    // than the level's rows is refused before the run starts.
    std::string choices = "GGBGGBG";
    double fps = 60;
    double maxSeconds = 120;  // of game time, a guard against a run that never ends
};

struct DatingRunReport {
    struct Gate {
        std::string name;     // as the game names it ("GoodDatingDress")
        std::string caption;  // what it says on the track and in the story ("Date Dress")
        float z = 0;
        float healthBefore = 0, healthAfter = 0;
        std::string look;  // the heroine's look right after the gate
    };
    std::vector<float> path;  // the lane (x) steered to for each gate row
    std::vector<Gate> gates;  // every gate or obstacle taken, in order
    int cashPickups = 0;
    int levelCashBanked = 0;
    int counterBefore = 0, counterAfter = 0;
    float healthAtFinish = 0;
    std::vector<std::string> looks;  // every look printed, the starting one first
    int finalSpot = -1;              // the floor number whose spot she walked to
    // The Dating zoom camera came on, with the count of steps taken by then, and
    // whether before she stood on her spot.
    bool zoomed = false;
    int zoomStepCount = -1;
    bool zoomBeforeArrival = false;
    bool reachedSpot = false;
    std::string panel;  // "win", "fail" or "" when none opened
    int rowCount = -1;  // rows of paired gates in the level; -1 when it did not load
};

// Plays the Dating level on `engine`, which has the game installed
// (content::install) and has not been booted yet.
DatingRunReport scripted_dating_run(plat::Engine& engine, std::ostream& out, const DatingRunScript& script = {});

}  // namespace content
