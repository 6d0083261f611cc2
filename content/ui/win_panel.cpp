// The win panel: the rating badge, the cash counter, the multiplier needle over
// its bands, the ad-reward button showing the multiplied reward, and the plain
// reward button, popped last. It never pauses the game: a paused panel would
// freeze the needle and the reward's flight.
#include "content/ui/button_names.h"
#include "content/ui/rewarded_ad_button.h"
#include "content/ui/ui_parts.h"
#include "content/ui/widgets.h"
#include "interface/PanelManager.h"
#include "interface/UIManager.h"
#include "interface/UIScalerHandler.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace content::ui {

namespace {
// Finds the UiRect on the widget's own object. It is there for images and buttons from the
// builders, since those start from rect; the panel's pop lists take rectangles, not widgets.
plat::Ref<plat::UiRect> rect_of(plat::Component& widget) {
    return plat::Ref<plat::UiRect>(widget.object().get<plat::UiRect>());
}

UIScalerHandler& needle(plat::Engine& e, plat::Object& body) {
    plat::Image& dial = image(e, body, "Multiplier", {0, 80}, {700, 260}, "MultiplierBands");
    auto& scaler = dial.object().add<UIScalerHandler>();
    // The needle turns about its foot, at the dial's bottom edge.
    plat::UiRect& pivot = rect(e, dial.object(), "NeedlePivot", {0, -110}, {10, 10});
    // The needle is 220 high and centred 110 above the pivot, so its foot (110 - 220 / 2 = 0) sits
    // exactly on the pivot. A change of height needs half that change in the offset, or the needle
    // no longer turns about its foot.
    image(e, pivot.object(), "Needle", {0, 110}, {16, 220}, "Needle");
    scaler.scalerPivot = plat::Ref<plat::UiRect>(&pivot);
    return scaler;
}
}  // namespace

// Builds the body's parts from top to bottom and hands the manager references to those it uses
// later. The pop lists come at the end because they refer to parts that must exist by then.
void add_win_panel(plat::Engine& e, plat::Object& root, UIManager& ui) {
    PanelManager& win = panel(e, root, "WinPanel", PanelType::Win);
    win.openDelay = 0.5f;
    // Zero switches the panel's pause off.
    win.pauseGameDelay = 0;
    plat::Object& body = body_of(win);
    text(e, body, "Title", {0, 560}, "LEVEL COMPLETE");
    plat::Image& badge = image(e, body, "status", {0, 400}, {420, 160}, "");
    ui.status = plat::Ref<plat::Image>(&badge);
    image(e, body, "CashIcon", {-80, 250}, {70, 70}, "CashIcon");
    ui.winCash = plat::Ref<plat::Text>(&text(e, body, "winCash", {40, 250}));

    // The needle's handler comes before the two buttons because their captions are stored in it as
    // they are made.
    UIScalerHandler& scaler = needle(e, body);
    ui.uiScalerHandler = plat::Ref<UIScalerHandler>(&scaler);
    plat::Button& byAd = button(e, body, buttons::AdCash, {0, -200}, {520, 140}, ui, "AdCash");
    rewarded_ad_button(e, byAd);
    scaler.btnCashValue = plat::Ref<plat::Text>(&caption(e, byAd, ""));
    plat::Button& plain = button(e, body, buttons::NoAdCash, {0, -400}, {360, 100}, ui, "NoAdCash");
    // The caption starts from perLevelCash as it stands while the panel is being built, so that
    // value has to be set on the manager beforehand.
    scaler.mainCashValue = plat::Ref<plat::Text>(&caption(e, plain, plat::float_text(ui.perLevelCash)));

    // The scaler sits on the dial image, so its rectangle is the dial's, and the needle pops along
    // with it as a child.
    win.sequentialPopupRTs = {rect_of(badge), rect_of(scaler), rect_of(byAd)};
    win.latePopObjRT = rect_of(plain);
    ui.WinPanel = plat::Ref<PanelManager>(&win);
}

void add_fail_panel(plat::Engine& e, plat::Object& root, UIManager& ui) {
    PanelManager& fail = panel(e, root, "FailPanel", PanelType::Fail);
    fail.openDelay = 0.5f;
    fail.pauseGameDelay = 0;
    plat::Object& body = body_of(fail);
    text(e, body, "Title", {0, 560}, "LEVEL FAILED");
    image(e, body, "CashIcon", {-80, 250}, {70, 70}, "CashIcon");
    ui.loseCash = plat::Ref<plat::Text>(&text(e, body, "loseCash", {40, 250}));
    // Name, handler and caption differ here: the Revive button calls ResumeLevel, and the player
    // reads SKIP LEVEL.
    plat::Button& revive = button(e, body, buttons::Revive, {0, -100}, {520, 140}, ui, "ResumeLevel");
    rewarded_ad_button(e, revive);
    caption(e, revive, "SKIP LEVEL");
    plat::Button& replay = button(e, body, buttons::Replay, {0, -320}, {360, 100}, ui, "ReplayLevel");
    caption(e, replay, "TRY AGAIN");

    fail.sequentialPopupRTs = {rect_of(revive)};
    fail.latePopObjRT = rect_of(replay);
    // Set for this panel only; the win panel keeps PanelManager's own value for the late pop.
    fail.latePopTime = 1.5f;
    ui.FailPanel = plat::Ref<PanelManager>(&fail);
}

}  // namespace content::ui
