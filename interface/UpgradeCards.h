#pragma once
// The three upgrade cards of the main menu (health, cash per pickup, speed).
// The run asks them to apply their values once a level's starting health is
// set; the cards themselves (prices, purchases, values) come with the interface.
#include "platform/scene/component.h"

class UpgradeCards : public plat::Component {
public:
    bool isBtnPressed = false;

    void InitializeAllCards() {}
};
