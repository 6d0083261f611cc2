#include "content/run/run_parts.h"
#include "content/scene/scene_parts.h"

namespace content::scene {

void build_scene_zero(plat::Engine& e) {
    // Order matters where one component subscribes to another when enabled: the
    // contact dispatcher exists before the environment manager listens to it.
    add_monetisation(e);
    add_game_root(e);
    add_sound_and_haptics(e);
    add_level_generation(e);
    run::add_run(e);  // the heroine carries the contact dispatcher
    add_environment(e);
}

}  // namespace content::scene
