// Every event of the tracker, as the second back end receives it (typed
// parameters, in order) and as the first receives it (the dictionary unchanged).
#include <gtest/gtest.h>

#include <functional>

#include "monetisation_fixture.h"
#include "platform/scene/engine.h"

using namespace monetest;
using namespace VeldrinMonetization::EventsTracking;
using nlohmann::json;

namespace {

// The three helpers build an expected parameter with its type tag. The tag is part of the
// expectation, so a number sent as text does not match even when it prints the same.
Param L(const std::string& n, long long v) { return {n, v, "long"}; }
Param T(const std::string& n, const std::string& v) { return {n, v, "string"}; }
Param D(const std::string& n, double v) { return {n, v, "double"}; }

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // The preferences are written before the boot so that the tracker starts from a known
        // install: 250 cash, level 7, 100 of earlier play time, music off and haptics on. No value
        // is stored for sounds.
        m.engine().prefs().set_int("USER_CASH", 250);
        m.engine().prefs().set_int("GAME_LEVEL_CAL", 7);
        m.engine().prefs().set_int("TotalPlayTime", 100);
        m.engine().prefs().set_int("MusicToggle", 0);
        m.engine().prefs().set_int("HapticsToggle", 1);
        m.boot_ready();
        P = m.tracker().TotalPlayTime();
        S = m.tracker().SessionPlayTime();
    }
    Monetisation m;
    long long P = 0, S = 0;
};

// One row of the table: the tracker call, the event it must produce and a function building the
// expected parameters. The expectation is a function because the total and session play times are
// known only after the boot, when they are passed in.
struct Case {
    const char* label;
    std::function<void(EventsTracker&)> call;
    std::string event;
    std::function<std::vector<Param>(long long P, long long S)> expected;
};

