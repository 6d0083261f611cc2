#pragma once
// The three upgrade cards of the main menu: Health (the health a run starts
// with), Cash (the cash of each pickup) and Speed (the run speed). Each has a
// persisted level from 0 to 10; the next level is bought with saved cash or a
// rewarded ad, and the level's value is applied to the game at every refresh.
//
// Health and speed belong to the run, above this folder: the cards announce
// their values and the scene connects the run to them. The cash value goes to
// the interface's own pickup value.
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace plat {
class Text;
}

enum class CardType { Health = 0, Cash = 1, Speed = 2 };

struct Cards {
    plat::Ref<plat::Text> levelNo;
    plat::Ref<plat::Text> cashValue;
    plat::Ref<plat::Object> adButton;
    plat::Ref<plat::Object> cashButton;
    std::vector<int> cashToSpendOnEachLevel;  // entry L: the price of going from L to L + 1
    std::vector<float> valueToAdd;            // entry L - 1: the value at level L
};

class UpgradeCards : public plat::Component {
public:
    static constexpr int kMaxLevel = 10;
    static constexpr const char* kMaxLevelLabel = "满";

    Cards health;
    Cards cash;
    Cards speed;
    bool isBtnPressed = false;

    // The value of a card above level 0, each time the card is refreshed.
    plat::Signal<float> onHealthValue;
    plat::Signal<float> onSpeedValue;

    void InitializeAllCards();
    void SetCard(CardType cardType);
    void UseCardOnCash(int cardNo);
    void UseCardOnAd(int cardNo);

    // The card's record and persisted level; a number outside the three cards has none.
    Cards* CardOf(int cardNo);
    static int LevelOf(CardType type);
    static const char* NameOf(CardType type);

    void describe(plat::Methods& m) override;

private:
    void ApplyValue(CardType type, float value);
    // The events and the new level of one purchase at `cost` paid from `source`.
    void RecordPurchase(int cardNo, int cost, bool withCash);
};
