#include "content/run/run_parts.h"
#include "content/scene/scene_parts.h"

namespace content::scene {

void build_scene_zero(plat::Engine& e) {
    // Every part is created before any is enabled, so components that wire
    // themselves to each other when enabled find one another whatever the order.
    // The order still matters: enable hooks run in creation order, and that is the
    // order in which subscribers hear an event (the finish line's, for one).
    add_monetisation(e);
    add_game_root(e);
    add_sound_and_haptics(e);
    add_level_generation(e);
    run::add_run(e);  // the heroine carries the contact dispatcher
    add_environment(e);
    add_loading_screens(e);
}

}  // namespace content::scene
