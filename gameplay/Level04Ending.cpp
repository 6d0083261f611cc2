/*
 * Stages the finale as hooks that the run calls in turn. Approach closes the curtains, Arrive
 * turns the heroine, and EndEvent starts a timed wait in the runner. When that wait ends,
 * CloseWait places the models and plays the outcome, with Endings::Band() choosing poses and
 * particles.
 */
#include "gameplay/Level04Ending.h"

#include "gameplay/EndingCommon.h"
#include "gameplay/HeroineRun.h"
#include "gameplay/MakeOverHandler.h"
#include "gameplay/StageModels.h"

void Level04Ending::on_first_frame() { Endings::Show(Endings::At(Groom, Endings::GroomIndex())); }

void Level04Ending::PlayHusbandEndingAnimation() {
    int b = Endings::Band();
    curatins->set_trigger("Open");
    if (b == 2) plushToy->set_trigger(StageModels::Ending);
    Endings::Show(Endings::At(particle, b));
    Endings::PlayEndingPose(Endings::At(Groom, Endings::GroomIndex()), b);
}

void Level04Ending::Approach() { Endings::CloseCurtain(curatins); }

void Level04Ending::Arrive(HeroineRun& run) { Endings::TurnToSpot(run); }

void Level04Ending::EndEvent(HeroineRun& run) { run.StartClosingWait(); }

// The models jump to their spot before the curtains get their Open trigger, so the move happens
// out of sight. Returning true tells the run to open the end panel and zoom in.
bool Level04Ending::CloseWait(HeroineRun& run) {
    plat::Object& spot = finsihPoint2.checked();
    StageModels& models = run.Models();
    for (plat::Object* model : {&models.animator->object(), &models.baby->object()}) {
        model->set_position(spot.position());
        model->set_rotation(spot.rotation());
    }
    run.RaiseFinalEndAnimation();
    PlayHusbandEndingAnimation();
    return true;
}

void Level04Ending::FinalAnimation(StageModels& models) {
    const auto band = static_cast<float>(Endings::Band());
    models.animator->set_float(StageModels::EndingStatus, band);
    models.baby->set_float(StageModels::EndingStatus, band);
    models.animator->set_trigger(StageModels::Ending);
    models.baby->set_trigger(StageModels::Ending);
}

const StageRide* Level04Ending::Ride() const {
    // Static, so the returned pointer stays valid after the call.
    static const StageRide babyCart{&StageModels::StopBabyCart, &MakeOverHandler::TurnOffBabyCart};
    return &babyCart;
}
