/*
 * Re-signs the obstacle's value and swaps its visuals for the chosen career; taking the absolute
 * value first makes the old sign irrelevant, so -5 becomes 5 on a match and 5 becomes -5
 * otherwise.
 */
#include "gameplay/ObstacleHandler.h"

#include <cmath>

void ObstacleHandler::ChangeCareerBased(ObstacleCategory obstacleCategorySelected) {
    Idle->set_active(false);
    if (obstacleCategorySelected == suitableCareerCategory) {
        Positive->set_active(true);
        fillValue = std::fabs(fillValue);
        return;
    }
    if (badObject) {
        goodObject->set_active(false);
        badObject->set_active(true);
    }
    Negative->set_active(true);
    fillValue = -std::fabs(fillValue);
}
