/*
 * Sells the next level of a card and redraws all three cards after it. A tap takes the
 * isBtnPressed lock, finds the price at the saved level, records the purchase and ends in
 * InitializeAllCards, which reapplies the values, chooses each card's button and releases the
 * lock; an unearned ad releases it without a refresh. Levels live in DataConstants and are read
 * afresh through LevelOf, so nothing here caches them.
 */
#include "interface/UpgradeCards.h"

#include <string>

#include "framework/Data/DataConstants.h"
#include "interface/TapFeedback.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AdsManager.h"
#include "monetisation/EventsTracker.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"

using KZ::Hypercasual::Data::DataConstants;
using KZ::Hypercasual::LevelGenerator::LevelManagement;
using VeldrinMonetization::AdsManagement::AdsManager;
using VeldrinMonetization::EventsTracking::AdCallLocation;
using VeldrinMonetization::EventsTracking::EventsTracker;
using VeldrinMonetization::EventsTracking::GameEarningSource;
using VeldrinMonetization::EventsTracking::GameItemPurchaseSources;
using VeldrinMonetization::EventsTracking::PurchasableGameItemType;

namespace {

void StoreLevel(CardType type, int level) {
    switch (type) {
        case CardType::Health: DataConstants::HealthLevel(level); break;
        case CardType::Cash: DataConstants::CashLevel(level); break;
        case CardType::Speed: DataConstants::SpeedLevel(level); break;
    }
}
}  // namespace

void UpgradeCards::describe(plat::Methods& m) {
    m.method("InitializeAllCards", &UpgradeCards::InitializeAllCards);
    m.method("UseCardOnCash", &UpgradeCards::UseCardOnCash);
    m.method("UseCardOnAd", &UpgradeCards::UseCardOnAd);
}

// The numbers must stay those of CardType: SetCard casts the enum to reach its card and
// dereferences the result untested, and the purchase code casts the number back.
Cards* UpgradeCards::CardOf(int cardNo) {
    switch (cardNo) {
        case 0: return &health;
        case 1: return &cash;
        case 2: return &speed;
        default: return nullptr;
    }
}

int UpgradeCards::LevelOf(CardType type) {
    int level = 0;
    switch (type) {
        case CardType::Health: level = DataConstants::HealthLevel(); break;
        case CardType::Cash: level = DataConstants::CashLevel(); break;
        case CardType::Speed: level = DataConstants::SpeedLevel(); break;
    }
    if (level >= 0 && level <= kMaxLevel) return level;
    // A saved game edited or damaged by hand: a level past the price and value
    // lists would fail every refresh of the cards. Above the last it reads as the
    // last (what the player may have bought is kept); written back, it is one line.
    const int kept = level < 0 ? 0 : kMaxLevel;
    plat::Engine::current().log().warning(std::string("UpgradeCards: the saved level of the ") + NameOf(type) +
                                          " card holds " + std::to_string(level) + ", outside 0 to " +
                                          std::to_string(kMaxLevel) + "; it reads as " + std::to_string(kept));
    StoreLevel(type, kept);
    return kept;
}

const char* UpgradeCards::NameOf(CardType type) {
    switch (type) {
        case CardType::Health: return "Health";
        case CardType::Cash: return "Cash";
        case CardType::Speed: return "Speed";
    }
    return "";
}

void UpgradeCards::InitializeAllCards() {
    SetCard(CardType::Cash);
    SetCard(CardType::Health);
    SetCard(CardType::Speed);
    // Released after the three cards are redrawn, so a tap accepted from here on meets buttons
    // that match the new balance and levels.
    isBtnPressed = false;
}

void UpgradeCards::ApplyValue(CardType type, float value) {
    switch (type) {
        case CardType::Health: onHealthValue(value); break;
        case CardType::Cash: UIManager::Instance()->cashWithInLevel = static_cast<int>(value); break;
        case CardType::Speed: onSpeedValue(value); break;
    }
}