// This is a plain test, not one on the fixture, because each row builds its own Monetisation.
// Counters such as sessionCount, transactionCount and adCount would otherwise carry over from row
// to row and make the expected values depend on the order of the table.
TEST(EventCatalogue, EachEventCarriesItsNameAndParametersInOrder) {
    const std::vector<Case> cases = {
        {"level start",
         [](EventsTracker& t) { t.TrackLevelProgressionStatus(LevelProgStatusType::Start, 3, "none", "none", "main"); },
         "levelStart",
         [](long long P, long long S) {
             // The level 7 comes from the stored preference and the stage 3 from the argument. The
             // status appears twice, in the event name levelStart and as endReason.
             return std::vector<Param>{L("level", 7),
                                       L("stageID", 3),
                                       L("currencyBalanceCash", 250),
                                       L("playtimeTotal", P),
                                       L("playTimeSession", S),
                                       L("sessionCount", 1),
                                       T("levelType", "main"),
                                       L("totalLevelsTypePlayed", 7),
                                       T("itemUsed", "none"),
                                       T("itemUsedCOST", "none"),
                                       T("endReason", "Start")};
         }},
        {"level progression",
         [](EventsTracker& t) { t.TrackLevelProgressionStatus(LevelProgStatusType::Retry, 3, "none", "none", "main"); },
         "levelProgression",
         [](long long, long long) {
             // The same tracker method also sends this shorter event. All its values are text, so
             // the stage 3 and the level 7 are expected as strings here, while levelStart carries
             // them as long.
             return std::vector<Param>{T("ProgType", "Retry"), T("Environment", "main"), T("Stage", "3"),
                                       T("LevelNumber", "7")};
         }},
        {"spending",
         [](EventsTracker& t) {
             // The 130 is the balance after spending, 250 - 120, and the caller supplies it. The
             // stored 250 is left unchanged, so the expected CurrencyBalanceCash shows that the
             // argument is reported and not the preference.
             t.TrackSpendingTransaction(GameItemPurchaseSources::Cash, 120, 130, PurchasableGameItemType::UpgradeCard,
                                        3);
         },
         "transactionSink",
         [](long long P, long long) {
             // The balance parameter takes its name from the currency: CurrencyBalanceCash here,
             // CurrencyBalanceRewardedAd in the earning row. A sink has no earning source, so
             // currencySource is none.
             return std::vector<Param>{L("currencySpentID", 1),
                                       L("currencySpentAmount", 120),
                                       T("currencyName", "cash"),
                                       T("offerID", "upgradeCard"),
                                       T("currencySource", "none"),
                                       L("CurrencyBalanceCash", 130),
                                       L("level", 7),
                                       L("stageID", 3),
                                       L("Playtime", P),
                                       L("transactionCount", 1),
                                       T("transactionStatus", "Sink")};
         }},
        {"earning",
         [](EventsTracker& t) {
             t.TrackEarningTransaction(GameItemPurchaseSources::RewardedAd, 50, 300, GameEarningSource::WinCash, 4);
         },
         "transactionSource",
         [](long long P, long long) {
             // Earning uses the same eleven positions as spending with the roles turned round:
             // currencySource now holds the earning source, offerID is undefined because no item
             // is involved, and the status is Source.
             return std::vector<Param>{L("currencySpentID", 0),
                                       L("currencySpentAmount", 50),
                                       T("currencyName", "rewardedAd"),
                                       T("offerID", "undefined"),
                                       T("currencySource", "winCash"),
                                       L("CurrencyBalanceRewardedAd", 300),
                                       L("level", 7),
                                       L("stageID", 4),
                                       L("Playtime", P),
                                       L("transactionCount", 1),
                                       T("transactionStatus", "Source")};
         }},
        {"item purchased",
         [](EventsTracker& t) {
             t.TrackGameItemPurchased(3, PurchasableGameItemType::UpgradeCard, "Health", 2, 120,
                                      GameItemPurchaseSources::Cash);
         },
         "itemPurchased",
         [](long long P, long long) {
             // Here the balance is the stored 250, not 250 - 120 = 130. The tracker only reports
             // the preference, so the value depends on whether the game has already written the
             // new balance when it makes the call.
             return std::vector<Param>{L("level", 7),
                                       L("stageID", 3),
                                       L("currencyBalanceCash", 250),
                                       L("playtime", P),
                                       T("itemType", "upgradeCard"),
                                       T("itemID", "Health"),
                                       L("itemLevel", 2),
                                       T("itemSystem", "cash"),
                                       L("itemCost", 120)};
         }},
        {"ad shown",
         [](EventsTracker& t) {
             // A completed impression that has a unit sends two events, adShown and
             // adImpressionComplete. This row checks the first and the next row the second, each
             // looked up by its event name.
             t.TrackAdImpressionStatus(AdsImpressionStatusType::Complete, AdType::Rewarded, AdCallLocation::Revive, 0.5,
                                       "NetA", std::string("unit-1"));
         },
         "adShown",
         [](long long, long long) {
             // The ad type is written Rewarded in this event, while the impression events use a
             // lower-case first letter, as in appOpen and interstitial. Reports that join the two
             // have to allow for that.
             return std::vector<Param>{T("type", "Rewarded"), T("location", "revive"), T("adUnitId", "unit-1"),
                                       T("network", "NetA")};
         }},
        {"completed impression",
         [](EventsTracker& t) {
             t.TrackAdImpressionStatus(AdsImpressionStatusType::Complete, AdType::AppOpen, AdCallLocation::AppUnpause,
                                       0.25, "NetB", std::string("unit-2"));
         },
         "adImpressionComplete",
         [](long long P, long long) {
             // The completed impression is counted before the event is built, so the first one
             // already carries 1 for both adCount and adTypeCount.
             return std::vector<Param>{
                 L("level", 7),        L("currencyBalanceCash", 250), L("playtime", P), D("revenue", 0.25),
                 T("network", "NetB"), T("location", "appUnpause"),   L("adCount", 1),  L("adTypeCount", 1),
                 T("type", "appOpen"), T("status", "complete")};
         }},
        {"loaded impression",
         [](EventsTracker& t) {
             t.TrackAdImpressionStatus(AdsImpressionStatusType::Load, AdType::Interstitial, AdCallLocation::LevelEnd, 0,
                                       "Admob", std::string());
         },
         "adImpressionLoad",
         [](long long P, long long) {
             // A load is not a completed impression, so both counters stay at 0. The empty unit
             // text does no harm here because this event has no unit parameter.
             return std::vector<Param>{L("level", 7),      L("currencyBalanceCash", 250), L("playtime", P),
                                       D("revenue", 0),    T("network", "Admob"),         T("location", "levelEnd"),
                                       L("adCount", 0),    L("adTypeCount", 0),           T("type", "interstitial"),
                                       T("status", "load")};
         }},
        {"settings", [](EventsTracker& t) { t.TrackSettingChanges(5); }, "settingsChanged",
         [](long long P, long long) {
             // Music is off because its preference is 0 and haptics is on because its preference
             // is 1. Sounds was never stored and is reported as on, so a missing toggle counts as
             // switched on.
             return std::vector<Param>{L("level", 7),     L("currencyBalanceCash", 250),
                                       L("playtime", P),  L("stageID", 5),
                                       T("music", "off"), T("sounds", "on"),
                                       T("haptics", "on")};
         }},
        {"offer shown",
         [](EventsTracker& t) {
             t.TrackOfferInteractionStatus(InteractionStatusType::Shown, PurchasableGameItemType::PowerUpExample, 2);
         },
         "offerInteractionShown",
         [](long long P, long long) {
             // The interaction status is both the end of the event name and a parameter value.
             // Both counts are 1 because this is the first offer interaction of a fresh install.
             return std::vector<Param>{L("level", 7),
                                       L("stageID", 2),
                                       L("currencyBalanceCash", 250),
                                       L("playtime", P),
                                       T("interactionSTATUS", "shown"),
                                       L("interactionCount", 1),
                                       L("offerCount", 1),
                                       T("offerID", "powerUpExample")};
         }},
        {"item unlocked",
         [](EventsTracker& t) {
             t.TrackItemUnlocking(2, PurchasableGameItemCategory::Weapon, PurchasableGameItemType::VehicleUnlock, 4, 90,
                                  GameItemPurchaseSources::Diamonds);
         },
         "itemUnlocked",
         [](long long P, long long) {
             // The upgradeType comes from the item category, the upgradeID from the item type and
             // the upgradeSystem from the purchase source. The cash balance is reported even
             // though this unlock was paid with diamonds.
             return std::vector<Param>{L("level", 7),
                                       L("stageID", 2),
                                       L("currencyBalanceCash", 250),
                                       L("playtime", P),
                                       T("upgradeType", "weapon"),
                                       T("upgradeID", "vehicleUnlock"),
                                       L("upgradeLevel", 4),
                                       T("upgradeSystem", "diamonds"),
                                       L("upgradeCost", 90)};
         }},
        {"tutorial step",
         [](EventsTracker& t) { t.TrackTutorialStepStatus(2, TutorialStepType::FirstItemUnlocked, 11); },
         "tutorialInProgress",
         [](long long P, long long) {
             // The level is the 11 passed by the caller, not the stored 7 that the other events
             // report.
             return std::vector<Param>{L("level", 11),   L("currencyBalanceCash", 250),
                                       L("playtime", P), L("stageID", 2),
                                       L("stepID", 2),   T("stepName", "firstItemUnlocked")};
         }},
        {"store purchase",
         [](EventsTracker& t) {
             t.InAppPurchased({std::string("EUR"), 0.99, std::nullopt, StoreProductType::NonConsumable});
         },
         "purchase",
         [](long long, long long) {
             // The amount is sent as the text 0.99 and not as a double. The missing product name
             // becomes an empty string, so the parameter is still present and the list keeps its
             // five entries.
             return std::vector<Param>{T("store", "PlayStore"), T("currency", "EUR"), T("currencyAmount", "0.99"),
                                       T("productName", ""), T("productCategory", "NonConsumable")};
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case on a fresh process of a fresh install so counters start the same.
        Monetisation fresh;
        auto& prefs = fresh.engine().prefs();
        prefs.set_int("USER_CASH", 250);
        prefs.set_int("GAME_LEVEL_CAL", 7);
        prefs.set_int("TotalPlayTime", 100);
        prefs.set_int("MusicToggle", 0);
        prefs.set_int("HapticsToggle", 1);
        fresh.boot_ready();
        // Stopping game time keeps the play times from moving between reading p and s and making
        // the call. If the clock ran on, the expected values could be one second behind the event.
        fresh.engine().time().set_time_scale(0);
        fresh.h().steps(1);
        auto& t = fresh.tracker();
        const long long p = t.TotalPlayTime(), s = t.SessionPlayTime();
        c.call(t);
        auto event = fresh.firebase_event(c.event);
        ASSERT_TRUE(event) << c.event;
        // The whole list is compared, so a changed order, name, type or value fails, and so does
        // an extra or missing parameter.
        EXPECT_EQ(params_of(*event), c.expected(p, s));
        // The first back end gets the same names in the same order.
        if (c.event != "levelProgression") {
            auto first = fresh.bytebrew_event(c.event);
            ASSERT_TRUE(first);
            // Equal sizes are asserted first because the loop indexes both lists. Only names are
            // compared, since the two back ends tag integers differently.
            ASSERT_EQ((*first)["parameters"].size(), (*event)["parameters"].size());
            for (std::size_t i = 0; i < (*event)["parameters"].size(); ++i)
                EXPECT_EQ((*first)["parameters"][i]["name"], (*event)["parameters"][i]["name"]);
        }
    }
}

TEST_F(Catalogue, FirstBackEndKeepsThirtyTwoBitIntegersAndGetsItsOwnProgressionEvent) {
    m.tracker().TrackLevelProgressionStatus(LevelProgStatusType::Win, 3, "none", "none", "main");
    auto first = m.bytebrew_event("levelWin");
    ASSERT_TRUE(first);
    // The level is tagged int here, while the second back end tags the same parameter long.
    EXPECT_EQ((*first)["parameters"][0]["type"], "int");
    auto progression = m.calls("ByteBrew", "progression_event");
    ASSERT_EQ(progression.size(), 1u);
    // The statuses are translated for this call: Win becomes Completed. Stage and level are passed
    // as text.
    EXPECT_EQ(progression[0].args,
              (json{{"type", "Completed"}, {"environment", "main"}, {"stage", "3"}, {"level", "7"}}));
    // Quit has no progression event but still its level event.
    m.tracker().TrackLevelProgressionStatus(LevelProgStatusType::Quit, 3, "none", "none", "main");
    // The count stays at the 1 left by the win above, which shows that quitting added no
    // progression call.
    EXPECT_EQ(m.calls("ByteBrew", "progression_event").size(), 1u);
    EXPECT_TRUE(m.firebase_event("levelQuit"));
}

TEST_F(Catalogue, StorePurchaseAlsoGoesToTheFirstBackEndsPurchaseCall) {
    // Unlike the table row, this purchase has a product name and no currency, so it covers the
    // other optional field: the missing currency arrives as an empty string.
    m.tracker().InAppPurchased({std::nullopt, 1.5, std::string("Gems"), StoreProductType::Consumable});
    auto p = m.calls("ByteBrew", "in_app_purchase");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].args["store"], "PlayStore");
    EXPECT_EQ(p[0].args["currency"], "");
    EXPECT_EQ(p[0].args["item_id"], "Gems");
    EXPECT_EQ(p[0].args["category"], "Consumable");
}

