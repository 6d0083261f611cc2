/*
 * Shows the husband on the first frame, then gives him and all the toddlers the ending pose of the
 * same band, with that band's particles.
 */
#include "gameplay/Level05Ending.h"

#include "gameplay/EndingCommon.h"

void Level05Ending::on_first_frame() { Endings::Show(Endings::At(husband, Endings::GroomIndex())); }

void Level05Ending::PlayEnding() {
    int b = Endings::Band();
    Endings::PlayEndingPose(Endings::At(husband, Endings::GroomIndex()), b);
    Endings::Show(Endings::At(particle, b));
    for (auto& t : toddlers) Endings::PlayEndingPose(t, b);
}
