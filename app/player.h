#pragma once
// The built-in player: it plays the game through what a person uses and nothing
// else. It presses the interface's buttons (through its button driver, which
// presses only what is on screen), steers the heroine with the touch-drag
// component toward what it wants on the track ahead, and watches each level to
// its end to say what it came to.
//
// Where the game offers no way on (a screen without the button it needs), the
// player does nothing and says so: it never calls into the game to move it along.
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "app/level_record.h"
#include "app/steering.h"
#include "content/ui/button_driver.h"
#include "platform/core/ref.h"

namespace plat {
class Engine;
}  // namespace plat
class UIManager;

namespace app {

struct PlayerSettings {
    double skill = 0.75;    // see SteeringSettings
    double adTaste = 0.5;   // the chance of going for an ad gate, an ad reward or a revive by ad
    bool buysCards = true;  // buys an upgrade card on the main menu when the saved cash pays for one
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
    // Levels started in this run (the one being played among them).
    int levels_started() const { return started_; }

private:
    enum class Phase { Menu, Running, Ending, Panel };

    void on_menu();
    // Presses one of the named buttons that is on show, picked by the seed.
    bool press_one_of(std::span<const char* const> names);
    void start_level();
    void steer();
    void on_panel();
    void finish_level();
    void get_stuck(std::string why);
    void enter(Phase p);
    double waited() const;  // real seconds in the current phase
    bool draw(double chance);

    plat::Engine& engine_;
    PlayerSettings settings_;
    Steering steering_;
    content::ui::ButtonDriver buttons_;
    std::mt19937_64 rng_;
    Phase phase_ = Phase::Menu;
    plat::Ref<UIManager> scene_;  // the interface of the scene being played; a reload replaces it
    double phaseSince_ = 0;       // real time the phase began
    bool shopped_ = false;        // the upgrade cards were looked at on this main menu
    int cardLevels_ = 0;          // the upgrade cards' levels when the last level started
    double pressAfter_ = 0;       // real seconds to wait on a panel: where the needle is stopped
    content::ui::ButtonDriver::Choices choices_;
    TrackView view_;
    double lookedAt_ = -1;
    double levelStart_ = 0;
    int savedBefore_ = 0;
    int started_ = 0;
    AdsSeen adsAtLastEnd_;
    LevelRecord current_;
    std::optional<LevelRecord> finished_;
    std::string stuck_;
};

}  // namespace app
