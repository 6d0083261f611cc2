// The heads-up display of the run: level number, name and progress, the level's
// cash, the tutorial hint and arrow, the health bar, the feedback badges and the
// pickups' flying icons. It is active at load, faded out, so that its panel hears
// the level record arrive; the play button fades it in.
#include <string>

#include "content/ui/bar_fill.h"
#include "content/ui/counter_animation.h"
#include "content/ui/sprites.h"
#include "content/ui/ui_parts.h"
#include "content/ui/widgets.h"
#include "gameplay/FeedbackHandler.h"
#include "gameplay/FinishHandler.h"
#include "gameplay/MovementController.h"
#include "interface/CurrencyCollector.h"
#include "interface/GameplayPanel.h"
#include "interface/HealthBar.h"
#include "interface/UIManager.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_group.h"

namespace content::ui {

namespace {

constexpr float kBarX = -60;    // the progress bar leaves the right end to the cash counter
constexpr float kTravel = 470;  // how far the progress bar's moving part slides

plat::Template cash_icon() {
    return plat::Template{"CashIcon", [](plat::Engine& e) -> plat::Object& {
                              plat::Object& icon = e.create_object("CashIcon");
                              icon.add<plat::UiRect>().set_size_delta({70, 70});
                              icon.add<plat::Image>(sprites::Coin).raycast_target = false;
                              return icon;
                          }};
}

// The top bar: the level's progress on a rounded track, its fill inside it, with
// this level's number at the start and the next one's at the end, the level's
// name under it. The cash counter sits at the right.
void progress(plat::Engine& e, plat::Object& hud, GameplayPanel& panel, UIManager& ui, const LevelPreview& preview) {
    plat::Object& top = rect(e, hud, "LevelProgress", {kBarX, kTopRow}, {680, 90}).object();
    image(e, top, "Track", {}, {510, 50}, sprites::BarTrack);
    plat::Image& fill = image(e, top, "Fill", {}, {kTravel, 30}, sprites::ProgressFill);
    fill.set_fill_amount(0);
    // The part GameplayPanel slides; it draws nothing itself.
    plat::UiRect& slider = rect(e, top, "Progression", {-kTravel, 0}, {kTravel, 30});
    panel.LevelProgression = plat::Ref<plat::UiRect>(&slider);
    auto& drawn = top.add<SlidingBarFill>();
    drawn.slider = panel.LevelProgression;
    drawn.fill = plat::Ref<plat::Image>(&fill);
    drawn.travel = kTravel;

    constexpr float kEnd = kTravel / 2 + 45;
    image(e, top, "StartDisc", {-kEnd, 0}, {84, 84}, sprites::LevelDisc);
    panel.LevelNo = plat::Ref<plat::Text>(&text(e, top, "LevelNo", {-kEnd, 0}, {}, 40));
    image(e, top, "EndDisc", {kEnd, 0}, {84, 84}, sprites::NextLevelDisc);
    top.add<NextLevelNumber>().number = plat::Ref<plat::Text>(&text(e, top, "NextLevelNo", {kEnd, 0}, {}, 40));

    plat::Text& name = text(e, hud, "LevelName", {kBarX, kTopRow - 85}, {}, 40);
    panel.LevelName = plat::Ref<plat::Text>(&name);
    ui.levelName = plat::Ref<plat::Text>(&name);
    // The second pair is the main menu's: the run's display shows each once.
    panel.LevelNo2 = plat::Ref<plat::Text>(preview.number);
    panel.LevelName2 = plat::Ref<plat::Text>(preview.name);
    panel.playerSource = []() -> plat::Object* {
        auto runner = MovementController::Instance();
        return runner ? &runner->object() : nullptr;
    };
    panel.finishPointSource = []() -> plat::Object* {
        auto finish = FinishHandler::Instance();
        return finish ? finish->EndPoint.get() : nullptr;
    };
}

// Down the left edge: the health bar, filling from the bottom in its status
// colour, with the heart at its top.
void health_bar(plat::Engine& e, plat::Object& hud, UIManager& ui) {
    // The marker's grandparent is the whole bar, hidden at the finish.
    plat::Object& bar = rect(e, hud, "HealthBar", {-470, 40}, {90, 660}).object();
    image(e, bar, "Frame", {0, -20}, {60, 570}, sprites::BarTrack);
    plat::Object& track = rect(e, bar, "Track", {0, -20}, {36, 530}).object();
    plat::Image& fill = track.add<plat::Image>(sprites::HealthFill);
    ui.fillImage = plat::Ref<plat::Image>(&fill);
    ui.fillRT = rect(e, track, "Marker", {0, -250}, {60, 20}).object().ref();
    image(e, bar, "Heart", {0, 290}, {84, 84}, sprites::Heart);
    ui.statusInfo = plat::Ref<plat::Text>(&text(e, bar, "Status", {0, 290}));
    ui.healthBar = plat::Ref<HealthBar>(&bar.add<HealthBar>());
    auto& tint = bar.add<StatusColourFill>();
    tint.status = plat::Ref<plat::Graphic>(ui.statusInfo.get());
    tint.fill = ui.fillImage;
}

void pickup_collector(plat::Engine& e, plat::Object& hud, UIManager& ui) {
    plat::Object& o = rect(e, hud, "CashCollector", {}, {1080, 1920}).object();
    auto& collector = o.add<CurrencyCollector>();
    collector.startingPoint = plat::Ref<plat::UiRect>(&rect(e, hud, "CashStart", {0, 0}, {10, 10}));
    collector.endingPoint = plat::Ref<plat::UiRect>(&rect(e, hud, "CashTarget", kCoinAt, {64, 64}));
    collector.poolContainer = rect(e, o, "Pool", {}, {1080, 1920}).object().ref();
    collector.currencyPfb = cash_icon();
    collector.cash = plat::Ref<plat::Animator>(&ui.levelCash->object().add<plat::Animator>(cash_counter_controller()));
    collector.endingEase = plat::Ease(plat::EaseKind::InQuad);
    ui.gamePlaycash = plat::Ref<CurrencyCollector>(&collector);
}

void feedback_badges(plat::Engine& e, plat::Object& hud) {
    // Feedback badges rise above the heroine's place on the screen.
    plat::Object& badges = rect(e, hud, "Feedback", {}, {1080, 1920}).object();
    auto& feedback = badges.add<FeedbackHandler>();
    // Start and End are empty rects that serve as position markers; the path between them is 220
    // units, from y = 200 to y = 420.
    feedback.startPosition = rect(e, badges, "Start", {0, 200}).object().ref();
    feedback.endPosition = rect(e, badges, "End", {0, 420}).object().ref();
    feedback.timer = 0.6f;
    // The badge slots are created up front and left inactive, each at the Start position. They get
    // no sprite name here; the names are in the two lists below.
    for (int i = 0; i < 4; ++i) {
        plat::Image& slot = image(e, badges, "Badge " + std::to_string(i), {0, 200}, {300, 100}, "");
        slot.object().set_active(false);
        feedback.feedbackHolders.push_back({slot.object().ref(), plat::Ref<plat::Image>(&slot), false});
    }
    feedback.positiveSprites = {"Wow", "Great", "Lovely", "Perfect"};
    feedback.negativeSprites = {"Oops", "Ugh", "NoWay", "Yikes"};
}

}  // namespace

void add_hud(plat::Engine& e, plat::Object& root, UIManager& ui, const LevelPreview& preview) {
    plat::Object& hud = rect(e, root, "GameplayPanel", {}, {1080, 1920}).object();
    hud.add<plat::WidgetGroup>().alpha = 0;
    auto& panel = hud.add<GameplayPanel>();
    ui.gameplayPanel = hud.ref();
    ui.levelCash = plat::Ref<plat::Text>(&cash_counter(e, hud, "CashIcon", "levelCash"));
    progress(e, hud, panel, ui, preview);
    // The first level's hint, under the heroine: the hand on the track of its
    // swipe. The hand rides on the arrow's group, so that it goes when the
    // first steering fades the arrow (nothing else shows or hides it).
    panel.TutorialText = text(e, hud, "TutorialText", {0, -710}, "SWIPE TO STEER", 44).object().ref();
    panel.TutorialText->set_active(false);
    plat::Image& arrow = image(e, hud, "TutorialArrow", {0, -560}, {440, 90}, sprites::SwipeArrows);
    ui.tutorialArrow = plat::Ref<plat::WidgetGroup>(&arrow.object().add<plat::WidgetGroup>());
    ui.tutorialArrow02 = plat::Ref<plat::WidgetGroup>(
        &image(e, arrow.object(), "TutorialArrow02", {0, -10}, {170, 170}, sprites::SwipeHand)
             .object()
             .add<plat::WidgetGroup>());
    health_bar(e, hud, ui);
    pickup_collector(e, hud, ui);
    feedback_badges(e, hud);
}

}  // namespace content::ui
