/*
 * Turns mother and toddler to the camera at the end of the walk, then plays the outcome for the
 * current band. Arrive starts the turns, and the completion of one of them leads through the
 * runner to EndEvent. EndEvent poses husband and toddlers, zooms in and opens the panel without a
 * further delay.
 */
#include "gameplay/Level05Ending.h"

#include "gameplay/EndingCommon.h"
#include "gameplay/HeroineRun.h"
#include "gameplay/MakeOverHandler.h"
#include "gameplay/StageModels.h"
#include "platform/tween/tweens.h"

void Level05Ending::on_first_frame() { Endings::Show(Endings::At(husband, Endings::GroomIndex())); }

void Level05Ending::PlayEnding() {
    int b = Endings::Band();
    Endings::PlayEndingPose(Endings::At(husband, Endings::GroomIndex()), b);
    Endings::Show(Endings::At(particle, b));
    for (auto& t : toddlers) Endings::PlayEndingPose(t, b);
}

void Level05Ending::Arrive(HeroineRun& run) {
    auto& tweens = engine().service<plat::Tweens>();
    StageModels& models = run.Models();
    plat::Object& mother = models.animator->object();
    // Just one of the two turns carries the callback; on both, EndEvent would run twice.
    tweens.local_rotate(models.toddler->object(), Endings::kFaceCamera, 0.3f).on_complete(run.ThenEndEvent());
    tweens.local_rotate(mother, Endings::kFaceCamera, 0.3f);
}

void Level05Ending::EndEvent(HeroineRun& run) {
    run.RaiseFinalEndAnimation();
    PlayEnding();
    run.ShowEndingZoomInCamera();
    run.OpenEndPanel();
}

void Level05Ending::FinalAnimation(StageModels& models) { Endings::PlayStagePoses(models, Endings::Band()); }

void Level05Ending::FinishLineReached(StageModels& models) {
    auto& toddler = models.toddler;
    // The swap is skipped if the toddler is already showing, but Movement is set to 2 either way.
    if (!toddler->object().active_in_hierarchy()) {
        models.baby->object().set_active(false);
        toddler->object().set_active(true);
        if (!toddler->get_bool(StageModels::Play)) toddler->set_bool(StageModels::Play, true);
    }
    toddler->set_float(StageModels::Movement, 2);
}

const StageRide* Level05Ending::Ride() const {
    static const StageRide racingCar{&StageModels::StopRacingCar, &MakeOverHandler::TurnOffRacingCar};
    return &racingCar;
}
