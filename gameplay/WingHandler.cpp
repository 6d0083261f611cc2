#include "gameplay/WingHandler.h"

void WingHandler::DisableWings() {
    if (!isPicked) return;
    if (isSpawnBaby) {
        leftBabyAngel->set_active(false);
        rightBabyAngel->set_active(false);
    } else {
        for (auto& angel : babysAngle) angel->set_active(false);
    }
}
