/*
 * Hides the delivery outcome behind curtains: Approach closes them, EndEvent starts the wait, and
 * CloseWait opens them on the result. The honeymoon methods forward to the HoneymoonHandler
 * instance, which must exist when they are called.
 */
#include "gameplay/Level03Ending.h"

#include "gameplay/EndingCommon.h"
#include "gameplay/HeroineRun.h"
#include "gameplay/HoneymoonHandler.h"
#include "gameplay/MakeOverHandler.h"
#include "gameplay/StageModels.h"
#include "gameplay/WingHandler.h"
#include "platform/anim/particle_system.h"

void Level03Ending::CloseCuratins() { Endings::CloseCurtain(curtains); }

void Level03Ending::OpenCurtains() {
    int g = Endings::GroomIndex();
    // Ordered by husband choice, while byBand below is ordered by health band; the two are
    // independent, so husband set 2 can appear with the Bad outcome.
    std::vector<Husbands>* sets[3] = {&badHusaband, &normalHusband, &goodHusband};
    if (g >= 0 && g <= 2)
        for (auto& h : *sets[g]) Endings::Show(h.husband);
    struct Outcome {
        plat::Ref<plat::Object>* set;
        std::vector<plat::Ref<plat::Object>>* wings;
    };
    Outcome byBand[3] = {{&Bad, &badWings}, {&Normal, &normalWings}, {&Good, &goodWings}};
    Outcome o = byBand[Endings::Band()];
    Endings::Show(*o.set);
    if (WingHandler::isPicked)
        for (auto& w : *o.wings) Endings::Show(w);
    curtains->set_trigger("Open");
}

void Level03Ending::Arrive(HeroineRun& run) { Endings::TurnToSpot(run); }

void Level03Ending::EndEvent(HeroineRun& run) { run.StartClosingWait(); }

bool Level03Ending::CloseWait(HeroineRun& run) {
    // The pregnant model is told to go before the curtains open, so that it does not stand in
    // front of the outcome.
    run.RaiseTurnOffPregnantWomen();
    OpenCurtains();
    return true;
}

const StageRide* Level03Ending::Ride() const {
    // Static because the caller receives a pointer, which must stay valid after this returns.
    static const StageRide seagway{&StageModels::StopSeagway, &MakeOverHandler::TurnOffSeagway};
    return &seagway;
}

// ---- the honeymoon ----

plat::Ref<plat::Object> Level03Ending::HoneymoonBed() const { return HoneymoonHandler::Instance()->honeymoonPoint; }

void Level03Ending::SwapInCouple(plat::Object& heroine) {
    auto honeymoon = HoneymoonHandler::Instance();
    honeymoon->groom->set_active(false);
    plat::Object& couple = honeymoon->honeymoonCouple.checked();
    couple.set_parent(&heroine, false);
    // Clearing the local offset after parenting puts the couple exactly on the heroine, and it is
    // shown only once in place.
    couple.set_local_position({});
    couple.set_local_rotation(plat::Quat::identity());
    couple.set_active(true);
}

void Level03Ending::CloseHoneymoonCurtains() { Endings::CloseCurtain(HoneymoonHandler::Instance()->curtains); }

void Level03Ending::AtHoneymoonBed() { HoneymoonHandler::Instance()->loveParticle->play(); }

// Closing enables the controller, so this tells that closing has begun, not that the clip has
// ended.
bool Level03Ending::HoneymoonCurtainsClosed() const { return HoneymoonHandler::Instance()->curtains->enabled(); }

void Level03Ending::EndHoneymoon() {
    auto honeymoon = HoneymoonHandler::Instance();
    honeymoon->honeymoonCouple->set_active(false);
    honeymoon->loveParticle->stop();
    honeymoon->OpenCurtain();
}
