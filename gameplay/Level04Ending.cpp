#include "gameplay/Level04Ending.h"

#include "gameplay/EndingCommon.h"
#include "gameplay/StageModels.h"

void Level04Ending::on_first_frame() { Endings::Show(Endings::At(Groom, Endings::GroomIndex())); }

void Level04Ending::PlayHusbandEndingAnimation() {
    int b = Endings::Band();
    curatins->set_trigger("Open");
    if (b == 2) plushToy->set_trigger(StageModels::Ending);
    Endings::Show(Endings::At(particle, b));
    Endings::PlayEndingPose(Endings::At(Groom, Endings::GroomIndex()), b);
}
