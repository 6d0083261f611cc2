/*
 * Works out from the live panels which screen the player faces, then presses the one button that
 * leaves it. Each press goes through the same visibility and interactability test, so a call made
 * too early does nothing and can simply be repeated. Between calls the driver remembers the panel
 * it last handled and whether that panel's ad button was pressed.
 */
#include "content/ui/button_driver.h"

#include "content/ui/button_names.h"
#include "interface/PanelManager.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/MrecLoadingScreen.h"
#include "monetisation/SplashScreenManager.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_group.h"

namespace content::ui {

namespace {

bool open(const plat::Ref<PanelManager>& p) { return p && p->isActive; }

}  // namespace

bool shown(const plat::Object& o) {
    if (!o.active_in_hierarchy()) return false;
    // Starts at the object itself and climbs to the root, because a flattened parent hides its
    // children: a button at scale 1 under a panel at (0, 1) is not shown. The z scale is not
    // tested.
    for (const plat::Object* p = &o; p; p = p->parent()) {
        plat::Vec3 s = p->local_scale();
        if (s.x == 0 || s.y == 0) return false;
    }
    return plat::group_alpha(o) > 0;
}

const char* screen_name(Screen s) {
    switch (s) {
        case Screen::None: return "none";
        case Screen::Loading: return "loading";
        case Screen::MainMenu: return "main menu";
        case Screen::Run: return "run";
        case Screen::WinPanel: return "win panel";
        case Screen::FailPanel: return "fail panel";
        case Screen::Settings: return "settings";
        case Screen::NoInternet: return "no internet";
    }
    return "?";
}

// The first match wins, so the order is a priority: with both the no-internet and win panels up,
// the answer is NoInternet. Run is what remains when no panel or menu is up.
Screen ButtonDriver::screen() const {
    UIManager* ui = UIManager::Instance().get();
    if (!ui) return Screen::None;
    if (ui->noInternetPanel && ui->noInternetPanel->active_in_hierarchy()) return Screen::NoInternet;
    if (open(ui->WinPanel)) return Screen::WinPanel;
    if (open(ui->FailPanel)) return Screen::FailPanel;
    if (open(ui->settings)) return Screen::Settings;
    if (ui->mainMeun && ui->mainMeun->active_in_hierarchy())
        return level_built(engine_) ? Screen::MainMenu : Screen::Loading;
    return Screen::Run;
}

bool ButtonDriver::level_built(plat::Engine& engine) {
    if (SplashScreenManager::isLoading || MrecLoadingScreen::isLoading) return false;
    auto levels = KZ::Hypercasual::LevelGenerator::LevelManagement::Instance();
    // The level manager keeps its flag from the first scene on: each scene's build
    // is done kLevelBuildSeconds of game time after that scene was loaded.
    return levels && levels->levelCurrent && levels->sceneLoaded &&
           engine.time().time_since_scene_load() >= kLevelBuildSeconds;
}

// Null covers both a missing object and an object that has no Button.
plat::Button* ButtonDriver::find(std::string_view name) const {
    plat::Object* o = engine_.find_by_name(name);
    return o ? o->get<plat::Button>() : nullptr;
}

bool ButtonDriver::pressable(std::string_view name) const {
    plat::Button* b = find(name);
    return b && shown(b->object()) && b->is_interactable();
}

bool ButtonDriver::press(std::string_view name) {
    if (!pressable(name)) return false;
    find(name)->click();
    return true;
}

// `busy`: a press on this panel is still being acted on (an ad showing, a reward
// flying, a reload coming); nothing more is pressed until it is over.
std::string ButtonDriver::advance_panel(PanelManager& panel, bool busy, const char* byAd, const char* plain,
                                        bool wantAd) {
    // The ad flag belongs to one panel object, so going from the win panel to the fail panel
    // allows a new ad attempt.
    if (!(panel_ == &panel)) {
        panel_ = plat::Ref<PanelManager>(&panel);
        adTried_ = false;
    }
    if (busy) return {};
    // An ad that did not pay leaves the panel as it was: the plain way out remains.
    const char* pick = wantAd && !adTried_ ? byAd : plain;
    // Returning before the flag is set means a button that is not pressable yet does not use up
    // the ad attempt.
    if (!press(pick)) return {};
    if (pick == byAd) adTried_ = true;
    return pick;
}

std::string ButtonDriver::advance(const Choices& choices) {
    UIManager* ui = UIManager::Instance().get();
    switch (screen()) {
        case Screen::MainMenu: return press(buttons::Play) ? buttons::Play : "";
        case Screen::WinPanel:
            // screen() reports WinPanel only with a non-null manager and panel, so neither is
            // checked again.
            return advance_panel(*ui->WinPanel, ui->adCashCollectBtnPressed || ui->noAdCashCollectBtnPressed,
                                 buttons::AdCash, buttons::NoAdCash, choices.rewardByAd);
        case Screen::FailPanel:
            return advance_panel(*ui->FailPanel, ui->resumeLevel || ui->restartLevel, buttons::Revive, buttons::Replay,
                                 choices.reviveByAd);
        case Screen::Settings: return press(buttons::CloseSettings) ? buttons::CloseSettings : "";
        default: return {};
    }
}

}  // namespace content::ui
