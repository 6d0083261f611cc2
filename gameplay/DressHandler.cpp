/*
 * Swaps the worn dress in order: currentObj must still name the old dress when its legs come off.
 */
#include "gameplay/DressHandler.h"

void DressHandler::OnChange(ObstacleName name) {
    auto& shoes = plat::Ref<ShoeHandler>(object().get<ShoeHandler>()).checked();
    HideCurrent();
    shoes.TurnOffLeg(currentObj);
    const CharacterStuff* row = Find(name);
    if (!row) return;
    currentObj = row->Obj;
    shoes.FindLegForDress(currentObj);
    currentObj->set_active(true);
}
