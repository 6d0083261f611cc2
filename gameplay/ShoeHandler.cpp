/*
 * Swaps the visible shoe and keeps the leg model in step with it. A shoe change looks up the worn
 * dress, while a dress change looks up the shown shoe; both search the same rows, so each dress
 * needs a row listing its shoes.
 */
#include "gameplay/ShoeHandler.h"

#include <algorithm>


namespace {

using KZ::Hypercasual::LevelGenerator::ObstacleName;

// An empty reference is refused first, or it would match an empty slot in the list.
bool Holds(const std::vector<plat::Ref<plat::Object>>& shoes, const plat::Ref<plat::Object>& shoe) {
    return shoe && std::find(shoes.begin(), shoes.end(), shoe) != shoes.end();
}

void ShowOneLeg(LegHandler& row, bool highHeel) {
    (highHeel ? row.flatLeg : row.highHeelLeg)->set_active(false);
    (highHeel ? row.highHeelLeg : row.flatLeg)->set_active(true);
}

}  // namespace

void ShoeHandler::OnChange(ObstacleName name) {
    HideCurrent();
    const CharacterStuff* row = Find(name);
    if (!row) return;
    currentObj = row->Obj;
    currentObj->set_active(true);
    FindLegFromShoe(name);
}

// The worn dress is looked up before the shoe type is tested, so wedding shoes need a WornDress on
// this object too.
void ShoeHandler::FindLegFromShoe(ObstacleName shoeType) {
    const WornDress* worn = object().get<WornDress>();
    if (!worn) throw plat::MissingReference("DressHandler");
    const plat::Ref<plat::Object> dress = worn->Dress();
    for (auto& row : legHandler) {
        if (row.dress != dress) continue;
        if (shoeType == ObstacleName::BadDatingShoes) return ShowOneLeg(row, false);
        if (shoeType == ObstacleName::GoodDatingShoes) return ShowOneLeg(row, true);
    }
}

void ShoeHandler::FindLegForDress(const plat::Ref<plat::Object>& dress) {
    for (auto& row : legHandler) {
        if (row.dress != dress) continue;
        // A shoe in both lists gets the high-heel legs.
        if (Holds(row.highHeelShoe, currentObj)) return ShowOneLeg(row, true);
        if (Holds(row.flatShoe, currentObj)) return ShowOneLeg(row, false);
    }
}

// Does not stop at the first match, so every row of the dress is switched off.
void ShoeHandler::TurnOffLeg(const plat::Ref<plat::Object>& dress) {
    for (auto& row : legHandler) {
        if (row.dress != dress) continue;
        row.flatLeg->set_active(false);
        row.highHeelLeg->set_active(false);
    }
}
