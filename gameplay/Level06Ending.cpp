#include "gameplay/Level06Ending.h"

#include "gameplay/EndingCommon.h"
#include "platform/tween/tweens.h"

void Level06Ending::on_first_frame() { Endings::Show(Endings::At(Groom, Endings::GroomIndex())); }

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
    if (b == 0) camera->set_enabled(true);
}