TEST_F(Catalogue, LogLinesShowBackEndNameEventAndParameters) {
    auto& log = m.h().log();
    // These user property lines are already in the log before the test tracks anything, because
    // they are written while the fixture boots.
    EXPECT_TRUE(log.has_info("EventsTracker: SettingUserProperty(ByteBrew): Sessions, 1"));
    EXPECT_TRUE(log.has_info("EventsTracker: SettingUserProperty(GoogleAnalytics): Network, undefined"));
    // An event without parameters is logged by name alone, without the properties part that the
    // purchase below has.
    m.tracker().TrackEvent("plain");
    EXPECT_TRUE(log.has_info("EventsTracker: EventLogged(ByteBrew):plain"));
    EXPECT_TRUE(log.has_info("EventsTracker: EventLogged(GoogleAnalytics):plain"));
    m.tracker().TrackGameItemPurchased(3, PurchasableGameItemType::UpgradeCard, "Speed", 1, 0,
                                       GameItemPurchaseSources::Cash);
    // The play time is read after the event was logged. The two agree because the test does not
    // advance the clock in between.
    EXPECT_TRUE(
        log.has_info("EventsTracker: EventLogged(GoogleAnalytics):itemPurchased with properties: {level : 7, "
                     "stageID : 3, currencyBalanceCash : 250, playtime : " +
                     std::to_string(m.tracker().TotalPlayTime()) +
                     ", itemType : upgradeCard, itemID : Speed, itemLevel : 1, itemSystem : cash, itemCost : 0}"));
}

