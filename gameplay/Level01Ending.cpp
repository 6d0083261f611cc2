/*
 * Raises the ending's floors one call at a time and plays the final action of the chosen
 * boyfriend.
 */
#include "gameplay/Level01Ending.h"

#include "gameplay/EndingCommon.h"
#include "platform/tween/tweens.h"

void Level01Ending::ScaleFloor(bool show) {
    int floors = static_cast<int>(level01Floor.size());
    if (!show || currentFloor >= floors) return;
    plat::Object& floor = Endings::At(level01Floor, currentFloor).checked();
    floor.set_active(true);
    engine().service<plat::Tweens>().move_axis(floor, plat::Axis::Y, 0.0f, moveTimer);
    // The index stops at the last floor: three floors give 0, 1, 2, 2, so further calls move the
    // last floor again.
    currentFloor = std::min(currentFloor + 1, floors - 1);
}

void Level01Ending::PlayHobboAction() { Endings::Show(hobboParticle); }

void Level01Ending::PlayBuilderAction() {
    builder->set_trigger("FinalAction");
    Endings::Show(builderParticle);
}

void Level01Ending::PlayRichAction() {
    richBoy->set_trigger("FinalAction");
    Endings::Show(richBoyParticle);
}
