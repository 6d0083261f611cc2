/*
 * Dresses the current heroine model when the BabyAngel signal fires. Rewarded marks the pick, asks
 * Row for the model's attachment points, puts wings and a halo there, and then either spawns two
 * following angels or reveals the ones placed in the scene. DisableWings later hides whichever
 * angels were used and leaves isPicked, the wings and the halo alone.
 */
#include "gameplay/WingHandler.h"

#include <iterator>

#include "gameplay/BabyAngelFollow.h"
#include "gameplay/EndingCommon.h"
#include "gameplay/StageModels.h"
#include "levelgen/LevelManagement.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"

using namespace KZ::Hypercasual::LevelGenerator;

void WingHandler::on_enable() {
    subscription_ = DispatchChannels::Instance()->BabyAngel.connect(this, &WingHandler::Rewarded);
}

void WingHandler::on_disable() { subscription_.disconnect(); }

Wings& WingHandler::Row() {
    // The row each mother type wears. The rows follow the life stages, so the Kid
    // mother's row (4) comes before the early teen's (5) although their mother
    // types run the other way. On a Maternity level the ordinary heroine, before
    // the honeymoon, is the honeymoon heroine, whose row is the last.
    static constexpr int kRowOfMother[] = {0, 1, 2, 3, 5, 4, 6};  // by MomTypes
    const MomTypes mother = StageModels::momTypes.get();
    const auto index = static_cast<std::size_t>(mother);
    // A mother type beyond the table throws here instead of reading past its end. Within it, type
    // value 4 gives row 5 and type value 5 gives row 4.
    if (index >= std::size(kRowOfMother)) throw plat::ArgumentOutOfRange("momTypes", static_cast<long long>(mother));
    if (mother == MomTypes::NormalMom && LevelManagement::CurrentLevelType() == LevelType::Maternity)
        return Endings::At(wings, static_cast<int>(wings.size()) - 1);
    return Endings::At(wings, kRowOfMother[index]);
}

void WingHandler::Rewarded(ObstacleName) {
    isPicked = true;
    Wings& row = Row();
    auto& tweens = engine().service<plat::Tweens>();

    plat::Object& wingsOn = engine().instantiate(wing, &row.wingPoint.checked());
    // The wings hang on their point, so a zero local position and rotation put them exactly there;
    // the tween then brings them to full size in 0.2 s.
    wingsOn.set_local_position({0, 0, 0});
    wingsOn.set_local_euler({0, 0, 0});
    tweens.scale(wingsOn, plat::Vec3{1, 1, 1}, 0.2);
    currentWing = wingsOn.ref();

    plat::Object& haloOn = engine().instantiate(halo, &row.haloPoint.checked());
    haloOn.set_local_position({0, 0.2f, 0});
    haloOn.set_local_euler({0, 0, 0});
    tweens.scale(haloOn, plat::Vec3{2, 2, 2}, 0.2);
    currentHalo = haloOn.ref();

    if (isSpawnBaby) {
        leftBabyAngel = SpawnAngel(leftBabyTarget, true);
        rightBabyAngel = SpawnAngel(rightBabyTarget, false);
        return;
    }
    for (auto& angel : babysAngle) {
        angel->set_active(true);
        tweens.local_move_axis(*angel, plat::Axis::Z, 0.0f, 0.2);
    }
}

// The angel becomes a sibling of this object, not its child, so it does not inherit this object's
// own motion. A template without a BabyAngelFollow raises an error at checked().
plat::Ref<plat::Object> WingHandler::SpawnAngel(const plat::Ref<plat::Object>& follow, bool bluePants) {
    plat::Object& angel = engine().instantiate(babyAngles, object().parent());
    angel.set_rotation(plat::Quat::identity());
    auto& follower = plat::Ref<BabyAngelFollow>(angel.get<BabyAngelFollow>()).checked();
    follower.target = follow;
    (bluePants ? follower.bluePants : follower.greenPants)->set_active(true);
    return angel.ref();
}

void WingHandler::DisableWings() {
    // Without a pick nothing was spawned or shown, and the spawned-angel references may still be
    // empty.
    if (!isPicked) return;
    if (isSpawnBaby) {
        leftBabyAngel->set_active(false);
        rightBabyAngel->set_active(false);
    } else {
        for (auto& angel : babysAngle) angel->set_active(false);
    }
}