TEST_F(Catalogue, RuleBreakingInputsAreReportedAndHandled) {
    auto& log = m.h().log();
    auto& t = m.tracker();
    // A card bought by rewarded ad at a listed price costs nothing.
    t.TrackGameItemPurchased(3, PurchasableGameItemType::UpgradeCard, "Cash", 2, 120,
                             GameItemPurchaseSources::RewardedAd);
    EXPECT_TRUE(log.has_error("Event Tracker: Error: no need to spend coins if user watching rewarded ad"));
    // The item cost is the last parameter, so back() finds it. The listed 120 has been replaced by
    // 0 and the event is still sent.
    EXPECT_EQ(params_of(*m.firebase_event("itemPurchased")).back(), L("itemCost", 0));

    // A completed impression without a unit: no "adShown", still the impression.
    t.TrackAdImpressionStatus(AdsImpressionStatusType::Complete, AdType::Banner, AdCallLocation::Banner, 0, "Admob",
                              std::nullopt);
    // The space at the end belongs to the logged message and has to stay in the expected text.
    EXPECT_TRUE(log.has_error("Event Tracker: Error: Can't Log Ad Shown event as Ad unit is null "));
    EXPECT_EQ(m.count_firebase("adShown"), 0);
    EXPECT_TRUE(m.firebase_event("adImpressionComplete"));
    // The impression event was sent, but the ad counter did not move, unlike the completed
    // app-open impression in the table, which reports 1.
    EXPECT_EQ(t.AdCount(), 0);

    // An undeclared level status is an out-of-range error and sends nothing.
    const auto before = m.calls("Firebase", "log_event").size();
    // The cast makes a status value that the enum does not declare. guarded keeps the error from
    // ending the test and returns false, and the log line names the offending parameter. The
    // number of sent events is compared with the one taken just before.
    EXPECT_TRUE(m.engine().guarded("test", [&] {
        t.TrackLevelProgressionStatus(static_cast<LevelProgStatusType>(7), 3, "none", "none", "main");
    }) == false);
    EXPECT_TRUE(log.contains("levelProgStatusType"));
    EXPECT_EQ(m.calls("Firebase", "log_event").size(), before);
}

