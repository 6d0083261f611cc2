// The win reward's collector, the last collector created: its icons start in the
// middle of the screen, where the heroine runs, so its start point serves the
// pickups' flights as well, and they land on the win panel's counter. It sits
// after the panels so that its icons fly over them.
#include "content/ui/counter_animation.h"
#include "content/ui/ui_parts.h"
#include "content/ui/widgets.h"
#include "interface/CurrencyCollector.h"
#include "interface/UIManager.h"
#include "interface/UIScalerHandler.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace content::ui {

void add_reward_collector(plat::Engine& e, plat::Object& root, UIManager& ui) {
    plat::Object& o = rect(e, root, "RewardCollector", {}, {1080, 1920}).object();
    auto& collector = o.add<CurrencyCollector>();
    collector.startingPoint = plat::Ref<plat::UiRect>(&rect(e, o, "Start", {0, 0}, {10, 10}));
    // On the win panel's counter.
    collector.endingPoint = plat::Ref<plat::UiRect>(&rect(e, o, "Target", {-80, 250}, {70, 70}));
    collector.poolContainer = rect(e, o, "Pool", {}, {1080, 1920}).object().ref();
    collector.currencyPfb = ui.gamePlaycash->currencyPfb;
    collector.cash = plat::Ref<plat::Animator>(&ui.winCash->object().add<plat::Animator>(cash_counter_controller()));
    collector.endingEase = plat::Ease(plat::EaseKind::InQuad);
    ui.uiScalerHandler->currencyCollector = plat::Ref<CurrencyCollector>(&collector);
}

}  // namespace content::ui
