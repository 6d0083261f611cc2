#pragma once
// The built-in player: it plays the game through what a person uses and nothing
// else. It presses the buttons on the screen (found by what they do), steers the
// heroine with the touch-drag component toward what it wants on the track ahead,
// and watches each level to the end to say what it came to.
//
// Where the game offers no way on (a panel without the button it needs), the
// player does nothing and says so: it never calls into the game to move it along.
#include <cstdint>
#include <optional>
#include <string>

#include "app/level_record.h"
#include "app/steering.h"
#include "platform/core/ref.h"

namespace plat {
class Engine;
class Object;
}  // namespace plat
class UIManager;

namespace app {

struct PlayerSettings {
    double skill = 0.85;
    std::uint64_t seed = 1;
};

class Player {
public:
    Player(plat::Engine& engine, PlayerSettings settings);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Looks at the screen and acts for the coming frame.
    void act();
    // After the frame: what it saw. A finished level is handed out once.
    void watch();
    std::optional<LevelRecord> take_finished();
    // Why the player can go no further; empty while it can.
    const std::string& stuck() const { return stuck_; }
    // The level being played, 1 for the first of this run; 0 before the first play.
    int levels_started() const { return started_; }

private:
    enum class Phase { Menu, Running, Ending, Panel };

    void press_play();
    void steer();
    void notice_level_end();
    void look_for_a_way_on();
    void finish_level();
    void get_stuck(std::string why);
    double since(double t) const;

    plat::Engine& engine_;
    PlayerSettings settings_;
    Steering steering_;
    Phase phase_ = Phase::Menu;
    plat::Ref<UIManager> scene_;  // the interface of the scene being played; a reload replaces it
    double phaseSince_ = 0;       // game time the phase began
    double quietSince_ = -1;      // game time the ending went still
    std::string panel_;           // the panel the level ended on ("win", "fail" or "")
    std::vector<Sight> track_;
    double lookedAt_ = -1;
    double levelStart_ = 0;
    int savedBefore_ = 0;
    int started_ = 0;
    int adsSubscribed_ = 0;
    LevelRecord current_;
    std::optional<LevelRecord> finished_;
    std::string stuck_;
};

}  // namespace app