TEST(SettingsChanged, NoEventWithinTwoSecondsOfASceneLoad) {
    Monetisation m;
    m.boot_ready();
    // Loading a scene restarts the two-second quiet period, so the call one step later is ignored.
    m.engine().load_scene(0);
    m.h().steps(1);
    m.tracker().TrackSettingChanges(1);
    EXPECT_EQ(m.count_firebase("settingsChanged"), 0);
    m.h().advance_game(2.1);
    m.tracker().TrackSettingChanges(1);
    // The count is exactly 1 after two calls, so the early change was dropped and not held back
    // until the period ended.
    EXPECT_EQ(m.count_firebase("settingsChanged"), 1);
}

TEST(DefaultKeyNames, CashAndLevelReadZeroWhileTheGameStoresThemElsewhere) {
    AdsSetting s = TestSettings();
    // The tracker is told to read cash and level under names that hold nothing, while the game
    // below writes 500 and 4 under other keys. The mismatch raises no error: both parameters are
    // still sent, in their usual places, with the value 0.
    s.userCashPref = "UserCash";
    s.userLevPref = "Level";
    Monetisation m(s);
    m.engine().prefs().set_int("USER_CASH", 500);
    m.engine().prefs().set_int("GAME_LEVEL_CAL", 4);
    m.boot_ready();
    m.tracker().TrackSettingChanges(1);
    auto p = params_of(*m.firebase_event("settingsChanged"));
    EXPECT_EQ(p[0], L("level", 0));
    EXPECT_EQ(p[1], L("currencyBalanceCash", 0));
}

}  // namespace
