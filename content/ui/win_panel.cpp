// The win panel: the rating badge, the cash counter, the multiplier needle over
// its gauge, the ad-reward button showing the multiplied reward, and the plain
// reward button, popped last. It never pauses the game: a paused panel would
// freeze the needle and the reward's flight.
#include <cmath>
#include <string>

#include "content/ui/button_names.h"
#include "content/ui/rewarded_ad_button.h"
#include "content/ui/sprites.h"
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

// The gauge under the needle: a ring of coloured bands about the needle's foot,
// each a sector of one rectangle standing on the foot, marked with the
// multiplier that stopping the needle in it gives.
constexpr float kRadius = 250, kMarks = 300;

plat::Vec2 on_arc(float radius, float degrees) {
    const float a = degrees * plat::kDeg2Rad;
    return {-radius * std::sin(a), radius * std::cos(a)};
}

void gauge(plat::Engine& e, plat::Object& parent, plat::Vec2 foot) {
    plat::Object& bands = rect(e, parent, "Bands", foot, {2 * kMarks, kMarks}).object();
    for (const sprites::GaugeBand& b : sprites::kGaugeBands) {
        plat::Object& band = rect(e, bands, std::string("Band ") + b.mark, {}, {2 * kMarks, kMarks}).object();
        image(e, band, "Sector", {0, kRadius / 2}, {2 * kRadius, kRadius}, b.sprite).raycast_target = false;
        text(e, band, "Mark", on_arc(kMarks, (b.from + b.to) / 2), b.mark, 40).raycast_target = false;
    }
}

UIScalerHandler& needle(plat::Engine& e, plat::Object& body) {
    plat::UiRect& dial = rect(e, body, "Multiplier", {0, 40}, {700, 380});
    auto& scaler = dial.object().add<UIScalerHandler>();
    // The needle turns about its foot, at the dial's bottom.
    constexpr plat::Vec2 kFoot{0, -150};
    gauge(e, dial.object(), kFoot);
    plat::UiRect& pivot = rect(e, dial.object(), "NeedlePivot", kFoot, {10, 10});
    image(e, pivot.object(), "Needle", {0, 115}, {20, 230}, sprites::Needle).raycast_target = false;
    image(e, dial.object(), "Hub", kFoot, {48, 48}, sprites::GaugeHub).raycast_target = false;
    scaler.scalerPivot = plat::Ref<plat::UiRect>(&pivot);
    return scaler;
}

// The reward a button pays, beside a coin.
plat::Text& amount(plat::Engine& e, plat::Button& b, std::string initial, float x, float coin_x, float size) {
    plat::Text& t = caption(e, b, std::move(initial), {x, 0}, size);
    button_icon(e, b, "Coin", sprites::Coin, {coin_x, 0}, size * 1.25f);
    return t;
}
}  // namespace

void add_win_panel(plat::Engine& e, plat::Object& root, UIManager& ui) {
    PanelManager& win = panel(e, root, "WinPanel", PanelType::Win);
    win.openDelay = 0.5f;
    win.pauseGameDelay = 0;
    plat::Object& body = body_of(win);
    text(e, body, "Title", {0, 545}, "LEVEL COMPLETE", 64);
    plat::Image& badge = image(e, body, "status", {0, 395}, {420, 150}, "");
    ui.status = plat::Ref<plat::Image>(&badge);
    image(e, body, "CashIcon", {-60, 258}, {64, 64}, sprites::Coin);
    ui.winCash = plat::Ref<plat::Text>(&text(e, body, "winCash", {40, 258}, {}, 48));

    UIScalerHandler& scaler = needle(e, body);
    ui.uiScalerHandler = plat::Ref<UIScalerHandler>(&scaler);
    plat::Button& byAd = button(e, body, buttons::AdCash, {0, -290}, {560, 150}, ui, "AdCash");
    rewarded_ad_button(e, byAd);
    scaler.btnCashValue = plat::Ref<plat::Text>(&amount(e, byAd, "", 0, 150, 56));
    plat::Button& plain =
        button(e, body, buttons::NoAdCash, {0, -470}, {360, 100}, ui, "NoAdCash", {}, sprites::ButtonSecondary);
    scaler.mainCashValue = plat::Ref<plat::Text>(&amount(e, plain, plat::float_text(ui.perLevelCash), -20, 60, 44));

    win.sequentialPopupRTs = {rect_of(badge), rect_of(scaler), rect_of(byAd)};
    win.latePopObjRT = rect_of(plain);
    ui.WinPanel = plat::Ref<PanelManager>(&win);
}

void add_fail_panel(plat::Engine& e, plat::Object& root, UIManager& ui) {
    PanelManager& fail = panel(e, root, "FailPanel", PanelType::Fail, sprites::FailPanel);
    fail.openDelay = 0.5f;
    fail.pauseGameDelay = 0;
    plat::Object& body = body_of(fail);
    text(e, body, "Title", {0, 545}, "LEVEL FAILED", 64);
    image(e, body, "CashIcon", {-60, 258}, {64, 64}, sprites::Coin);
    ui.loseCash = plat::Ref<plat::Text>(&text(e, body, "loseCash", {40, 258}, {}, 48));
    plat::Button& revive =
        button(e, body, buttons::Revive, {0, -100}, {560, 150}, ui, "ResumeLevel", {}, sprites::ButtonGood);
    rewarded_ad_button(e, revive);
    caption(e, revive, "SKIP LEVEL", {30, 0}, 48);
    plat::Button& replay =
        button(e, body, buttons::Replay, {0, -320}, {380, 100}, ui, "ReplayLevel", {}, sprites::ButtonSecondary);
    caption(e, replay, "TRY AGAIN");

    fail.sequentialPopupRTs = {rect_of(revive)};
    fail.latePopObjRT = rect_of(replay);
    fail.latePopTime = 1.5f;
    ui.FailPanel = plat::Ref<PanelManager>(&fail);
}

}  // namespace content::ui
