/*
 * Brings the teen forward, turns her mother by band and then plays the outcome. Arrive switches to
 * the zoom camera and starts the moves, and the teen's turn calls back into the runner, which
 * fires EndEvent. Husband and teacher are posed there with the same band.
 */
#include "gameplay/Level07Ending.h"

#include "gameplay/EndingCommon.h"
#include "gameplay/HeroineRun.h"
#include "gameplay/MakeOverHandler.h"
#include "gameplay/StageModels.h"
#include "platform/tween/tweens.h"

// Runs at awake, so the husband's index must be settled by then.
void Level07Ending::AwakeBehaviour() { Endings::Show(Endings::At(Groom, Endings::GroomIndex())); }

void Level07Ending::PlayEnding() {
    int b = Endings::Band();
    Endings::PlayEndingPose(Endings::At(Groom, Endings::GroomIndex()), b);
    Endings::PlayEndingPose(teacher, b);
    Endings::Show(Endings::At(particles, b));
}

void Level07Ending::Arrive(HeroineRun& run) {
    auto& tweens = engine().service<plat::Tweens>();
    StageModels& models = run.Models();
    plat::Object& mother = models.animator->object();
    run.ShowEndingZoomInCamera();
    plat::Object& teen = models.earlyTeen->object();
    tweens.local_move_axis(teen, plat::Axis::Z, -0.5f, 0.3f);
    // The turn takes 0.3 s and the runner adds 0.2 s, so EndEvent comes about 0.5 s after arrival.
    tweens.local_rotate(teen, Endings::kFaceCamera, 0.3f).on_complete(run.ThenEndEvent());
    if (Endings::Band() < 2) {
        tweens.local_move(mother, {-0.25f, -0.05f, 0}, 0.3f);
        // 205 and 155 lie 25 degrees either side of 180, so the mother angles one way below band 2
        // and the other way at band 2.
        tweens.local_rotate(mother, {0, 205, 0}, 0.3f);
    } else {
        tweens.local_move_axis(mother, plat::Axis::Y, -0.05f, 0.3f);
        tweens.local_rotate(mother, {0, 155, 0}, 0.3f);
    }
}

void Level07Ending::EndEvent(HeroineRun& run) {
    run.RaiseFinalEndAnimation();
    PlayEnding();
    run.OpenEndPanelLater();
}

void Level07Ending::FinalAnimation(StageModels& models) { Endings::PlayStagePoses(models, Endings::Band()); }

void Level07Ending::ShowEndingCamera() { EndingCamera->set_active(true); }

const StageRide* Level07Ending::Ride() const {
    static const StageRide rollerSkates{&StageModels::StopRollerSkates, &MakeOverHandler::TurnOffRollerSkates};
    return &rollerSkates;
}
