#pragma once
// What the win panel's needle and the cash icons' flights ask of the interface
// manager (UIManager): the level's reward before the multiplier, and that cash
// has landed. The manager's unit answers Live(), so the effects it drives need
// not include it.
#include <optional>

#include "interface/WinReward.h"

class LevelCash {
public:
    // The live interface manager; the missing-reference error without one.
    static LevelCash& Live();

    // The win reward before the needle multiplies it.
    virtual float PerLevelCash() const = 0;
    // A pickup's icon has landed on the level's counter.
    virtual void AddCashForLevel() = 0;
    // A reward flight has landed: the reward it carries is paid; a flight without one pays nothing.
    virtual void CashCollected(const std::optional<WinReward>& reward) = 0;

protected:
    ~LevelCash() = default;
};
