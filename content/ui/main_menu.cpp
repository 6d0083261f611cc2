// The main menu: the saved cash, the level about to be played, the play button
// (a tap anywhere below the cards), the settings button and the upgrade cards.
#include "content/ui/button_names.h"
#include "content/ui/ui_parts.h"
#include "content/ui/widgets.h"
#include "interface/UIManager.h"
#include "interface/UpgradeCards.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_group.h"

namespace content::ui {

LevelPreview add_main_menu(plat::Engine& e, plat::Object& root, UIManager& ui) {
    plat::Object& menu = rect(e, root, "MainMenu", {}, {1080, 1920}).object();
    menu.add<plat::WidgetGroup>();
    ui.mainMeun = menu.ref();

    image(e, menu, "CashIcon", {300, 860}, {70, 70}, "CashIcon");
    ui.mainCash = plat::Ref<plat::Text>(&text(e, menu, "mainCash", {420, 860}));
    plat::Object& next = rect(e, menu, "NextLevel", {0, 600}, {600, 200}).object();
    text(e, next, "LevelCaption", {-60, 50}, "LEVEL");
    LevelPreview preview{&text(e, next, "LevelNo2", {45, 50}), &text(e, next, "LevelName2", {0, -40})};
    plat::Button& play = button(e, menu, buttons::Play, {0, -200}, {1080, 900}, ui, "PlayFadeInOut");
    // The tap area is invisible: only its caption shows, over the track.
    play.object().get<plat::Image>()->set_color({1, 1, 1, 0});
    caption(e, play, "TAP TO PLAY");
    button(e, menu, buttons::OpenSettings, {-440, 860}, {110, 110}, ui, "OpenSettingPanel");
    ui.upgradeCards = plat::Ref<UpgradeCards>(&add_upgrade_cards(e, menu));
    return preview;
}

}  // namespace content::ui
