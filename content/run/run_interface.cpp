// The interface the run reads and writes: the interface manager with the main
// menu, the heads-up display (cash, level name, tutorial hint and arrow, health
// bar, feedback badges) and the cash pickup's flying icons. The panels, buttons
// and cards are authored with the rest of the interface.
#include <string>

#include "content/run/animation_controllers.h"
#include "content/run/run_parts.h"
#include "content/templates/parts.h"
#include "gameplay/FeedbackHandler.h"
#include "interface/CurrencyCollector.h"
#include "interface/GameplayPanel.h"
#include "interface/UIManager.h"
#include "interface/UpgradeCards.h"
#include "platform/anim/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_group.h"

namespace content::run {

using namespace content::parts;
using plat::Engine;
using plat::Object;
using plat::Ref;

namespace {
Ref<plat::Text> text(Engine& e, Object& parent, const char* name, plat::Vec3 at, std::string initial = {}) {
    return Ref<plat::Text>(&node(e, parent, name, at).add<plat::Text>(std::move(initial)));
}
}  // namespace

void add_run_interface(Engine& e) {
    Object& canvas = e.create_object("Canvas");
    canvas.add<plat::Canvas>();
    Object& uiObject = node(e, canvas, "UIManager");
    auto& ui = uiObject.add<UIManager>();
    ui.fadeTimer = 1.0f;
    ui.cashWithInLevel = 5;
    ui.perLevelCash = 50;
    ui.good = "RatingGood";
    ui.avg = "RatingAverage";
    ui.bad = "RatingBad";

    Object& menu = node(e, uiObject, "MainMenu");
    menu.add<plat::WidgetGroup>();
    ui.mainMeun = menu.ref();
    ui.mainCash = text(e, menu, "mainCash", {0, 800, 0});
    ui.upgradeCards = Ref<UpgradeCards>(&menu.add<UpgradeCards>());

    // The heads-up display is active at load (its fade starts at 0) so that its
    // panel hears the level record arrive.
    Object& hud = node(e, uiObject, "GameplayPanel");
    hud.add<plat::WidgetGroup>().alpha = 0;
    auto& panel = hud.add<GameplayPanel>();
    ui.gameplayPanel = hud.ref();
    ui.levelCash = text(e, hud, "levelCash", {380, 880, 0});
    ui.levelName = text(e, hud, "levelName", {0, 880, 0});
    panel.TutorialText = node(e, hud, "TutorialText", {0, -300, 0}).ref();
    Object& arrow = node(e, hud, "TutorialArrow", {0, -500, 0});
    ui.tutorialArrow = Ref<plat::WidgetGroup>(&arrow.add<plat::WidgetGroup>());
    ui.tutorialArrow02 =
        Ref<plat::WidgetGroup>(&node(e, hud, "TutorialArrow02", {0, -500, 0}).add<plat::WidgetGroup>());

    // Health bar: the marker's grandparent is the whole bar, hidden at the finish.
    Object& bar = node(e, hud, "HealthBar", {-480, 0, 0});
    Object& track = node(e, bar, "Track");
    ui.fillImage = Ref<plat::Image>(&track.add<plat::Image>("HealthFill"));
    ui.fillRT = node(e, track, "Marker", {0, -250, 0}).ref();
    ui.statusInfo = text(e, bar, "Status", {0, 300, 0});

    // The win panel's counters and badge (the panel itself comes with the interface).
    Object& win = node(e, uiObject, "WinPanel", {}, false);
    ui.winCash = text(e, win, "winCash", {0, 200, 0});
    ui.status = Ref<plat::Image>(&node(e, win, "status", {0, 400, 0}).add<plat::Image>());
    Object& fail = node(e, uiObject, "FailPanel", {}, false);
    ui.loseCash = text(e, fail, "loseCash", {0, 200, 0});

    // Cash pickups fly from the middle of the screen to the level's counter.
    Object& collectorObject = node(e, hud, "CashCollector");
    auto& collector = collectorObject.add<CurrencyCollector>();
    collector.startingPoint = node(e, hud, "CashStart", {0, 0, 0}).ref();
    collector.endingPoint = node(e, hud, "CashIcon", {380, 880, 0}).ref();
    collector.poolContainer = node(e, collectorObject, "Pool").ref();
    collector.cash = Ref<plat::Animator>(&ui.levelCash->object().add<plat::Animator>(character_controller()));
    collector.currencyPfb = plat::Template{"CashIcon", [](Engine& en) -> Object& {
                                               Object& icon = en.create_object("CashIcon");
                                               icon.add<plat::Image>("CashIcon");
                                               return icon;
                                           }};
    collector.endingEase = plat::Ease(plat::EaseKind::InQuad);
    ui.gamePlaycash = Ref<CurrencyCollector>(&collector);

    // Feedback badges rise above the heroine's place on the screen.
    Object& badges = node(e, hud, "Feedback");
    auto& feedback = badges.add<FeedbackHandler>();
    feedback.startPosition = node(e, badges, "Start", {0, 200, 0}).ref();
    Object& end = node(e, badges, "End", {0, 420, 0});
    end.set_local_scale({1, 1, 1});
    feedback.endPosition = end.ref();
    feedback.timer = 0.6f;
    for (int i = 0; i < 4; ++i) {
        Object& slot = node(e, badges, "Badge " + std::to_string(i), {0, 200, 0}, false);
        feedback.feedbackHolders.push_back({slot.ref(), Ref<plat::Image>(&slot.add<plat::Image>()), false});
    }
    feedback.positiveSprites = {"Wow", "Great", "Lovely", "Perfect"};
    feedback.negativeSprites = {"Oops", "Ugh", "NoWay", "Yikes"};
}

}  // namespace content::run
