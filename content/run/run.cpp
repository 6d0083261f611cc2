#include "content/run/run_parts.h"
#include "content/scene/scene_parts.h"
#include "content/ui/ui_parts.h"

namespace content::run {

plat::Object& add_run(plat::Engine& e) {
    // The interface and the health systems exist before the heroine's components
    // subscribe to them when enabled.
    ui::add_interface(e);
    plat::Object& heroine = add_heroine(e);
    scene::add_contact_dispatch(e, heroine);
    add_run_systems(e, heroine);
    scene::add_cameras(e);
    return heroine;
}

}  // namespace content::run
