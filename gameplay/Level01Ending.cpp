/*
 * Raises the building's floors as health allows, then stages the heroine's spot and the boyfriend
 * for the result. currentFloor is the index of the next floor to raise, while floorNo counts floor
 * steps to time the camera zoom. The final pose also stores the husband choice.
 */
#include "gameplay/Level01Ending.h"

#include "framework/Data/DataConstants.h"
#include "gameplay/EndingCommon.h"
#include "gameplay/HeroineRun.h"
#include "gameplay/StageModels.h"
#include "gameplay/StatsHandler.h"
#include "platform/tween/tweens.h"

void Level01Ending::ScaleFloor(bool show) {
    int floors = static_cast<int>(level01Floor.size());
    if (!show || currentFloor >= floors) return;
    plat::Object& floor = Endings::At(level01Floor, currentFloor).checked();
    floor.set_active(true);
    engine().service<plat::Tweens>().move_axis(floor, plat::Axis::Y, 0.0f, moveTimer);
    // Stays on the last index: with 3 floors it goes 0, 1, 2, 2. The check above therefore stops
    // only an empty list.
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

plat::Ref<plat::Object> Level01Ending::SecondLeg(HeroineRun& run) {
    int n = StatsHandler::Instance()->FloorNumber();
    // FloorStep never zooms for floor number 0, so the zoom is requested here instead.
    if (n == 0) run.ShowEndingZoomInCamera();
    return Endings::At(level01PlayerPosition, n);
}

void Level01Ending::Arrive(HeroineRun& run) { Endings::TurnToSpot(run); }

void Level01Ending::EndEvent(HeroineRun& run) {
    run.RaiseFinalEndAnimation();
    run.OpenEndPanel();
}

void Level01Ending::FinalAnimation(StageModels& models) {
    using KZ::Hypercasual::Data::DataConstants;
    const int index = StatsHandler::Instance()->levelProgressionIndex;
    models.animator->set_integer(StageModels::FinalLevelEnding, 1);
    models.animator->set_float(StageModels::BoyfriendEnding, static_cast<float>(index));
    // The husband choice later stages read comes from the band, even when the
    // floor reached says otherwise.
    DataConstants::GroomNo(Endings::Band());
    if (index == 0)
        PlayHobboAction();
    else if (index == 1)
        PlayBuilderAction();
    else if (index == 2)
        PlayRichAction();
}

// currentFloor counts from 0, so raising the first floor asks about floor 1.
void Level01Ending::FloorBase() { ScaleFloor(StatsHandler::Instance()->FloorToShow(currentFloor + 1)); }

void Level01Ending::FloorStep() {
    int n = StatsHandler::Instance()->FloorNumber();
    // For floor number 2 the first two steps only count, and the third finds floorNo at 2 and
    // zooms.
    if (n != 0 && n == floorNo)
        HeroineRun::Instance()->ShowEndingZoomInCamera();
    else
        floorNo += 1;
}
