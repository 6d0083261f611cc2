/*
 * Closes the delivery curtains, then fills the stage with the husband set and the outcome before
 * opening them.
 */
#include "gameplay/Level03Ending.h"

#include "gameplay/EndingCommon.h"
#include "gameplay/WingHandler.h"

void Level03Ending::CloseCuratins() { Endings::CloseCurtain(curtains); }

void Level03Ending::OpenCurtains() {
    int g = Endings::GroomIndex();
    // Ordered by groom index, 0 to 2; other values show no husband.
    std::vector<Husbands>* sets[3] = {&badHusaband, &normalHusband, &goodHusband};
    if (g >= 0 && g <= 2)
        for (auto& h : *sets[g]) Endings::Show(h.husband);
    struct Outcome {
        plat::Ref<plat::Object>* set;
        std::vector<plat::Ref<plat::Object>>* wings;
    };
    Outcome byBand[3] = {{&Bad, &badWings}, {&Normal, &normalWings}, {&Good, &goodWings}};
    // The band indexes the table directly, so it must be 0, 1 or 2.
    Outcome o = byBand[Endings::Band()];
    Endings::Show(*o.set);
    if (WingHandler::isPicked)
        for (auto& w : *o.wings) Endings::Show(w);
    curtains->set_trigger("Open");
}
