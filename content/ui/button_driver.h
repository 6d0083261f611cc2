#pragma once
// Presses the interface's buttons without a touch screen, the way a player would:
// a button is pressed only while it is shown (active, not shrunk to nothing, not
// faded out) and interactable. The headless player and the tests use it to go
// from level to level: play on the main menu, a reward on the win panel, a
// revive or a replay on the fail panel. Buttons go by their stable names
// (content/ui/button_names.h); what is on screen is read from the panels.
#include <string>
#include <string_view>

#include "platform/core/ref.h"

namespace plat {
class Button;
class Engine;
class Object;
}  // namespace plat
class PanelManager;

namespace content::ui {

enum class Screen {
    None,        // no interface in the scene (between scenes)
    Loading,     // the main menu is up but the level is still being built
    MainMenu,    // the play button can start the level
    Run,         // the level is being played, the ending included
    WinPanel,    // the reward can be taken
    FailPanel,   // the level can be skipped or played again
    Settings,    // the settings panel is open
    NoInternet,  // the game waits for the connection
};
const char* screen_name(Screen s);

// Seen by a player: active, every scale on the way up non-zero, not faded out.
bool shown(const plat::Object& o);

class ButtonDriver {
public:
    // How to leave the panels. An ad button that was pressed but did not pay
    // (no ad, or the ad declined) leaves its panel open: the driver then takes
    // the plain way out.
    struct Choices {
        bool rewardByAd = false;  // the multiplied reward instead of the plain one
        bool reviveByAd = true;   // skip a failed level by ad instead of replaying it
    };

    // Game seconds a scene's level takes to build after the scene is loaded.
    static constexpr double kLevelBuildSeconds = 2.0;

    explicit ButtonDriver(plat::Engine& engine) : engine_(engine) {}

    // The current scene's level is built and no loading screen covers it.
    static bool level_built(plat::Engine& engine);

    Screen screen() const;
    // The named button in the scene now, shown or not; null when there is none.
    plat::Button* find(std::string_view name) const;
    // Whether a player could press the named button now.
    bool pressable(std::string_view name) const;
    // Presses it when it is pressable; false, and nothing happens, otherwise.
    bool press(std::string_view name);

    // Presses the one button that moves the game on from the screen it is on and
    // returns its name; empty when there is nothing to press yet (a panel still
    // popping, a reward in flight, an ad showing, the run itself). An ad button is
    // tried once per panel.
    std::string advance(const Choices& choices);

private:
    std::string advance_panel(PanelManager& panel, bool busy, const char* byAd, const char* plain, bool wantAd);

    plat::Engine& engine_;
    plat::Ref<PanelManager> panel_;  // the panel the presses below were made on
    bool adTried_ = false;
};

}  // namespace content::ui
