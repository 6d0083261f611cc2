/*
 * Stages the wedding from two separate values: the stored husband choice picks which groom stands
 * there, and the health band picks the spot, the poses and the outcome. Arrive starts the moves
 * and the turn whose completion leads to the end event. While enabled, it also answers the
 * environment's fireworks and decor signals.
 */
#include "gameplay/Level02Ending.h"

#include "gameplay/EndingCommon.h"
#include "gameplay/HeroineRun.h"
#include "gameplay/StageModels.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "platform/tween/tweens.h"

using KZ::Hypercasual::LevelGenerator::EnvoirnmentPropManager;

void Level02Ending::on_enable() {
    if (auto environment = EnvoirnmentPropManager::Instance()) {
        // Both connections are dropped in on_disable, so enabling again does not make a signal
        // call its handler twice.
        subscriptions_ += environment->OnFireworksLit.connect(this, &Level02Ending::LightFireworks);
        subscriptions_ += environment->OnWeddingDecorBloomed.connect(this, &Level02Ending::DecorBloomed);
    }
}

void Level02Ending::on_disable() { subscriptions_.clear(); }

void Level02Ending::LightFireworks() { Firworks->set_active(true); }
void Level02Ending::DecorBloomed(int status) { stageAnimation->set_integer("Status", status); }

void Level02Ending::on_first_frame() { Endings::Show(Endings::At(Groom, Endings::GroomIndex())); }

void Level02Ending::describe(plat::Methods& m) {
    m.method("OpenFinalCam", &Level02Ending::OpenFinalCam);
    m.method("OpenFinalCam2", &Level02Ending::OpenFinalCam2);
}

// index is the band, not the groom: with husband choice 2 and band 0, the third groom plays the
// failed outcome.
void Level02Ending::PlayGroom(int index) {
    priest->set_trigger("CloseBook");
    auto& groom = Endings::At(Groom, Endings::GroomIndex());
    groom->set_float("GroomStatus", static_cast<float>(index));
    groom->set_trigger("Pass");
    if (index == 2)
        Endings::Show(pass);
    else if (index == 1)
        Endings::Show(normal);
    else if (index == 0)
        Endings::Show(fail);
    engine().service<plat::Tweens>().local_move(groom->object(), Endings::At(groomPositon, index), 0.2f);
}

void Level02Ending::OpenFinalCam() { finalCam->object().set_active(true); }
void Level02Ending::OpenFinalCam2() { finalCam2->object().set_active(true); }

plat::Ref<plat::Object> Level02Ending::SecondLeg(HeroineRun&) { return Endings::At(animationPoint, Endings::Band()); }

void Level02Ending::Arrive(HeroineRun& run) {
    auto& tweens = engine().service<plat::Tweens>();
    plat::Object& spot = run.FinalSpot();
    // Local z offset of the mother's model by band: an average result moves it to 0.4, a good one
    // to 0.
    static constexpr float kOffsetByBand[3] = {0.3f, 0.4f, 0.0f};
    tweens.local_move(run.Models().animator->object(), {0, -0.05f, kOffsetByBand[Endings::Band()]}, 0.3f);
    // The root slides to the spot while the model shifts locally beneath it; these moves and the
    // turn start together and each take 0.3 s.
    tweens.move(run.object(), spot.position(), 0.3f);
    Endings::TurnToSpot(run);
}

void Level02Ending::EndEvent(HeroineRun& run) {
    run.RaiseFinalEndAnimation();
    run.OpenEndPanel();
}

void Level02Ending::FinalAnimation(StageModels& models) {
    const int band = Endings::Band();
    models.animator->set_float(StageModels::GroomStatus, static_cast<float>(band));
    models.animator->set_bool(StageModels::GroomLevelEnding, true);
    PlayGroom(band);
}

void Level02Ending::FloorStep() {
    const int band = Endings::Band();
    auto& run = *HeroineRun::Instance();
    auto& pivot = run.level02EndingZoomInPivot.checked();
    // Only x is replaced, with a fixed value, so repeated steps do not add up; the average band
    // leaves the pivot where it is. The pivot is set before the zoom is requested.
    plat::Vec3 p = pivot.local_position();
    if (band == 2) {
        p.x = -0.8f;
        pivot.set_local_position(p);
    } else if (band == 0) {
        p.x = -0.35f;
        pivot.set_local_position(p);
    }
    run.ShowEndingZoomInCamera();
}
