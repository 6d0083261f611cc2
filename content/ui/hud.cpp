// The heads-up display of the run: level number, name and progress, the level's
// cash, the tutorial hint and arrow, the health bar, the feedback badges and the
// pickups' flying icons. It is active at load, faded out, so that its panel hears
// the level record arrive; the play button fades it in.
#include <string>

#include "content/ui/counter_animation.h"
#include "content/ui/ui_parts.h"
#include "content/ui/widgets.h"
#include "gameplay/FeedbackHandler.h"
#include "gameplay/FinishHandler.h"
#include "gameplay/MovementController.h"
#include "interface/CurrencyCollector.h"
#include "interface/GameplayPanel.h"
#include "interface/UIManager.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_group.h"

namespace content::ui {

namespace {

// Returns a recipe, not an object: each run of the lambda creates a separate icon. The icons
// ignore raycasts so that one in flight does not take a press meant for something beneath it.
plat::Template cash_icon() {
    return plat::Template{"CashIcon", [](plat::Engine& e) -> plat::Object& {
                              plat::Object& icon = e.create_object("CashIcon");
                              icon.add<plat::UiRect>().set_size_delta({70, 70});
                              icon.add<plat::Image>("CashIcon").raycast_target = false;
                              return icon;
                          }};
}

void progress(plat::Engine& e, plat::Object& hud, GameplayPanel& panel, UIManager& ui, const LevelPreview& preview) {
    plat::Object& top = rect(e, hud, "LevelProgress", {0, 820}, {600, 60}).object();
    image(e, top, "Track", {}, {470, 30}, "ProgressTrack");
    // The fill starts exactly one width to the left of the track. With centred rects the track
    // spans -235 to 235 and the fill -705 to -235, so they only touch; moving the fill to x = 0
    // covers the track. A change to the width must also be made to this offset.
    panel.LevelProgression = plat::Ref<plat::UiRect>(
        image(e, top, "Fill", {-470, 0}, {470, 30}, "ProgressFill").object().get<plat::UiRect>());
    panel.LevelNo = plat::Ref<plat::Text>(&text(e, top, "LevelNo", {-280, 0}));
    plat::Text& name = text(e, hud, "LevelName", {0, 900});
    panel.LevelName = plat::Ref<plat::Text>(&name);
    // The panel and the manager share one text object, so a write through either shows in the same
    // place.
    ui.levelName = plat::Ref<plat::Text>(&name);
    // The second pair is the main menu's: the run's display shows each once.
    panel.LevelNo2 = plat::Ref<plat::Text>(preview.number);
    panel.LevelName2 = plat::Ref<plat::Text>(preview.name);
    // The runner is looked up on each call rather than stored here, so the display can be built
    // before there is one. Callers get null until then.
    panel.playerSource = []() -> plat::Object* {
        auto runner = MovementController::Instance();
        return runner ? &runner->object() : nullptr;
    };
    // Null means either that there is no finish handler or that its EndPoint is unset.
    panel.finishPointSource = []() -> plat::Object* {
        auto finish = FinishHandler::Instance();
        return finish ? finish->EndPoint.get() : nullptr;
    };
}

void health_bar(plat::Engine& e, plat::Object& hud, UIManager& ui) {
    // The marker's grandparent is the whole bar, hidden at the finish.
    plat::Object& bar = rect(e, hud, "HealthBar", {-480, 0}, {60, 560}).object();
    plat::Object& track = rect(e, bar, "Track", {}, {40, 530}).object();
    ui.fillImage = plat::Ref<plat::Image>(&track.add<plat::Image>("HealthFill"));
    // The marker starts near the low end: the track is 530 high, so its bottom is at -265, and a
    // marker 20 high centred on -250 reaches down to -260.
    ui.fillRT = rect(e, track, "Marker", {0, -250}, {60, 20}).object().ref();
    ui.statusInfo = plat::Ref<plat::Text>(&text(e, bar, "Status", {0, 300}));
}

// Must run after levelCash is set, because the pulse animator is added to that text's object.
void pickup_collector(plat::Engine& e, plat::Object& hud, UIManager& ui) {
    plat::Object& o = rect(e, hud, "CashCollector", {}, {1080, 1920}).object();
    auto& collector = o.add<CurrencyCollector>();
    collector.startingPoint = plat::Ref<plat::UiRect>(&rect(e, hud, "CashStart", {0, 0}, {10, 10}));
    // The same position and size as the still CashIcon that add_hud places beside the level's
    // cash, so flights end on that icon. Move the two together.
    collector.endingPoint = plat::Ref<plat::UiRect>(&rect(e, hud, "CashTarget", {330, 880}, {70, 70}));
    collector.poolContainer = rect(e, o, "Pool", {}, {1080, 1920}).object().ref();
    collector.currencyPfb = cash_icon();
    collector.cash = plat::Ref<plat::Animator>(&ui.levelCash->object().add<plat::Animator>(cash_counter_controller()));
    collector.endingEase = plat::Ease(plat::EaseKind::InQuad);
    // The win reward's collector later takes its icon template through this reference, so the
    // run's display has to be built before it.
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
    image(e, hud, "CashIcon", {330, 880}, {70, 70}, "CashIcon");
    // Set before pickup_collector is called, which dereferences it.
    ui.levelCash = plat::Ref<plat::Text>(&text(e, hud, "levelCash", {430, 880}));
    progress(e, hud, panel, ui, preview);
    panel.TutorialText = text(e, hud, "TutorialText", {0, -300}, "SWIPE TO STEER").object().ref();
    panel.TutorialText->set_active(false);
    // Each arrow has its own widget group, so its alpha can change without touching the rest of
    // the display.
    ui.tutorialArrow = plat::Ref<plat::WidgetGroup>(
        &image(e, hud, "TutorialArrow", {0, -500}, {400, 120}, "SwipeArrow").object().add<plat::WidgetGroup>());
    ui.tutorialArrow02 = plat::Ref<plat::WidgetGroup>(
        &image(e, hud, "TutorialArrow02", {0, -500}, {400, 120}, "SwipeHand").object().add<plat::WidgetGroup>());
    health_bar(e, hud, ui);
    pickup_collector(e, hud, ui);
    feedback_badges(e, hud);
}

}  // namespace content::ui