// Level 0 has no value to apply, so the first entry of valueToAdd belongs to level 1. At level 3
// the card applies valueToAdd[2], shows "4" as the level on sale and reads its price from
// cashToSpendOnEachLevel[3].
void UpgradeCards::SetCard(CardType type) {
    Cards& card = *CardOf(static_cast<int>(type));
    const int level = LevelOf(type);
    if (level > 0) {
        // A list shorter than the levels is a scene fault: at() reports it.
        ApplyValue(type, card.valueToAdd.at(static_cast<std::size_t>(level - 1)));
        // Level 10 must leave here: it has no next level, and a price list with entries 0 to 9
        // would make the at() below throw.
        if (level >= kMaxLevel) {
            card.levelNo->set_text(kMaxLevelLabel);
            card.cashButton->set_active(false);
            card.adButton->set_active(false);
            return;
        }
    }
    card.levelNo->set_text(std::to_string(level + 1));
    const int price = card.cashToSpendOnEachLevel.at(static_cast<std::size_t>(level));
    const bool affordable = DataConstants::UserCash() >= price;
    // The price text is written just for the cash button; while the ad button shows, it keeps its
    // former text.
    if (affordable) card.cashValue->set_text(std::to_string(price));
    card.adButton->set_active(!affordable);
    card.cashButton->set_active(affordable);
}

void UpgradeCards::RecordPurchase(int cardNo, int cost, bool withCash) {
    const CardType type = static_cast<CardType>(cardNo);
    // Read before StoreLevel raises it: from level 3 the item event names 4, and 4 is what gets
    // saved.
    const int level = LevelOf(type);
    const auto source = withCash ? GameItemPurchaseSources::Cash : GameItemPurchaseSources::RewardedAd;
    if (auto tracker = EventsTracker::Instance()) {
        const int stage = LevelManagement::StageId();
        tracker->TrackTransaction(stage, cost, source, DataConstants::UserCash(), true,
                                  PurchasableGameItemType::UpgradeCard, GameEarningSource::None);
        // An item paid for by an ad cost no cash: the tracker reports it as 0 and
        // takes any other figure for a caller's mistake (an error line a purchase).
        tracker->TrackGameItemPurchased(stage, PurchasableGameItemType::UpgradeCard, NameOf(type), level + 1,
                                        withCash ? cost : 0, source);
    }
    // Outside the tracker test, so the level rises even when there is no tracker.
    StoreLevel(type, level + 1);
}

// No test of the balance or of the highest level: the cash button is shown only
// for an affordable card below level 10.
void UpgradeCards::UseCardOnCash(int cardNo) {
    if (isBtnPressed) return;
    ui_detail::TapFeedback();
    isBtnPressed = true;
    if (Cards* card = CardOf(cardNo)) {
        const int price = card->cashToSpendOnEachLevel.at(static_cast<std::size_t>(LevelOf(CardType(cardNo))));
        // Runs before RecordPurchase, whose transaction event reads UserCash() at that moment.
        UIManager::Instance()->UpdateCashOnCards(-price);
        RecordPurchase(cardNo, price, true);
    }
    // Reached for an unknown card number too, which buys nothing but must still release the lock.
    InitializeAllCards();
}

void UpgradeCards::UseCardOnAd(int cardNo) {
    if (isBtnPressed) return;
    ui_detail::TapFeedback();
    isBtnPressed = true;
    // The ad's answer may come after this component is gone; the reference then tests false and
    // the callback touches nothing.
    plat::Ref<UpgradeCards> self(this);
    AdsManager::Instance()->PlayRewardedAd(AdCallLocation::UpgradeCard, [self, cardNo](bool earned) {
        if (!self) return;
        if (!earned) {
            self->isBtnPressed = false;
            return;
        }
        if (Cards* card = self->CardOf(cardNo)) {
            const int price = card->cashToSpendOnEachLevel.at(static_cast<std::size_t>(LevelOf(CardType(cardNo))));
            self->RecordPurchase(cardNo, price, false);
        }
        self->InitializeAllCards();
    });
}
