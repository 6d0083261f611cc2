/*
 * Swaps the early teen's outfit and stores its shoes with it, so the registered
 * SetupEarlyTeenShoes method acts on the outfit worn now.
 */
#include "gameplay/StageDressHandlers.h"

#include "platform/scene/methods.h"

void EarlyTeenDressHandler::OnChange(ObstacleName name) {
    HideCurrent();
    const CharacterStuff* row = Find(name);
    if (!row) return;
    currentObj = row->Obj;
    curShoes = currentObj->child(1)->ref();  // an outfit without shoes is an authoring fault
    currentObj->set_active(true);
}

void EarlyTeenDressHandler::describe(plat::Methods& m) {
    m.method("SetupEarlyTeenShoes", &EarlyTeenDressHandler::SetupEarlyTeenShoes);
}
