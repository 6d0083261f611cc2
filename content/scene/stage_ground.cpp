/*
 * On each enable, picks a ground look by the current level's stage and puts it on this object's
 * Visual.
 */
#include "content/scene/stage_ground.h"

#include <string>

#include "content/Visual.h"
#include "content/looks/world.h"
#include "levelgen/LevelManagement.h"

namespace content::scene {

namespace LG = KZ::Hypercasual::LevelGenerator;

void StageGround::on_enable() {
    auto levels = LG::LevelManagement::Instance();
    // Without a level manager or current level, the ground falls back to Dating.
    const LG::LevelType stage =
        levels && levels->levelCurrent ? levels->levelCurrent->levelType : LG::LevelType::Dating;
    auto* v = object().get<Visual>();
    // Added only once; later enables just replace its look.
    if (!v) v = &object().add<Visual>();
    v->look = looks::named_look("Ground " + std::to_string(static_cast<int>(stage)),
                                [stage] { return looks::ground(stage); });
}

}  // namespace content::scene
