#include "platform/ui/scene_event.h"

namespace plat::detail {

void run_scene_listener(const SceneListener& l, const MethodArg& event_arg) {
    // A listener whose target has gone (destroyed, or its scene unloaded) is skipped.
    Component* target = l.target.get();
    if (!target) return;
    const MethodArg& arg = l.pass == SceneListener::Pass::Bound           ? l.bound
                           : l.pass == SceneListener::Pass::EventArgument ? event_arg
                                                                          : MethodArg{};
    try {
        target->invoke(l.method, arg);
    } catch (const std::exception& e) {
        report_callback_error("scene event", e);
    }
}

}  // namespace plat::detail
