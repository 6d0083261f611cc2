// The frame-rate and memory overlays of development builds, in the top corners.
#include "content/ui/ui_parts.h"
#include "content/ui/widgets.h"
#include "interface/FPSDisplay.h"
#include "interface/MemoryProfilerDisplay.h"
#include "platform/core/build_flavour.h"
#include "platform/ui/text.h"

namespace content::ui {

// Outside authoring builds this returns before creating anything, so the overlays are absent
// rather than hidden.
void add_overlays(plat::Engine& e, plat::Object& root) {
    if (!plat::is_authoring_build()) return;
    plat::Text& rate = text(e, root, "FPSDisplay", {-360, 700});
    // None of the overlay texts takes raycasts, so a press on one can reach a button beneath it.
    rate.raycast_target = false;
    auto& fps = rate.object().add<FPSDisplay>();
    plat::Text& played = text(e, root, "PlayTime", {-360, 600});
    played.raycast_target = false;
    // The play time is a separate text, but the frame-rate component holds the reference to it.
    fps.PlayTimeText = plat::Ref<plat::Text>(&played);
    plat::Text& memory = text(e, root, "MemoryProfiler", {360, 700});
    memory.raycast_target = false;
    memory.object().add<MemoryProfilerDisplay>();
}

}  // namespace content::ui
