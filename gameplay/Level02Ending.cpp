#include "gameplay/Level02Ending.h"

#include "gameplay/EndingCommon.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "platform/tween/tweens.h"

using KZ::Hypercasual::LevelGenerator::EnvoirnmentPropManager;

void Level02Ending::on_enable() {
    if (auto environment = EnvoirnmentPropManager::Instance()) {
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
