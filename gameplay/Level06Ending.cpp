/*
 * Arranges kid, mother, husband and camera by band, then plays the outcome. Arrive starts all the
 * moves together, each 0.3 s long, and the kid's turn leads to EndEvent through the runner's
 * delayed call. EndEvent then poses the husband, shows the particles and asks for the panel.
 */
#include "gameplay/Level06Ending.h"

#include "gameplay/EndingCommon.h"
#include "gameplay/HeroineRun.h"
#include "gameplay/MakeOverHandler.h"
#include "gameplay/StageModels.h"
#include "platform/tween/tweens.h"

void Level06Ending::on_first_frame() { Endings::Show(Endings::At(Groom, Endings::GroomIndex())); }

// Puts the husband at x -0.05 for band 2, where SetHusband2 uses -0.6 for the lower bands. Both
// dereference the chosen Groom entry, so that slot must be filled.
void Level06Ending::SetHusband() {
    engine().service<plat::Tweens>().local_move(Endings::At(Groom, Endings::GroomIndex())->object(),
                                                {-0.05f, 1.25f, 2.02f}, 0.3f);
    MoveCamera();
}

void Level06Ending::SetHusband2() {
    engine().service<plat::Tweens>().local_move(Endings::At(Groom, Endings::GroomIndex())->object(),
                                                {-0.6f, 1.25f, 2.02f}, 0.3f);
    MoveCamera();
}

// Splits the bands differently from Arrive: band 1 stands like band 0, with the husband at x -0.6,
// but gets the camera of band 2, at x 0.75 turned to 165. Band 0 slides to x -0.15 and keeps its
// rotation.
void Level06Ending::MoveCamera() {
    auto& tweens = engine().service<plat::Tweens>();
    plat::Object& mount = camera->object();
    if (Endings::Band() > 0) {
        tweens.local_move_axis(mount, plat::Axis::X, 0.75f, 0.3f);
        tweens.local_rotate(mount, {0, 165, 0}, 0.3f);
    } else {
        tweens.local_move_axis(mount, plat::Axis::X, -0.15f, 0.3f);
    }
}

void Level06Ending::PlayEnding() {
    int b = Endings::Band();
    Endings::PlayEndingPose(Endings::At(Groom, Endings::GroomIndex()), b);
    Endings::Show(Endings::At(particles, b));
    // The mount's 0.3 s slide is over by now, since this runs 0.2 s after the kid's equally long
    // turn.
    if (b == 0) camera->set_enabled(true);
}

void Level06Ending::Arrive(HeroineRun& run) {
    auto& tweens = engine().service<plat::Tweens>();
    StageModels& models = run.Models();
    run.ShowEndingZoomInCamera();
    plat::Object& kid = models.kid->object();
    plat::Object& kidMom = models.kidMom->object();
    if (Endings::Band() == 2) {
        tweens.local_move(kid, {0.2f, 0.06f, -0.5f}, 0.3f);
        tweens.local_move(kidMom, {-0.15f, 0, 0}, 0.3f);
        SetHusband();
    } else {
        tweens.local_move(kid, {0.2f, -0.02f, -0.5f}, 0.3f);
        tweens.local_move(kidMom, {-0.6f, 0, 0}, 0.3f);
        SetHusband2();
    }
    tweens.local_rotate(kid, Endings::kFaceCamera, 0.3f).on_complete(run.ThenEndEvent());
    tweens.local_rotate(kidMom, Endings::kFaceCamera, 0.3f);
}

void Level06Ending::EndEvent(HeroineRun& run) {
    run.RaiseFinalEndAnimation();
    PlayEnding();
    run.OpenEndPanelLater();
}

void Level06Ending::FinalAnimation(StageModels& models) { Endings::PlayStagePoses(models, Endings::Band()); }

void Level06Ending::ShowEndingCamera() { EndingCamera->set_active(true); }

const StageRide* Level06Ending::Ride() const {
    static const StageRide scooter{&StageModels::StopScooter, &MakeOverHandler::TurnOffScooter};
    return &scooter;
}
