// The three upgrade cards along the bottom of the main menu, with their price
// and value lists (ten levels each). The scene's starting values are health 50,
// 5 cash a pickup and a run speed of 5; the cards' first levels lie just above.
#include <string>
#include <vector>

#include "content/ui/rewarded_ad_button.h"
#include "content/ui/sprites.h"
#include "content/ui/ui_parts.h"
#include "content/ui/widgets.h"
#include "gameplay/MovementController.h"
#include "gameplay/StatsHandler.h"
#include "interface/UpgradeCards.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace content::ui {

namespace {

struct CardData {
    const char* name;   // the card's object names start with it
    const char* title;  // what the card says it upgrades
    const char* icon;
    float x;
    std::vector<int> prices;
    std::vector<float> values;
};

constexpr const char* kAdButtonCaption = "WATCH AD";

const CardData kCards[] = {
    {"Health",
     "HEALTH",
     sprites::Heart,
     -345,
     {100, 150, 200, 300, 400, 500, 650, 800, 1000, 1250},
     {52, 54, 56, 58, 60, 62, 64, 66, 68, 70}},
    {"Cash",
     "CASH",
     sprites::CoinStack,
     0,
     {120, 180, 250, 350, 450, 600, 750, 950, 1200, 1500},
     {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {"Speed",
     "SPEED",
     sprites::Bolt,
     345,
     {150, 220, 300, 400, 520, 650, 800, 1000, 1250, 1550},
     {5.2f, 5.4f, 5.6f, 5.8f, 6, 6.2f, 6.4f, 6.6f, 6.8f, 7}},
};

// A card: its icon and title on top, the level a purchase reaches in the middle,
// and at the bottom one of two buttons in one place: the price with a coin, or
// the ad mark with "WATCH AD".
Cards make_card(plat::Engine& e, plat::Object& parent, UpgradeCards& cards, int no, const CardData& card) {
    const std::string name = std::string(card.name) + "Card";
    // Clear of the bottom banner ad (50 units of a 360-unit-wide screen), so its
    // buttons can be pressed, and below the heroine's feet.
    plat::Object& face = image(e, parent, name, {card.x, -655}, {320, 280}, sprites::Card).object();
    image(e, face, "Icon", {-100, 85}, {84, 84}, card.icon).raycast_target = false;
    text(e, face, "Title", {40, 85}, card.title, 40);
    text(e, face, "LevelCaption", {-30, 8}, "LEVEL", 36);
    Cards c;
    c.levelNo = plat::Ref<plat::Text>(&text(e, face, "levelNo", {75, 8}, {}, 40));
    plat::Button& byCash =
        button(e, face, name + "CashButton", {0, -80}, {290, 96}, cards, "UseCardOnCash", no, sprites::ButtonGood);
    c.cashValue = plat::Ref<plat::Text>(&caption(e, byCash, "", {-22, 0}));
    button_icon(e, byCash, "Coin", sprites::Coin, {85, 0}, 56);
    plat::Button& byAd = button(e, face, name + "AdButton", {0, -80}, {290, 96}, cards, "UseCardOnAd", no);
    rewarded_ad_button(e, byAd);
    // The level costs an ad to watch: the button says so beside its ad icon.
    caption(e, byAd, kAdButtonCaption, {30, 0}, 36);
    c.cashButton = byCash.object().ref();
    c.adButton = byAd.object().ref();
    c.cashToSpendOnEachLevel = card.prices;
    c.valueToAdd = card.values;
    return c;
}

}  // namespace

UpgradeCards& add_upgrade_cards(plat::Engine& e, plat::Object& menu) {
    plat::Object& row = rect(e, menu, "UpgradeCards", {}, {1080, 400}).object();
    auto& cards = row.add<UpgradeCards>();
    cards.health = make_card(e, row, cards, 0, kCards[0]);
    cards.cash = make_card(e, row, cards, 1, kCards[1]);
    cards.speed = make_card(e, row, cards, 2, kCards[2]);
    // The run's own values, set whenever the cards are refreshed.
    cards.onHealthValue.add([](float health) { StatsHandler::Instance()->UpdateHealthValue(health, false); });
    cards.onSpeedValue.add([](float speed) { MovementController::Instance()->moveSpeed = speed; });
    return cards;
}

}  // namespace content::ui
