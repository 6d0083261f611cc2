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

    ui.mainCash = plat::Ref<plat::Text>(&cash_counter(e, menu, "CashIcon", "mainCash"));
    plat::Object& next = rect(e, menu, "NextLevel", {0, 640}, {600, 200}).object();
    text(e, next, "LevelCaption", {-50, 50}, "LEVEL", 56);
    LevelPreview preview{&text(e, next, "LevelNo2", {90, 50}, {}, 56), &text(e, next, "LevelName2", {0, -40}, {}, 44)};
    plat::Button& play = button(e, menu, buttons::Play, {0, -200}, {1080, 900}, ui, "PlayFadeInOut");
    // The tap area is invisible: only its caption shows, over the track between
    // the level's name and the heroine, who stands clear of it and of the cards.
    play.object().get<plat::Image>()->set_color({1, 1, 1, 0});
    caption(e, play, "TAP TO PLAY", {0, 330}, 52);
    plat::Button& settings = button(e, menu, buttons::OpenSettings, {-440, kTopRow}, {110, 110}, ui, "OpenSettingPanel",
                                    {}, sprites::IconButton);
    button_icon(e, settings, "Gear", sprites::Gear, {}, 76);
    ui.upgradeCards = plat::Ref<UpgradeCards>(&add_upgrade_cards(e, menu));
    return preview;
}

}  // namespace content::ui
