// The main menu's upgrade cards in the real scene: what each card shows for the
// saved cash and its level, buying a level with cash or by ad, and the values the
// levels give the run. The scene's price lists start at 100 (Health), 120 (Cash)
// and 150 (Speed).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "interface/CurrencyCollector.h"
#include "interface/UpgradeCards.h"
#include "tests/interface/game_fixture.h"

namespace uitest {
namespace {

// A saved level n is shown as n + 1. The next level costs entry n of the price list, and the level
// reached applies entry n - 1 of the value list; level 0 applies nothing. The tests write saved
// levels, boot, and compare the cards with the run's own values.
class UpgradeCardsTest : public Game {
protected:
    // Writes all four keys before booting, defaults included, so a test that boots repeatedly does
    // not carry levels or cash over from the pass before.
    void BootWith(int cash, int health = 0, int cashLevel = 0, int speed = 0) {
        auto& prefs = h.engine().prefs();
        prefs.set_int("USER_CASH", cash);
        prefs.set_int("User_Health_Level", health);
        prefs.set_int("User_Cash_Level", cashLevel);
        prefs.set_int("User_Speed_Level", speed);
        Boot();
    }
    UpgradeCards& Upgrades() { return Ui().upgradeCards.checked(); }
    // "cash" or "ad": which buy button the card shows, "" for none.
    std::string Offer(const char* card) {
        const std::string c = card;
        const bool byCash = Driver().pressable((c + "CardCashButton").c_str());
        const bool byAd = Driver().pressable((c + "CardAdButton").c_str());
        // "both" matches none of the expected answers, so a card showing two buttons at once fails
        // instead of passing as one of them.
        return byCash && !byAd ? "cash" : (byAd && !byCash ? "ad" : (byAd ? "both" : ""));
    }
    // What the card's shown buy button reads.
    std::string Reads(const char* card) {
        // Whatever is not "cash" falls through to the ad button, so this is meant for a card that
        // has an offer, not for one at its top level.
        const std::string button = std::string(card) + (Offer(card) == "cash" ? "CardCashButton" : "CardAdButton");
        return Driver().find(button)->object().find("Label")->get<plat::Text>()->text();
    }
    float MoveSpeed() { return MovementController::Instance()->moveSpeed; }
};

TEST_F(UpgradeCardsTest, AFreshInstallShowsLevelOneOfEachCardAndAppliesNothing) {
    BootWith(0);
    for (::Cards* c : {&Upgrades().health, &Upgrades().cash, &Upgrades().speed}) EXPECT_EQ(c->levelNo->text(), "1");
    for (const char* card : {"Health", "Cash", "Speed"}) EXPECT_EQ(Offer(card), "ad") << card;
    // 50, 5 and 5 are the run's own starting values, seen when no card has a level to apply.
    EXPECT_EQ(Stats().healthDefaultValue, 50);
    EXPECT_EQ(Ui().cashWithInLevel, 5);
    EXPECT_EQ(MoveSpeed(), 5);
}

// A card offers its cash button from exactly its price on.
TEST_F(UpgradeCardsTest, TheCashButtonIsShownFromExactlyThePrice) {
    struct Case {
        int cash;
        const char *health, *cash_, *speed;
    };
    // The rows sit at the edges of the three prices: 99 and 100 for Health, 120 for Cash, 149 and
    // 150 for Speed. Having exactly the price is enough to buy.
    const Case cases[] = {{99, "ad", "ad", "ad"},
                          {100, "cash", "ad", "ad"},
                          {120, "cash", "cash", "ad"},
                          {149, "cash", "cash", "ad"},
                          {150, "cash", "cash", "cash"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        BootWith(c.cash);
        EXPECT_EQ(Offer("Health"), c.health);
        EXPECT_EQ(Offer("Cash"), c.cash_);
        EXPECT_EQ(Offer("Speed"), c.speed);
        // A card out of reach asks for an ad, never reads as free or as a stale price.
        EXPECT_EQ(Reads("Health"), c.cash >= 100 ? "100" : "WATCH AD");
        EXPECT_EQ(Reads("Speed"), c.cash >= 150 ? "150" : "WATCH AD");
    }
}

TEST_F(UpgradeCardsTest, BuyingWithCashPaysThePriceRaisesTheLevelAndAppliesItAtOnce) {
    BootWith(1000, 3);
    EXPECT_EQ(Stats().healthDefaultValue, 56) << "level 3's value at the level start";
    EXPECT_EQ(Upgrades().health.levelNo->text(), "4");
    // Saved level 3 is priced by entry 3 of the list, so the purchase below leaves 1000 - 300 =
    // 700.
    EXPECT_EQ(Upgrades().health.cashValue->text(), "300");
    h.advance_game(2.0);  // reports wait for the scene's first 2 s
    ASSERT_TRUE(Press(buttons::HealthCardCash));
    EXPECT_EQ(Cash(), 700);
    EXPECT_EQ(Text(Ui().mainCash), "700");
    EXPECT_EQ(DataConstants::HealthLevel(), 4);
    EXPECT_EQ(Upgrades().health.levelNo->text(), "5");
    EXPECT_EQ(Stats().healthDefaultValue, 58);
    EXPECT_EQ(LastEventParameter("transactionSink", "currencySpentAmount"), 300);
    EXPECT_EQ(LastEventParameter("transactionSink", "currencyName"), "cash");
    EXPECT_EQ(LastEventParameter("itemPurchased", "itemCost"), 300);
    EXPECT_EQ(LastEventParameter("itemPurchased", "itemID"), "Health");
    // The report carries the level as stored after the purchase, 4, and not the 5 shown on the
    // card.
    EXPECT_EQ(LastEventParameter("itemPurchased", "itemLevel"), 4);
    // The flag must be released once the purchase is done, since presses are ignored while it is
    // set.
    EXPECT_FALSE(Upgrades().isBtnPressed);
}

TEST_F(UpgradeCardsTest, ABuyRefreshesEveryCardAgainstTheNewBalance) {
    BootWith(250);
    EXPECT_EQ(Offer("Cash"), "cash");
    // Speed costs 150, which leaves 250 - 150 = 100: too little for Cash at 120, exactly enough
    // for Health at 100.
    ASSERT_TRUE(Press(buttons::SpeedCardCash));
    EXPECT_EQ(Cash(), 100);
    EXPECT_FLOAT_EQ(MoveSpeed(), 5.2f);
    EXPECT_EQ(Offer("Cash"), "ad") << "120 is out of reach now";
    EXPECT_EQ(Offer("Health"), "cash");
    // Press() returns false for a button that is not on offer, and the balance below shows that
    // nothing was paid.
    EXPECT_FALSE(Press(buttons::CashCardCash)) << "a card out of reach cannot be bought with cash";
    EXPECT_EQ(Cash(), 100);
}

TEST_F(UpgradeCardsTest, TheTenthLevelShowsFullHidesBothButtonsAndKeepsItsValue) {
    // 9 is the highest saved level that still has a next one to sell. Buying it costs the last
    // price, 1250, and stores 10.
    BootWith(5000, 9);
    ASSERT_TRUE(Press(buttons::HealthCardCash));
    EXPECT_EQ(Cash(), 5000 - 1250);
    EXPECT_EQ(Upgrades().health.levelNo->text(), "满");
    EXPECT_EQ(Offer("Health"), "");
    EXPECT_EQ(Stats().healthDefaultValue, 70);
    // A second boot shows that the value comes from the saved level and was not merely left over
    // from the purchase.
    Boot();
    EXPECT_EQ(Upgrades().health.levelNo->text(), "满");
    EXPECT_EQ(Stats().healthDefaultValue, 70) << "every level starts with it";
}

TEST_F(UpgradeCardsTest, ASavedLevelOutsideTheListsReadsAsTheNearestAndTheCardsWork) {
    // One level far above the range and one below it. The label shows the saved level plus one,
    // which would overflow for the largest int if the level were not limited first.
    BootWith(5000, 2147483647, -9);
    EXPECT_EQ(Upgrades().health.levelNo->text(), "满");
    EXPECT_EQ(Stats().healthDefaultValue, 70) << "the tenth level's value";
    EXPECT_EQ(Upgrades().cash.levelNo->text(), "1");
    EXPECT_EQ(Offer("Cash"), "cash");
    EXPECT_TRUE(
        h.log().has_warning("UpgradeCards: the saved level of the Health card holds 2147483647, outside 0 to "
                            "10; it reads as 10"));
    EXPECT_TRUE(
        h.log().has_warning("UpgradeCards: the saved level of the Cash card holds -9, outside 0 to 10; it "
                            "reads as 0"));
    EXPECT_EQ(DataConstants::HealthLevel(), 10) << "written back, so the line comes once";
    EXPECT_EQ(DataConstants::CashLevel(), 0);
    // Gets past the scene's first 2 s, so the purchase is reported as well and any error from that
    // would reach the log checked below.
    h.advance_game(2.0);
    ASSERT_TRUE(Press(buttons::CashCardCash));
    EXPECT_EQ(DataConstants::CashLevel(), 1);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty()) << h.log().texts(plat::LogLevel::Error).front();
}

TEST_F(UpgradeCardsTest, TheCashCardsValueIsTheWholeCashOfEachPickup) {
    // Cash level 1 gives 6 per pickup, and Speed level 2 gives 5.4.
    BootWith(0, 0, 1, 2);
    EXPECT_EQ(Ui().cashWithInLevel, 6);
    EXPECT_FLOAT_EQ(MoveSpeed(), 5.4f);
    // Entry 0 is the value of saved level 1. Editing the list changes nothing by itself; the cards
    // must be initialized again to apply it. 7.9 then counts as 7, cut off and not rounded.
    Upgrades().cash.valueToAdd[0] = 7.9f;
    Upgrades().InitializeAllCards();
    EXPECT_EQ(Ui().cashWithInLevel, 7);
    ASSERT_TRUE(Press(buttons::Play));
    Ui().gamePlaycash->Collect(1);
    // The collected cash is looked at only after this wait, which gives its flight time to arrive.
    h.advance_game(2.5);
    EXPECT_EQ(Ui().UserInLevelCash, 7);
}

TEST_F(UpgradeCardsTest, ARewardedAdBuysTheLevelWithoutCashAndADeclinedOneChangesNothing) {
    BootWith(0);
    auto& net = AttachAdNetwork();
    h.advance_game(2.0);
    ASSERT_TRUE(Press(buttons::CashCardAd));
    EXPECT_EQ(net.rewardedShows, 1);
    EXPECT_TRUE(Upgrades().isBtnPressed);
    // The button still takes the press, so this is true; it is the purchase already running that
    // keeps a second ad from being shown.
    ASSERT_TRUE(Press(buttons::HealthCardAd));
    EXPECT_EQ(net.rewardedShows, 1) << "a press while a purchase runs is ignored";
    // An ad closed without its reward ends the purchase: no level is given and the flag is
    // released, so the card can be tried again.
    testsupport::ScriptedAdNetwork::Closed();  // closed before the reward
    EXPECT_EQ(DataConstants::CashLevel(), 0);
    EXPECT_FALSE(Upgrades().isBtnPressed);
    EXPECT_EQ(Upgrades().cash.levelNo->text(), "1");

    net.rewardedReady = true;
    ASSERT_TRUE(Press(buttons::CashCardAd));
    // The reward alone completes the purchase and releases the flag; no Closed() follows here.
    testsupport::ScriptedAdNetwork::Earned();
    EXPECT_EQ(DataConstants::CashLevel(), 1);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Upgrades().cash.levelNo->text(), "2");
    EXPECT_EQ(Ui().cashWithInLevel, 6);
    EXPECT_EQ(LastEventParameter("itemPurchased", "itemSystem"), "rewardedAd");
    EXPECT_EQ(LastEventParameter("itemPurchased", "itemCost"), 0) << "an ad-paid item costs no cash";
    // A purchase by ad is a normal purchase: the tracker has nothing to complain of.
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
    EXPECT_FALSE(Upgrades().isBtnPressed);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// The authored lists, level by level: the price of the next level on the cash
// button and the value of the level reached, for every card.
TEST_F(UpgradeCardsTest, EachLevelShowsItsPriceAndAppliesItsValue) {
    // More cash than any listed price, so each level below the tenth must offer its cash button.
    BootWith(100000);
    struct Card {
        const char* name;
        ::Cards UpgradeCards::*card;
        const char* key;
        // A function, because each card's value ends up in a different object; the whole-number
        // pickup cash is converted to float for a common comparison.
        std::function<float()> applied;
    };
    const Card cards[] = {
        {"Health", &UpgradeCards::health, "User_Health_Level", [this] { return Stats().healthDefaultValue; }},
        {"Cash", &UpgradeCards::cash, "User_Cash_Level", [this] { return float(Ui().cashWithInLevel); }},
        {"Speed", &UpgradeCards::speed, "User_Speed_Level", [this] { return MoveSpeed(); }},
    };
    for (const Card& c : cards) {
        ::Cards& card = Upgrades().*c.card;
        // The loop reads both lists up to index 9, so a shorter one has to stop the test here.
        ASSERT_GE(card.cashToSpendOnEachLevel.size(), 10u) << c.name;
        ASSERT_GE(card.valueToAdd.size(), 10u) << c.name;
        for (int level = 1; level <= 10; ++level) {
            SCOPED_TRACE(testing::Message() << c.name << " level " << level);
            // The level is written straight to the saved data, and initializing the cards again
            // makes them read it.
            h.engine().prefs().set_int(c.key, level);
            Upgrades().InitializeAllCards();
            // The list holds complete values, not increases: going through the levels without a
            // reboot, level 2 applies entry 1 alone and not the sum of entries 0 and 1.
            const float value = card.valueToAdd[level - 1];
            // The cash of a pickup is a whole number.
            EXPECT_FLOAT_EQ(c.applied(), c.card == &UpgradeCards::cash ? std::trunc(value) : value);
            if (level < 10) {
                EXPECT_EQ(card.cashValue->text(), std::to_string(card.cashToSpendOnEachLevel[level]));
                EXPECT_EQ(Offer(c.name), "cash");
            } else {
                EXPECT_EQ(Offer(c.name), "");
            }
        }
    }
}

TEST_F(UpgradeCardsTest, EveryCardSellsItsNextLevelForCashOrForAnAd) {
    for (const char* card : {"Health", "Cash", "Speed"}) {
        SCOPED_TRACE(card);
        BootWith(1000);
        auto& net = AttachAdNetwork();
        const std::string name = card;
        ASSERT_TRUE(Press((name + "CardCashButton").c_str()));
        // Emptying the purse brings up the ad button for the second purchase. The cards do not
        // follow a direct write to the saved cash, so they are initialized again.
        h.engine().prefs().set_int("USER_CASH", 0);
        Upgrades().InitializeAllCards();
        ASSERT_TRUE(Press((name + "CardAdButton").c_str()));
        EXPECT_EQ(net.rewardedShows, 1);
        testsupport::ScriptedAdNetwork::Earned();
        // One level bought with cash and one by ad make 2, whichever card it is.
        EXPECT_EQ(h.engine().prefs().get_int("User_" + name + "_Level", 0), 2);
        EXPECT_EQ(Cash(), 0);
    }
}

}  // namespace
}  // namespace uitest
