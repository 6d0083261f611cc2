/*
 * Shows the groom as soon as the singleton wakes, then poses him and the teacher by the same band,
 * with its particles.
 */
#include "gameplay/Level07Ending.h"

#include "gameplay/EndingCommon.h"

void Level07Ending::AwakeBehaviour() { Endings::Show(Endings::At(Groom, Endings::GroomIndex())); }

void Level07Ending::PlayEnding() {
    int b = Endings::Band();
    Endings::PlayEndingPose(Endings::At(Groom, Endings::GroomIndex()), b);
    Endings::PlayEndingPose(teacher, b);
    Endings::Show(Endings::At(particles, b));
}
