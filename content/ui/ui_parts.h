#pragma once
// The game scene's interface: one canvas holding the interface manager with the
// main menu and its upgrade cards, the heads-up display, the win, fail, settings
// and no-internet panels, the development overlays, and the win reward's
// collector. The parts are built in this order, which is also drawing order.
namespace plat {
class Engine;
class Object;
class Text;
}  // namespace plat
class UIManager;
class UpgradeCards;

namespace content::ui {

// Everything, in creation order. The run's parts must come after it: they
// subscribe to the manager's level start when enabled.
UIManager& add_interface(plat::Engine& e);

// The main menu names the level about to be played; the heads-up display's panel
// fills these texts along with its own, so that each screen shows the name once.
struct LevelPreview {
    plat::Text* number = nullptr;
    plat::Text* name = nullptr;
};
LevelPreview add_main_menu(plat::Engine& e, plat::Object& root, UIManager& ui);
UpgradeCards& add_upgrade_cards(plat::Engine& e, plat::Object& menu);
void add_hud(plat::Engine& e, plat::Object& root, UIManager& ui, const LevelPreview& preview);
void add_win_panel(plat::Engine& e, plat::Object& root, UIManager& ui);
void add_fail_panel(plat::Engine& e, plat::Object& root, UIManager& ui);
void add_settings_panel(plat::Engine& e, plat::Object& root, UIManager& ui);
void add_no_internet_panel(plat::Engine& e, plat::Object& root, UIManager& ui);
// The frame-rate and memory overlays, present in the authoring build only.
void add_overlays(plat::Engine& e, plat::Object& root);
// Created last of all collectors, so that it is the one every flight starts from.
void add_reward_collector(plat::Engine& e, plat::Object& root, UIManager& ui);

}  // namespace content::ui
