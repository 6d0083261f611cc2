/*
 * Builds the interface under one canvas and returns its manager. The order of the calls matters:
 * the main menu yields the preview texts that the run's display binds to, and the reward collector
 * follows the others because it reads references they fill in.
 */
#include "content/ui/ui_parts.h"
#include "interface/FeedbackSetting.h"
#include "interface/UIManager.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace content::ui {

UIManager& add_interface(plat::Engine& e) {
    plat::Object& canvas = e.create_object("Canvas");
    canvas.add<plat::Canvas>().reference_resolution = plat::Vec2{1080, 1920};
    plat::Object& root = e.create_object("UIManager", &canvas);
    auto& ui = root.add<UIManager>();
    ui.fadeTimer = 1.0f;
    ui.cashWithInLevel = 5;
    ui.perLevelCash = 50;
    ui.internetCheckTime = 2.0f;
    ui.good = "RatingGood";
    ui.avg = "RatingAverage";
    ui.bad = "RatingBad";
    ui.toggleOnSprite = "ToggleOn";
    ui.toggleOffSprite = "ToggleOff";
    // If the setting does not load, feedbackLink keeps the value it already had.
    if (auto feedback = LoadFeedbackSetting(e)) ui.feedbackLink = feedback->Link();

    const LevelPreview preview = add_main_menu(e, root, ui);
    add_hud(e, root, ui, preview);
    add_win_panel(e, root, ui);
    add_fail_panel(e, root, ui);
    add_settings_panel(e, root, ui);
    add_no_internet_panel(e, root, ui);
    add_overlays(e, root);
    add_reward_collector(e, root, ui);
    return ui;
}

}  // namespace content::ui
